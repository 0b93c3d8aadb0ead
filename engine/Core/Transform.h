#pragma once
#include <string_view>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {

struct CoreInternals;

class GameObject;

enum class Space { Self, World };

// Placement of a game object in the hierarchy. Child order is sibling order (draw order
// for UI). World values are computed from the parent chain; a node keeps its last world
// matrix, its inverse and its world rotation until its own placement or that of an ancestor
// changes, so children of a still parent (a list of monsters under a stage) read and write
// their world placement without building the parent's matrices again.
class Transform final : public Object {
 public:
  explicit Transform(GameObject* owner);
  ~Transform() override;

  GameObject* GetGameObject() const { return owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  // World scale, ignoring any shear from rotated non-uniform parents.
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
  // Rotation only.
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
  // Rotation and scale.
  Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return WorldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 eulerDeg, Space space = Space::Self);
  void Rotate(Vector3 axis, float deg, Space space = Space::Self);
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

  Transform* Parent() const { return parent_; }
  Transform* Root();
  // worldPositionStays keeps the world placement; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // Walks names below this node: "Model/FirePoint". Inactive children are found too.
  Transform* Find(std::string_view path) const;
  // The one way to find a child: the game object at `path` below this node (as Find walks
  // it), or null. Given `logMissingAs` (for a tree a component cannot do without), a path
  // that names nothing is logged as the error "<logMissingAs>: no child <path>".
  GameObject* FindObject(std::string_view path, std::string_view logMissingAs = {}) const;
  // The first T on the game object at `path`, or null; a missing object is logged as by
  // FindObject, a found object without a T never.
  template <class T>
  T* FindComponent(std::string_view path, std::string_view logMissingAs = {}) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Bumped whenever this node's local placement changes (not its parents').
  uint64_t ChangeCount() const { return changeCount_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend struct CoreInternals;
  void DetachFromParent();
  // This node's own placement or its parent changed: every kept world value below it is stale.
  void Moved();
  // No node from here to the root changed after the moment `at` (0: never kept).
  bool UnchangedSince(uint64_t at) const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  uint64_t changeCount_ = 0;
  // When this node's placement or parent last changed, on a clock shared by every node.
  uint64_t movedAt_ = 0;
  // World values kept from the last read, each with the clock's time when it was computed.
  mutable Matrix4x4 localToWorld_;
  mutable Matrix4x4 worldToLocal_;
  mutable Quaternion rotation_;
  mutable uint64_t localToWorldAt_ = 0;
  mutable uint64_t worldToLocalAt_ = 0;
  mutable uint64_t rotationAt_ = 0;
};

}  // namespace engine

// FindComponent is defined after GameObject, in its header.
#include "engine/Core/GameObject.h"
