/*
 * Checks the rectangles that anchors, pivots, size deltas and canvas scaling give, and the list of
 * draw items built from them. The tests build elements through the UITest fixture, whose window of
 * 540 × 960 makes one pixel two canvas units, then compare canvas or screen rectangles with
 * numbers worked out by hand. Rectangles are written as left, bottom, width, height with y
 * pointing up. After a window resize the canvas must be laid out again, by UpdateLayout or by a
 * host step, before rectangles are read.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

using LayoutTest = UITest;

::testing::AssertionResult SameRect(Rect a, Rect b, float tolerance = 1e-2f) {
  // The tolerance applies to the four numbers separately. A NaN on either side fails, because
  // comparisons with NaN are false.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.width - b.width) <= tolerance && std::fabs(a.height - b.height) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ")";
}

TEST_F(LayoutTest, CanvasScalesFromThePortraitReference) {
  struct Row {
    int Width, Height;
    float Match;
    Vector2 CanvasSize;
  };
  // Match 0 holds the width at 1080 units and lets the height follow: 720 / 1080 gives a scale of
  // 2/3, and 1600 / (2/3) = 2400. Match 1 holds the height at 1920: 1600 / 1920 = 0.833, and 720 /
  // 0.833 = 864.
  const Row rows[] = {
      {1080, 1920, 0, {1080, 1920}},
      {540, 960, 0, {1080, 1920}},
      {720, 1600, 0, {1080, 2400}},   // a taller phone: the width fits, more room above and below
      {720, 1600, 1, {864, 1920}},    // matching the height instead
      {1200, 1920, 0, {1080, 1728}},  // a wider window
  };
  for (const Row& r : rows) {
    Screen::SetSize(r.Width, r.Height);
    UICanvas->MatchWidthOrHeight = r.Match;
    // No frame is stepped in this test, so the new window size and match reach the canvas through
    // this call.
    UICanvas->UpdateLayout();
    EXPECT_TRUE(Near(UICanvas->Size(), r.CanvasSize, 1e-2f)) << r.Width << "x" << r.Height;
    // The canvas fills the camera's view whatever its size.
    EXPECT_TRUE(SameRect(UICanvas->GetRectTransform()->ScreenRect(), {0, 0, float(r.Width), float(r.Height)}));
  }
}

TEST_F(LayoutTest, AnchoredElementsKeepTheirCornersWhenTheWindowChanges) {
  GameObject* level = Element("Level", {.AnchorMin = {0, 1}, .AnchorMax = {0, 1}, .Pivot = {0, 1},
                                        .AnchoredPosition = {40, -40}, .SizeDelta = {300, 100}});
  GameObject* money = Element("Money", {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .Pivot = {1, 1},
                                        .AnchoredPosition = {-40, -40}, .SizeDelta = {300, 100}});
  GameObject* dim = Element("Dim", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {-40, -40}});
  GameObject* bar = Element("Bar", {.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0},
                                    .AnchoredPosition = {0, 10}, .SizeDelta = {-100, 50}}, dim);
  // The top-left anchor is at (0, 1920); 40 down and 100 of height put the bottom edge at 1920 -
  // 40 - 100 = 1780.
  EXPECT_TRUE(SameRect(RectTransform::Of(level)->CanvasRect(), {40, 1780, 300, 100}));
  EXPECT_TRUE(SameRect(RectTransform::Of(level)->ScreenRect(), {20, 890, 150, 50}));
  // Hung from the right edge: 1080 - 40 - 300 = 740.
  EXPECT_TRUE(SameRect(RectTransform::Of(money)->CanvasRect(), {740, 1780, 300, 100}));
  // On stretched anchors the size delta is added to the anchor span, so -40 gives 1080 - 40 =
  // 1040, with the loss split into 20 on either side.
  EXPECT_TRUE(SameRect(RectTransform::Of(dim)->CanvasRect(), {20, 20, 1040, 1880}));
  // The bar stretches across Dim, not the canvas: 1040 - 100 = 940 wide, starting at 20 + 50 = 70
  // and standing 20 + 10 = 30 above the canvas bottom.
  EXPECT_TRUE(SameRect(RectTransform::Of(bar)->CanvasRect(), {70, 30, 940, 50}));

  Screen::SetSize(720, 1600);  // canvas becomes 1080 × 2400
  host.Step();
  // The canvas grew by 480 units, so the top edge and what hangs from it rise by 480: 1780 + 480 =
  // 2260. The bar is tied to the bottom and stays.
  EXPECT_TRUE(SameRect(RectTransform::Of(level)->CanvasRect(), {40, 2260, 300, 100}));
  EXPECT_TRUE(SameRect(RectTransform::Of(money)->CanvasRect(), {740, 2260, 300, 100}));
  EXPECT_TRUE(SameRect(RectTransform::Of(dim)->CanvasRect(), {20, 20, 1040, 2360}));
  EXPECT_TRUE(SameRect(RectTransform::Of(bar)->CanvasRect(), {70, 30, 940, 50}));
  // A resize changes the resulting rectangle, never the anchored position that was set.
  EXPECT_TRUE(Near(RectTransform::Of(level)->AnchoredPosition(), {40, -40}));
}

TEST_F(LayoutTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
  GameObject* card = Element("Card", {.SizeDelta = {600, 400}});
  GameObject* close = Element("Close", {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .Pivot = {1, 1},
                                        .AnchoredPosition = {-10, -10}, .SizeDelta = {80, 80}}, card);
  // No step follows, so the child's rectangle has to be right as soon as the parent's size
  // changes.
  RectTransform::Of(card)->SetSizeDelta({800, 600});
  // Card spans canvas x 140..940 and y 660..1260; the button hangs in its top-right corner.
  EXPECT_TRUE(SameRect(RectTransform::Of(close)->CanvasRect(), {850, 1170, 80, 80}));
  // Changing the pivot keeps the anchored position and moves the rectangle instead. The card's
  // bottom-left corner lands on the canvas centre (540, 960), and the button follows to 540 + 800
  // - 10 - 80 = 1250.
  RectTransform::Of(card)->SetPivot({0, 0});
  EXPECT_TRUE(Near(RectTransform::Of(card)->AnchoredPosition(), {0, 0}));
  EXPECT_TRUE(SameRect(RectTransform::Of(card)->CanvasRect(), {540, 960, 800, 600}));
  EXPECT_TRUE(SameRect(RectTransform::Of(close)->CanvasRect(), {1250, 1470, 80, 80}));
}

TEST_F(LayoutTest, SiblingOrderIsDrawOrderAndLaterCanvasesDrawOnTop) {
  GameObject* back = Box("Back", {0, 0}, {500, 500});
  GameObject* front = Box("Front", {0, 0}, {300, 300});
  GameObject* child = Box("FrontChild", {0, 0}, {100, 100}, front);
  GameObject* popCanvasGo = GameObject::Create("Popups");
  auto* popCanvas = popCanvasGo->AddComponent<Canvas>();
  popCanvas->WorldCamera = UICamera;
  popCanvas->SortingOrder = 5;
  GameObject* card = GameObject::Create("Card", popCanvasGo->GetTransform());
  RectTransform::Of(card)->SetLayout({.SizeDelta = {200, 200}});
  card->AddComponent<Image>();
  host.Step();

  // Collects afresh on each call, so changes to order show up without a step in between.
  auto names = [] {
    std::vector<UIDrawItem> items;
    UIDrawList::Collect(items);
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.Source->GetGameObject()->Name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Front", "FrontChild", "Card"}));
  // The three other boxes also cover the centre; the hit must be the one drawn last.
  EXPECT_EQ(UIInput::Raycast(ScreenAt({0, 0})).Object, card);

  // -1 puts the pop-up canvas beneath the fixture's canvas, whose order is left at its default.
  // Back then becomes the last sibling and so the topmost box.
  popCanvas->SortingOrder = -1;
  back->GetTransform()->SetAsLastSibling();
  EXPECT_EQ(names(), (std::vector<std::string>{"Card", "Front", "FrontChild", "Back"}));
  EXPECT_EQ(UIInput::Raycast(ScreenAt({0, 0})).Object, back);
  back->SetActive(false);
  // With Back inactive the topmost is FrontChild, since a child draws over its parent.
  EXPECT_EQ(UIInput::Raycast(ScreenAt({0, 0})).Object, child);
}

TEST_F(LayoutTest, DrawDataCarriesColourGroupAlphaAndTextSize) {
  GameObject* pop = Element("Pop", {.SizeDelta = {600, 400}});
  pop->AddComponent<CanvasGroup>()->Alpha = 0.5f;
  GameObject* bg = Box("Bg", {0, 0}, {600, 400}, pop);
  bg->GetComponent<Image>()->Color = Color(0, 0, 0, 0.8f);
  GameObject* label = Element("Label", {.SizeDelta = {400, 100}}, pop);
  auto* text = label->AddComponent<Text>();
  text->SetText("lv.3");
  text->FontSize = 60;
  pop->GetTransform()->SetLocalScale({2, 2, 1});

  std::vector<UIDrawItem> items;
  UIDrawList::Collect(items);
  // Pop has no graphic of its own, so only the image and the label yield items, in sibling order.
  ASSERT_EQ(items.size(), 2u);
  // The image's alpha times the group's: 0.8 × 0.5 = 0.4.
  EXPECT_NEAR(items[0].Color.a, 0.4f, 1e-6f);
  EXPECT_EQ(items[1].Type, UIDrawItem::Kind::Text);
  EXPECT_EQ(items[1].Text, "lv.3");
  // 60 canvas units at half-size pixels, doubled by the pop-up's scale.
  EXPECT_NEAR(items[1].FontPixels, 60.0f, 1e-3f);
  // The scale of 2 cancels the half-size window, so 600 × 400 units cover 600 × 400 pixels around
  // the window centre (270, 480).
  EXPECT_TRUE(SameRect(RectTransform::Of(bg)->ScreenRect(), {270 - 300, 480 - 200, 600, 400}));
}

}  // namespace
}  // namespace uitest
