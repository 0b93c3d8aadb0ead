/*
 * Checks that points convert between screen pixels, world space and a rectangle's local space
 * without loss, through the UI camera, the main camera and no camera at all. The round trips start
 * from one shared set of pixels, while the other tests place an element and compare where it shows
 * with numbers worked out by hand. Those numbers rest on a screen of 540 by 960 pixels centred at
 * (270, 480), with two canvas units to a pixel.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

using ConversionTest = UITest;

// Pixels on the 540 by 960 screen: two opposite corners, the centre, and off-centre points, one of
// them with a fractional x.
const Vector2 kScreenPoints[] = {{0, 0}, {270, 480}, {539, 959}, {12.5f, 900}, {400, 33}};

TEST_F(ConversionTest, ScreenToWorldToScreenThroughBothCameras) {
  struct Row {
    const char* Case;
    const Camera* Cam;
    float Depth;
  };
  const Row rows[] = {
      {"UI camera on the canvas plane", UICamera, 100},
      {"UI camera near", UICamera, 1},
      {"main camera at the gold depth", MainCamera, 10},
      {"main camera far", MainCamera, 250},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Case);
    const Camera* cam = row.Cam;
    for (Vector2 s : kScreenPoints) {
      const Vector3 world = cam->ScreenToWorldPoint({s.x, s.y, row.Depth});
      const Vector3 back = cam->WorldToScreenPoint(world);
      EXPECT_TRUE(Near({back.x, back.y}, s, 2e-3f));
      // The z that comes back is the depth that went in. Its tolerance grows with the depth, from
      // 0.001 at depth 1 to 0.25 at depth 250, as float error does.
      EXPECT_NEAR(back.z, row.Depth, 1e-3f * row.Depth);
    }
  }
}

// A gold coin flies to the counter: the counter's world point on the canvas, seen on screen
// by the UI camera, then placed 10 units in front of the main camera under the same pixel.
TEST_F(ConversionTest, CounterPointCarriesFromCanvasToTheWorldCamera) {
  // Anchor and pivot both sit at the top right, so the element's position is its own top right
  // corner. Its offset of 40 canvas units is 20 pixels, which puts it at (520, 940).
  GameObject* money = Element("MoneyText", {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .Pivot = {1, 1},
                                            .AnchoredPosition = {-40, -40}, .SizeDelta = {300, 100}});
  const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(UICamera, money->GetTransform()->Position());
  EXPECT_TRUE(Near(onScreen, {540 - 20, 960 - 20}));
  const Vector3 goldPoint = MainCamera->ScreenToWorldPoint({onScreen.x, onScreen.y, 10});
  EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(MainCamera, goldPoint), onScreen));
  const Transform* eye = MainCamera->GetTransform();
  // Depth is measured along the camera's forward axis, not as the straight distance from the eye,
  // which would be more than 10 for a point this far off centre.
  EXPECT_NEAR(Vector3::Dot(goldPoint - eye->Position(), eye->Forward()), 10, 1e-3f);
}

TEST_F(ConversionTest, ScreenPointIntoARectangleAndBack) {
  GameObject* panel = Box("Panel", {100, -200}, {400, 300});
  // With a scale of 1.5 and a turn of 30 degrees, the conversion has to undo both to find the
  // local point.
  panel->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  panel->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  auto* rt = RectTransform::Of(panel);
  for (Vector2 s : kScreenPoints) {
    Vector2 local;
    // Some of these pixels, such as (0, 0), lie far outside the panel. The call must still
    // succeed, because it meets the rectangle's plane and not just its area.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, s, UICamera, local));
    const Vector3 world = panel->GetTransform()->TransformPoint({local.x, local.y, 0});
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(UICamera, world), s, 2e-3f));
    Vector3 direct;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, s, UICamera, direct));
    EXPECT_NEAR(Vector3::Distance(direct, world), 0, 1e-4f);
  }
  // The rectangle's own centre: the pivot, a canvas offset of (100, -200) from the middle.
  Vector2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, ScreenAt({100, -200}), UICamera, local);
  EXPECT_TRUE(Near(local, {0, 0}, 1e-3f));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, ScreenAt({100, -200}), UICamera));
}

// Moving a UI element by world position, as game code does, shows it under that pixel.
TEST_F(ConversionTest, WorldPositionOfAnElementIsWhereItShows) {
  GameObject* tip = Box("Tip", {0, 0}, {200, 80});
  const Vector3 w = UICamera->ScreenToWorldPoint({100, 700, 100});
  // Depth 100 lands on the canvas plane, so z is written as exactly 0 to keep rounding error out
  // of the position.
  tip->GetTransform()->SetPosition({w.x, w.y, 0});
  EXPECT_TRUE(Near(RectTransform::Of(tip)->ScreenRect().Center(), {100, 700}));
  // The anchored position counts canvas units from the centre: 170 pixels left and 220 up become
  // (-340, 440).
  EXPECT_TRUE(Near(RectTransform::Of(tip)->AnchoredPosition(), {(100 - 270) * 2.0f, (700 - 480) * 2.0f}));
}

TEST_F(ConversionTest, OverlayCanvasUsesPixelsAsWorldUnits) {
  UICanvas->RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // No frame is stepped in this test, so layout is rerun by hand after the mode changes.
  UICanvas->UpdateLayout();
  GameObject* box = Box("Box", {0, 0}, {200, 200});
  EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(nullptr, box->GetTransform()->Position()), {270, 480}));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(box), {300, 480}, nullptr, local));
  // The pixel is 30 to the right of the box's centre, which is 60 local units: the canvas scale of
  // one half still applies in overlay mode.
  EXPECT_TRUE(Near(local, {60, 0}));
  EXPECT_EQ(UIInput::Raycast({300, 480}).Object, box);
}

}  // namespace
}  // namespace uitest
