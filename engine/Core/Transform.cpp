/*
 * Turns local placements and the parent chain into world values and back. Local setters and
 * changes of parent end up in Moved, which stamps the node with a new tick of one shared clock.
 * Matrix and rotation readers keep their result with its tick and recompute once a node on the way
 * to the root has a later stamp. World setters convert through the parent and store only local
 * values. Reparenting also switches sibling lists and handles activation.
 */
#include "engine/Core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/SceneInternal.h"

namespace engine {

// The clock of placement changes: each change takes the next tick, each kept value notes
// the tick it was computed at.
static uint64_t g_placementClock = 0;

Transform::Transform(GameObject* owner) : owner_(owner) {
  ShareLifetime(owner->LifetimeBlock());
  Moved();
}

Transform::~Transform() = default;

void Transform::Moved() { movedAt_ = ++g_placementClock; }

// Costs one step per ancestor, but a moving parent has nothing to push to its children. A matrix
// kept at tick 7 is stale once an ancestor moves at tick 8; a move at tick 7 or before is already
// in it.
bool Transform::UnchangedSince(uint64_t at) const {
  if (at == 0) return false;
  for (const Transform* t = this; t; t = t->parent_)
    if (t->movedAt_ > at) return false;
  return true;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  ++changeCount_;
  Moved();
}
void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.Normalized();
  ++changeCount_;
  Moved();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  ++changeCount_;
  Moved();
}

// The kept values are the very results of the computations below, so reading one gives the
// same bits as computing it again.
Matrix4x4 Transform::LocalToWorldMatrix() const {
  if (UnchangedSince(localToWorldAt_)) return localToWorld_;
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // Each ancestor multiplies from the left, so a point passes through this node's own placement
  // first and the root's last.
  for (const Transform* p = parent_; p; p = p->parent_)
    m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
  localToWorld_ = m;
  localToWorldAt_ = g_placementClock;
  return m;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  if (UnchangedSince(worldToLocalAt_)) return worldToLocal_;
  worldToLocal_ = LocalToWorldMatrix().Inverse();
  worldToLocalAt_ = g_placementClock;
  return worldToLocal_;
}

Vector3 Transform::Position() const {
  if (!parent_) return localPosition_;
  return parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  SetLocalPosition(parent_->WorldToLocalMatrix().MultiplyPoint3x4(p));
}

Quaternion Transform::Rotation() const {
  if (UnchangedSince(rotationAt_)) return rotation_;
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  rotation_ = q;
  rotationAt_ = g_placementClock;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  if (!parent_) {
    SetLocalRotation(q);
    return;
  }
  SetLocalRotation(Quaternion::Inverse(parent_->Rotation()) * q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
  return s;
}

void Transform::Translate(Vector3 d, Space space) {
  // Only rotation is applied, so a Self move follows this node's axes yet covers d's length in
  // world units.
  if (space == Space::Self) d = TransformDirection(d);
  SetPosition(Position() + d);
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
  Quaternion e = Quaternion::Euler(eulerDeg);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * e);
  else
    SetRotation(e * Rotation());
}

void Transform::Rotate(Vector3 axis, float deg, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(deg, axis));
  else
    SetRotation(Quaternion::AngleAxis(deg, axis) * Rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 f = worldTarget - Position();
  if (f.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(f, up));
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  assert(index >= 0 && index < ChildCount() && "child index out of range");
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index];
}

// An empty path yields this node. The first child with a matching name wins and there is no way
// back: with two children named Model, a FirePoint under the second alone is not found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->Name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

GameObject* Transform::FindObject(std::string_view path, std::string_view logMissingAs) const {
  if (Transform* t = Find(path)) return t->owner_;
  if (!logMissingAs.empty()) Log::Error(std::string(logMissingAs) + ": no child " + std::string(path));
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

static std::vector<Transform*>& SiblingList(Transform* t) {
  return t->Parent() ? const_cast<std::vector<Transform*>&>(t->Parent()->Children()) : detail::State().Roots;
}

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(const_cast<Transform*>(this));
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(this);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping also
  // serves SetAsLastSibling, which passes the size before removal, one too many.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  auto& list = SiblingList(this);
  SetSiblingIndex(static_cast<int>(list.size()));
}

void Transform::DetachFromParent() {
  // The list is looked up through parent_, so this must come before parent_ is cleared. Afterwards
  // the node is in no list until the caller adds it to one.
  auto& list = SiblingList(this);
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
  Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A node under its own subtree would make a loop, and walks along parent_ would never end.
  if (parent && parent->IsChildOf(this)) {
    assert(false && "cannot parent an object under its own subtree");
    return;
  }
  const bool wasActive = owner_->ActiveInHierarchy();
  Vector3 wp{};
  Quaternion wr{};
  Vector3 ws{};
  // Read while the old parent is still attached; afterwards these would be computed from the new
  // chain.
  if (worldPositionStays) {
    wp = Position();
    wr = Rotation();
    ws = LossyScale();
  }
  DetachFromParent();  // a move: what was kept below this node is stale
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    detail::State().Roots.push_back(this);
  owner_->RefreshActiveInHierarchy();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // A world scale of 6 under a parent scale of 2 is stored as 3; under 0 no factor fits, so the
    // world value is stored as it is.
    Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  ++changeCount_;
  // Activation work waits until lists, parent and placement are final, so what it runs sees the
  // finished move.
  const bool nowActive = owner_->ActiveInHierarchy();
  if (wasActive && !nowActive)
    CoreInternals::DeactivateSubtree(owner_);
  else if (!wasActive && nowActive)
    CoreInternals::ActivateSubtree(owner_);
}

}  // namespace engine
