#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode {
  Force,           // newtons, spread over the next physics step
  Acceleration,    // units/s², spread over the next step, ignores mass
  Impulse,         // newton-seconds, applied at once
  VelocityChange,  // units/s, applied at once, ignores mass
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Creation values of a Rigidbody.
struct RigidbodyDef {
  float Mass = 1.0f;
  // Fraction of velocity lost per second (v *= 1 − Drag·dt each step).
  float Drag = 0.0f;
  float AngularDrag = 0.05f;
  bool UseGravity = true;
  bool IsKinematic = false;
  RigidbodyConstraints Constraints = RigidbodyConstraints::None;
};

// Makes its object a simulated body: its colliders and those of children without a body
// of their own move with it. A dynamic body moves its transform after each physics step;
// a transform moved by game code teleports the body (velocity kept). A kinematic body
// follows its transform and pushes dynamic bodies only through MovePosition/MoveRotation.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(const RigidbodyDef& def = {});
  ~Rigidbody() override;

  float Mass() const { return def_.Mass; }
  void SetMass(float mass);
  float Drag() const { return def_.Drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return def_.AngularDrag; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return def_.UseGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return def_.IsKinematic; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return def_.Constraints; }
  void SetConstraints(RigidbodyConstraints c);

  // World units per second. Setting it on a kinematic body has no effect on its motion.
  Vector3 Velocity() const;
  void SetVelocity(Vector3 v);
  // Degrees per second about world axes (like every angle of the engine).
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 degreesPerSecond);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Torque in newton metres; its impulse and velocity-change modes add radians per second,
  // as the physics has them.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // Moves the body to the pose during the next physics step: a kinematic body sweeps there
  // and pushes what is in the way; a dynamic body is placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  // The body's pose as the simulation has it (equal to the transform after a step).
  Vector3 Position() const;
  Quaternion Rotation() const;

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  detail::BodyEntry* entry_ = nullptr;
  RigidbodyDef def_;
  // Kept while the body is not in the simulation.
  Vector3 velocity_;
  Vector3 angularVelocity_;  // degrees per second
};

}  // namespace engine
