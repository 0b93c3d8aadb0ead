/*
 * Sizes and places root canvases and lists what they draw. UpdateLayout takes the pixel rectangle
 * from the event camera or the screen, turns it into a scale factor and a canvas size, then writes
 * size and placement to the transform. Enabled canvases register themselves in a shared list, from
 * which RootCanvases filters and sorts; CollectGraphics walks the tree of one canvas.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIInput.h"

namespace engine {

namespace {
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> v;
  return v;
}
uint64_t& NextOrder() {
  static uint64_t n = 0;
  return n;
}
}  // namespace

Camera* Canvas::EventCamera() const {
  if (IsWorldSpace()) {
    if (Camera* own = WorldCamera.Get()) return own;
    return Camera::Main();
  }
  return RenderMode == CanvasRenderMode::ScreenSpaceCamera ? WorldCamera.Get() : nullptr;
}

Rect Canvas::PixelRect() const {
  if (const Camera* cam = EventCamera()) return cam->PixelRect();
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
  const Rect px = PixelRect();
  // An empty screen or reference falls back to 1, which keeps the logarithms and the division in
  // Size finite.
  if (px.width <= 0 || px.height <= 0 || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1.0f;
  const float logW = std::log2(px.width / ReferenceResolution.x);
  const float logH = std::log2(px.height / ReferenceResolution.y);
  // Blending logarithms lets opposite deviations cancel: 2160 × 960 against 1080 × 1920 gives 1
  // and −1, so a match of 0.5 yields 2^0 = 1, not the 1.25 of a plain average.
  return std::exp2(Mathf::Lerp(logW, logH, MatchWidthOrHeight));
}

Vector2 Canvas::Size() const {
  if (IsWorldSpace()) return GetRectTransform()->Size();
  const Rect px = PixelRect();
  const float sf = ScaleFactor();
  return {px.width / sf, px.height / sf};
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
    if (t->GetGameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::UpdateLayout() {
  if (IsWorldSpace() || !IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  const Vector2 size = Size();
  // Anchors collapsed to one point make SizeDelta the whole size, whatever the parent measures.
  if (rt->AnchorMin() != Vector2{} || rt->AnchorMax() != Vector2{} || rt->Pivot() != Vector2{0.5f, 0.5f})
    rt->SetLayout({.AnchorMin = {}, .AnchorMax = {}, .Pivot = {0.5f, 0.5f}, .SizeDelta = size});
  rt->SetSizeDelta(size);

  Transform* t = GetTransform();
  Vector3 position;
  Quaternion rotation;
  float scale;
  if (const Camera* cam = EventCamera()) {
    const Transform* ct = cam->GetTransform();
    const float viewHeight = cam->Orthographic
                                 ? 2.0f * cam->OrthographicSize
                                 : 2.0f * PlaneDistance * std::tan(cam->FieldOfView * Mathf::Deg2Rad * 0.5f);
    // World units per canvas unit: an orthographic size of 5 over a height of 1920 gives 10 /
    // 1920.
    scale = size.y > 0 ? viewHeight / size.y : 1.0f;
    position = ct->Position() + ct->Forward() * PlaneDistance;
    rotation = ct->Rotation();
  } else {
    const Rect px = PixelRect();
    scale = ScaleFactor();
    position = {px.Center().x, px.Center().y, 0};
    rotation = Quaternion::Identity();
  }
  Vector3 parentScale = Vector3::One();
  if (const Transform* p = t->Parent()) parentScale = p->LossyScale();
  // Cancels the parent's scale: a wanted 1 under a parent at 2 becomes 0.5.
  const Vector3 local{scale / parentScale.x, scale / parentScale.y, scale / parentScale.z};
  if (!(t->Position() == position)) t->SetPosition(position);
  if (!(t->Rotation() == rotation)) t->SetRotation(rotation);
  if (!(t->LocalScale() == local)) t->SetLocalScale(local);
}

static void CollectFrom(const GameObject* go, std::vector<Graphic*>& out) {
  // An inactive object hides its whole subtree, while a disabled graphic is skipped alone and its
  // children are still visited.
  if (!go->ActiveSelf()) return;
  for (auto& c : go->Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) out.push_back(g);
  for (const Transform* ch : go->GetTransform()->Children()) CollectFrom(ch->GetGameObject(), out);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  if (IsActiveAndEnabled()) CollectFrom(GetGameObject(), out);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : EnabledCanvases())
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  // Re-enabling moves a canvas to the end of the list, so ties use order_ from Awake to keep
  // creation order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder != b->SortingOrder ? a->SortingOrder < b->SortingOrder : a->order_ < b->order_;
  });
  return out;
}

void Canvas::Awake() {
  order_ = NextOrder()++;
  GetRectTransform();
  UIInput::EnsureRunning();
}

void Canvas::OnEnable() {
  auto& v = EnabledCanvases();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
  UpdateLayout();
}

void Canvas::OnDisable() {
  auto& v = EnabledCanvases();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Removes the raw pointer from the shared list before it dangles; does nothing more if it was
// already removed.
Canvas::~Canvas() { OnDisable(); }

}  // namespace engine
