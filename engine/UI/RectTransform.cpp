/*
 * Computes a UI element's rectangle from its parent's, and converts between that layout and the
 * Transform's local position. Size and anchor reference are worked out on demand from the anchors,
 * pivot and size delta, and nothing derived is cached. Setters that change those values go through
 * KeepingAnchoredPositions, which rewrites local positions across the subtree. The corner and
 * bounding-box methods start from WorldCorners, and the screen and canvas variants find their
 * canvas by walking up the parents.
 */
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

// Looks at the direct parent and no further, so a plain object in between cuts the element off
// from rectangles higher up.
RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform()->Parent();
  return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// Recurses up through the parent rectangles. With a parent 800 wide, anchors at 0.25 and 0.75 and
// a size delta of -20, the width is 800 * 0.5 - 20 = 380.
Vector2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->Size() : Vector2{};
  return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  // A 100 × 50 element with pivot (0.5, 0) spans x from -50 to 50 and y from 0 to 50.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The result is in the parent's local space, whose origin is the parent's pivot. For a parent 800
// wide with a centred pivot, anchors 0 to 1 and an own pivot of 0.25, x is -400 + 800 * 0.25 =
// -200.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Rect pr = parent->GetRect();
  const Vector2 a{Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
                  Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 lp = GetTransform()->LocalPosition();
  return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  const Vector2 ref = AnchorReference();
  const Vector3 lp = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

// Rectangles below a changed one keep their offsets from their anchors: note them before,
// put them back after, parents first so that each is placed in its parent's new rectangle.
template <class F>
void RectTransform::KeepingAnchoredPositions(F&& change) {
  // Every position has to be read before the change, because AnchoredPosition is derived from the
  // very values being changed. The walk stops at children without a RectTransform: rectangles
  // below those have no parent rectangle, so the change does not affect them.
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  std::vector<RectTransform*> stack{this};
  while (!stack.empty()) {
    RectTransform* rt = stack.back();
    stack.pop_back();
    kept.emplace_back(rt, rt->AnchoredPosition());
    const auto& children = rt->GetTransform()->Children();
    // Pushed in reverse so that the stack yields siblings in their own order.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (auto* c = (*it)->GetGameObject()->GetComponent<RectTransform>()) stack.push_back(c);
  }
  change();
  for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  KeepingAnchoredPositions([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  KeepingAnchoredPositions([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
  KeepingAnchoredPositions([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  // An unchanged size skips the walk over the whole subtree.
  if (v == sizeDelta_) return;
  KeepingAnchoredPositions([&] { sizeDelta_ = v; });
}

void RectTransform::SetLayout(const Layout& layout) {
  KeepingAnchoredPositions([&] {
    anchorMin_ = layout.AnchorMin;
    anchorMax_ = layout.AnchorMax;
    pivot_ = layout.Pivot;
    sizeDelta_ = layout.SizeDelta;
  });
  // Has to follow the block above, which ends by restoring the old anchored position.
  SetAnchoredPosition(layout.AnchoredPosition);
}

// Solves the formula in Size for the size delta. Asking for 300 in a parent 800 wide with anchors
// 0 to 1 stores 300 - 800 = -500. The value is not adjusted when the parent is resized later, so a
// stretched element then changes size again.
void RectTransform::SetSize(int axis, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->Size() : Vector2{};
  Vector2 d = sizeDelta_;
  if (axis == 0)
    d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = GetRect();
  const Transform* t = GetTransform();
  const Matrix4x4 m = t->LocalToWorldMatrix();
  return {m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0}), m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0}),
          m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0}), m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0})};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
  Camera* cam = CanvasCamera();
  const auto world = WorldCorners();
  std::array<Vector2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = RectTransformUtility::WorldToScreenPoint(cam, world[i]);
  return out;
}

// Taking minimum and maximum over all corners keeps width and height non-negative even when
// rotation or a negative scale reorders them.
static Rect BoundsOf(const std::array<Vector2, 4>& p) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vector2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::ScreenRect() const { return BoundsOf(ScreenCorners()); }

Rect RectTransform::CanvasRect() const {
  const Canvas* canvas = RootCanvas();
  const auto world = WorldCorners();
  // Without a canvas, the world x and y are used as they are.
  if (!canvas) {
    std::array<Vector2, 4> flat;
    for (int i = 0; i < 4; ++i) flat[i] = {world[i].x, world[i].y};
    return BoundsOf(flat);
  }
  const Transform* ct = canvas->GetTransform();
  const Rect cr = canvas->GetRectTransform()->GetRect();
  std::array<Vector2, 4> local;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = ct->InverseTransformPoint(world[i]);
    // Canvas-local points are measured from the canvas's pivot; subtracting the rectangle's corner
    // moves the origin to bottom-left. On a canvas 800 wide with a centred pivot, x = -100 becomes
    // -100 + 400 = 300.
    local[i] = {p.x - cr.x, p.y - cr.y};
  }
  return BoundsOf(local);
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  // Goes on to the top instead of stopping at the first match, so with nested canvases the
  // outermost one wins.
  for (const Transform* t = GetTransform(); t; t = t->Parent())
    if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

Camera* RectTransform::CanvasCamera() const {
  const Canvas* c = RootCanvas();
  return c ? c->EventCamera() : nullptr;
}

}  // namespace engine
