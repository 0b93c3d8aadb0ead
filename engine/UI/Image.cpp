#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/RectTransform.h"
#include "engine/UI/UIDrawItem.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  if (!Sprite) return;
  RectTransform* rt = GetRectTransform();
  rt->SetSize(0, Sprite->PixelRect.width);
  rt->SetSize(1, Sprite->PixelRect.height);
}

namespace {

// Maps a point of the drawn area (s, t in 0..1) into the rectangle and the texture.
struct Mapper {
  Rect Area;   // drawn area in the rectangle's normalised space
  Rect UVs;    // the sprite's region in texture coordinates
  Image::Vertex operator()(Vector2 st) const {
    return {{Area.x + st.x * Area.width, Area.y + st.y * Area.height},
            {UVs.x + st.x * UVs.width, UVs.y + st.y * UVs.height}};
  }
};

void Quad(const Mapper& map, float s0, float t0, float s1, float t1, std::vector<Image::Vertex>& out) {
  const Image::Vertex bl = map({s0, t0}), tl = map({s0, t1}), tr = map({s1, t1}), br = map({s1, t0});
  out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Where the ray from the centre of the unit square along `dir` leaves it.
Vector2 EdgePoint(Vector2 dir) {
  const float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
  return {0.5f + dir.x * 0.5f / m, 0.5f + dir.y * 0.5f / m};
}

// A wedge of the unit square from the centre, starting at the origin's edge and sweeping
// the fill's share of a full turn: a fan through the edge points and the corners passed.
void Radial(const Mapper& map, int origin, bool clockwise, float amount, std::vector<Image::Vertex>& out) {
  static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f;
  const float sign = clockwise ? -1.0f : 1.0f;
  auto dirAt = [&](float a) {
    const float r = (start + sign * a) * Mathf::Deg2Rad;
    return Vector2{std::cos(r), std::sin(r)};
  };
  std::vector<Vector2> rim{EdgePoint(dirAt(0))};
  // Corners lie at 45°, 135°, ...; take those strictly inside the sweep, in sweep order.
  std::vector<float> corners;
  for (float c : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float a = std::fmod(sign * (c - start) + 720.0f, 360.0f);
    if (a > 0.0f && a < sweep) corners.push_back(a);
  }
  std::sort(corners.begin(), corners.end());
  for (float a : corners) rim.push_back(EdgePoint(dirAt(a)));
  rim.push_back(EdgePoint(dirAt(sweep)));
  const Image::Vertex centre = map({0.5f, 0.5f});
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    Image::Vertex a = map(rim[i]), b = map(rim[i + 1]);
    // Keep every triangle wound the same way on screen.
    if (clockwise)
      out.insert(out.end(), {centre, a, b});
    else
      out.insert(out.end(), {centre, b, a});
  }
}

}  // namespace

void Image::BuildTriangles(std::vector<Vertex>& out) const {
  Mapper map{{0, 0, 1, 1}, {0, 0, 1, 1}};
  if (Sprite && Sprite->Texture && Sprite->Texture->Width() > 0 && Sprite->Texture->Height() > 0) {
    const float tw = static_cast<float>(Sprite->Texture->Width()), th = static_cast<float>(Sprite->Texture->Height());
    const Rect& p = Sprite->PixelRect;
    map.UVs = {p.x / tw, p.y / th, p.width / tw, p.height / th};
  }
  if (PreserveAspect && Sprite && Sprite->PixelRect.height > 0) {
    const Vector2 size = GetRectTransform()->Size();
    const Vector2 pivot = GetRectTransform()->Pivot();
    const float spriteAspect = Sprite->PixelRect.width / Sprite->PixelRect.height;
    const float rectAspect = size.y > 0 ? size.x / size.y : spriteAspect;
    if (spriteAspect > rectAspect) {
      const float h = rectAspect / spriteAspect;
      map.Area = {0, pivot.y * (1 - h), 1, h};
    } else if (spriteAspect < rectAspect) {
      const float w = spriteAspect / rectAspect;
      map.Area = {pivot.x * (1 - w), 0, w, 1};
    }
  }
  const float a = Type == ImageType::Filled ? fillAmount_ : 1.0f;
  if (a <= 0.0f) return;
  if (a >= 1.0f) {
    Quad(map, 0, 0, 1, 1, out);
    return;
  }
  switch (FillMethod) {
    case ImageFillMethod::Horizontal:
      if (FillOrigin == 1)
        Quad(map, 1 - a, 0, 1, 1, out);
      else
        Quad(map, 0, 0, a, 1, out);
      break;
    case ImageFillMethod::Vertical:
      if (FillOrigin == 1)
        Quad(map, 0, 1 - a, 1, 1, out);
      else
        Quad(map, 0, 0, 1, a, out);
      break;
    case ImageFillMethod::Radial360:
      Radial(map, FillOrigin, FillClockwise, a, out);
      break;
  }
}

void Image::Populate(UIDrawItem& item) const {
  item.Type = UIDrawItem::Kind::Image;
  item.Sprite = Sprite;
  std::vector<Vertex> local;
  BuildTriangles(local);
  const Vector2 bl = item.Corners[0], right = item.Corners[3] - bl, up = item.Corners[1] - bl;
  item.Triangles.clear();
  item.Triangles.reserve(local.size());
  for (const Vertex& v : local) item.Triangles.push_back({bl + right * v.Local.x + up * v.Local.y, v.UV});
}

}  // namespace engine
