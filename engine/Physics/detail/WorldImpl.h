#pragma once
// Private to engine/Physics: the Bullet side of PhysicsWorld. See PhysicsWorld.h for the plan.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {
namespace detail {

struct BodyEntry;

// Bullet user index on collision objects: which entry the user pointer names.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Broadphase groups: static geometry never pairs with static geometry.
constexpr int kStaticGroup = 1;
constexpr int kBodyGroup = 2;

struct ColliderEntry {
  Collider* Comp = nullptr;  // never read once Dead
  BodyEntry* Body = nullptr;
  std::unique_ptr<btCollisionShape> Shape;
  std::unique_ptr<btTriangleMesh> Mesh;
  // Static object or sensor; null while the collider is part of its body's compound.
  std::unique_ptr<btCollisionObject> Object;
  size_t Index = 0;
  int ChildIndex = -1;
  Vector3 LastPos;
  Quaternion LastRot;
  Vector3 LastScale{1, 1, 1};
  Transform* LastParent = nullptr;
  int Layer = 0;
  bool Trigger = false;
  bool OnBodyObject = false;
  bool Dirty = true;
  bool Dead = false;
};

struct BodyEntry {
  Rigidbody* Comp = nullptr;  // never read once Dead
  std::unique_ptr<btRigidBody> Body;
  std::unique_ptr<btCompoundShape> Compound;
  std::vector<ColliderEntry*> Solids;
  std::vector<ColliderEntry*> Triggers;
  // Compound children, in child-index order: the solids, or the first trigger alone.
  std::vector<ColliderEntry*> Children;
  size_t Index = 0;
  Vector3 LastPos;
  Quaternion LastRot;
  // Object pose × Offset = Bullet body pose. A body with one collider on its own object
  // uses that shape directly, its frame at the collider's centre.
  btTransform Offset = btTransform::getIdentity();
  bool Direct = false;
  int Layer = 0;
  bool Kinematic = false;
  bool TriggerBody = false;
  bool InWorld = false;
  bool Dirty = true;
  bool Dead = false;
  bool HasMove = false;
  bool HasTurn = false;
  bool MovedKinematic = false;
  Vector3 MoveTarget;
  Quaternion TurnTarget;
  Vector3 PendingForce;
  Vector3 PendingTorque;
  // Velocity as the step began: what a collision reports as the impact.
  Vector3 VelocityBefore;
};

// Lets a step reuse the boxes refreshed right after the previous step: poses change
// between steps only through teleports, which refresh their own boxes.
class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  bool KeepAabbs = false;
  void updateAabbs() override {
    if (!KeepAabbs) btDiscreteDynamicsWorld::updateAabbs();
  }
};

struct ContactEvent {
  enum Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit } Type;
  ColliderEntry* A;
  ColliderEntry* B;
  int FirstContact = 0;
  int ContactCount = 0;
};

struct PairKey {
  ColliderEntry* A;
  ColliderEntry* B;
  bool operator==(const PairKey& o) const { return A == o.A && B == o.B; }
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    auto a = reinterpret_cast<uintptr_t>(k.A), b = reinterpret_cast<uintptr_t>(k.B);
    return static_cast<size_t>(a * 0x9E3779B97F4A7C15ull ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2)));
  }
};
struct PairState {
  uint64_t Stamp = 0;
  bool Trigger = false;
};

}  // namespace detail

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Component registration (called from OnEnable/OnDisable and setters).
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void ColliderChanged(Collider* c);
  void AddBody(Rigidbody* r);
  void RemoveBody(Rigidbody* r);
  void BodyChanged(Rigidbody* r);
  void ApplyBodySettings(detail::BodyEntry* b);

  void Step(float dt);
  void Flush();
  void SyncPoses();
  void ResetAll();

  bool Raycast(Vector3 origin, Vector3 dir, RaycastHit* hit, float maxDistance, uint32_t mask, bool triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 dir, RaycastHit* hit, float maxDistance, uint32_t mask,
                  bool triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t mask, bool triggers);

  // Which collider a Bullet object (and compound child) stands for; null when none.
  detail::ColliderEntry* Resolve(const btCollisionObject* o, int childIndex) const;
  bool Accepts(const detail::ColliderEntry* e, uint32_t mask, bool triggers) const;
  bool Ignored(int a, int b) const { return (ignore[a & 31] >> (b & 31)) & 1u; }
  void PrepareQuery();

  // Placement.
  void Place(detail::ColliderEntry* c);
  void Detach(detail::ColliderEntry* c);
  void BuildShape(detail::ColliderEntry* c);
  void MakeStandalone(detail::ColliderEntry* c, bool sensor);
  void RebuildBody(detail::BodyEntry* b);
  void RemoveBodyFromWorld(detail::BodyEntry* b);
  void AddBodyToWorld(detail::BodyEntry* b);
  detail::BodyEntry* FindBody(Collider* c) const;
  btTransform ChildTransform(const detail::BodyEntry* b, const detail::ColliderEntry* c) const;
  btTransform StandaloneTransform(const detail::ColliderEntry* c, Vector3* pos, Quaternion* rot) const;
  void PurgeDeadPairs();
  void SetBodyPose(detail::BodyEntry* b, Vector3 pos, Quaternion rot, bool teleport);
  void FreeDead();

  // Step parts.
  void PushForces();
  void PullPoses();
  void Sweep();
  void Dispatch();
  void Deliver(const detail::ContactEvent& ev, bool forA);

  btDefaultCollisionConfiguration Config;
  btCollisionDispatcher Dispatcher{&Config};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  detail::StepWorld World{&Dispatcher, &Broadphase, &Solver, &Config};
  std::unique_ptr<btOverlapFilterCallback> Filter;
  btEmptyShape EmptyShape;

  std::vector<std::unique_ptr<detail::ColliderEntry>> Colliders;
  std::vector<std::unique_ptr<detail::BodyEntry>> Bodies;
  std::vector<detail::ColliderEntry*> DeadColliders;
  std::vector<detail::BodyEntry*> DeadBodies;
  std::unordered_map<detail::PairKey, detail::PairState, detail::PairKeyHash> Pairs;
  std::vector<detail::ContactEvent> Events;
  std::vector<ContactPoint> EventContacts;
  Collision Scratch;

  uint32_t ignore[32] = {};
  Vector3 Gravity{0, -9.81f, 0};
  bool QueriesHitTriggers = true;
  bool StructureDirty = false;
  bool Dispatching = false;
  bool AabbsStale = false;
  uint64_t Stamp = 0;
};

}  // namespace engine
