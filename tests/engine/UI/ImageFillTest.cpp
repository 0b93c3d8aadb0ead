/*
 * Checks which part of its rectangle an image draws, and which part of the texture it shows there,
 * by measuring the triangles it builds. Covered reduces those triangles to an area and a centroid,
 * which the tests compare with hand-worked shapes in a unit square whose origin is the bottom
 * left. The last test also follows the triangles into the draw list, where positions are in screen
 * pixels.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

using ImageFillTest = UITest;

// Area is a share of the whole rectangle, so 1 means fully covered. Area alone cannot tell a left
// fill from a right one; the centroid can.
struct Coverage {
  float Area = 0;
  Vector2 Centroid;
};

// Area and centroid of what the image draws, in its rectangle's normalised space.
Coverage Covered(const Image* image) {
  std::vector<Image::Vertex> tris;
  image->BuildTriangles(tris);
  Coverage c;
  Vector2 weighted;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector2 a = tris[i].Local, b = tris[i + 1].Local, d = tris[i + 2].Local;
    // Half the cross product of two edges. Taking its absolute value makes the winding irrelevant,
    // but triangles that overlapped would be counted twice.
    const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    c.Area += area;
    // A triangle's centroid is the mean of its corners, and it counts in proportion to the
    // triangle's area.
    weighted += (a + b + d) * (area / 3.0f);
  }
  // An image that draws nothing keeps the default centroid, which avoids dividing by zero.
  if (c.Area > 0) c.Centroid = weighted / c.Area;
  return c;
}

TEST_F(ImageFillTest, FilledShareAndWhereItGrowsFrom) {
  struct Row {
    const char* Case;
    ImageFillMethod Method;
    int Origin;
    bool Clockwise;
    float Amount;
    float Area;
    Vector2 Centroid;
  };
  // A bar of 0.3 from the right covers x from 0.7 to 1, so its centroid is at 0.85. A radial fill
  // sweeps around the centre: a quarter clockwise from the bottom is the lower left quadrant,
  // centred at (0.25, 0.25). The eighth is the triangle from the centre to the middle of the right
  // edge and the bottom right corner.
  const Row rows[] = {
      {"bar from the left", ImageFillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
      {"bar from the right", ImageFillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
      {"loading cover from the bottom", ImageFillMethod::Vertical, 0, true, 0.6f, 0.6f, {0.5f, 0.3f}},
      {"from the top", ImageFillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.875f}},
      {"empty", ImageFillMethod::Radial360, 0, true, 0.0f, 0.0f, {0, 0}},
      {"quarter clockwise from the bottom", ImageFillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
      {"quarter anticlockwise from the bottom", ImageFillMethod::Radial360, 0, false, 0.25f, 0.25f,
       {0.75f, 0.25f}},
      {"quarter clockwise from the top", ImageFillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
      {"half clockwise from the bottom", ImageFillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
      {"an eighth to the first corner", ImageFillMethod::Radial360, 1, true, 0.125f, 0.125f,
       {(0.5f + 1 + 1) / 3, (0.5f + 0.5f + 0) / 3}},
      {"full", ImageFillMethod::Radial360, 3, true, 1.0f, 1.0f, {0.5f, 0.5f}},
  };
  // The box is deliberately not square: an eighth of a turn must still end exactly at a corner, so
  // the sweep is judged in normalised space and not by the angle on screen.
  Image* image = Box("Fill", {0, 0}, {300, 120})->GetComponent<Image>();
  image->Type = ImageType::Filled;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Case);
    // One image serves all the rows, so each row sets all four fill settings and inherits nothing
    // from the row before.
    image->FillMethod = r.Method;
    image->FillOrigin = r.Origin;
    image->FillClockwise = r.Clockwise;
    image->SetFillAmount(r.Amount);
    const Coverage c = Covered(image);
    EXPECT_NEAR(c.Area, r.Area, 1e-4f);
    if (r.Area > 0) {
      EXPECT_TRUE(Near(c.Centroid, r.Centroid, 1e-3f));
    }
  }
  // A simple image ignores the fill; amounts stay within 0..1.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  image->SetFillAmount(0.2f);
  image->Type = ImageType::Simple;
  // The fill amount is still 0.2 here, yet the whole rectangle is drawn.
  EXPECT_NEAR(Covered(image).Area, 1.0f, 1e-5f);
}

TEST_F(ImageFillTest, SpriteRegionAndAspectReachTheTriangles) {
  auto tex = std::make_shared<Texture2D>(256, 128);
  auto sprite = std::make_shared<Sprite>();
  sprite->Texture = tex;
  sprite->PixelRect = {128, 0, 128, 64};  // a 2:1 picture in the right half, bottom
  Image* image = Box("Icon", {0, 0}, {200, 200})->GetComponent<Image>();
  image->Sprite = sprite;
  image->PreserveAspect = true;

  const Coverage c = Covered(image);
  EXPECT_NEAR(c.Area, 0.5f, 1e-5f);  // full width, half height, centred by the pivot
  EXPECT_TRUE(Near(c.Centroid, {0.5f, 0.5f}));
  std::vector<Image::Vertex> tris;
  image->BuildTriangles(tris);
  // Both ranges start inverted, so the first vertex sets both ends.
  float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
  for (const auto& v : tris) {
    u0 = std::min(u0, v.UV.x);
    u1 = std::max(u1, v.UV.x);
    v0 = std::min(v0, v.UV.y);
    v1 = std::max(v1, v.UV.y);
  }
  // The region starts at texel 128 of 256 and is 64 of 128 texels high, so u runs from 0.5 to 1
  // and v from 0 to 0.5.
  EXPECT_FLOAT_EQ(u0, 0.5f);
  EXPECT_FLOAT_EQ(u1, 1.0f);
  EXPECT_FLOAT_EQ(v0, 0.0f);
  EXPECT_FLOAT_EQ(v1, 0.5f);

  // On screen: the 200-unit box is 100 pixels wide at half scale; the picture 100 × 50.
  std::vector<UIDrawItem> items;
  UIDrawList::Collect(items);
  ASSERT_EQ(items.size(), 1u);
  float y0 = 1e9f, y1 = -1e9f;
  for (const auto& v : items[0].Triangles) {
    y0 = std::min(y0, v.Position.y);
    y1 = std::max(y1, v.Position.y);
  }
  EXPECT_NEAR(y1 - y0, 50, 1e-3f);
  // The picture spans y from 455 to 505, so the spare height is split evenly above and below it.
  EXPECT_NEAR((y0 + y1) / 2, 480, 1e-3f);

  image->SetNativeSize();
  // Native size is the sprite's region, not the whole texture, at one canvas unit per texel.
  EXPECT_TRUE(Near(RectTransform::Of(image->GetGameObject())->Size(), {128, 64}));
}

}  // namespace
}  // namespace uitest
