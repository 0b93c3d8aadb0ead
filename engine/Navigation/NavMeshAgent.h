#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"
#include "engine/Navigation/NavigationSystem.h"

namespace engine {

namespace detail {
struct AgentEntry;
}

// How carefully an agent steers around the others (cost grows with quality).
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

// Walks its object over the walkable surface toward a destination, avoiding other agents.
// Navigation steps after every Update (NavigationSystem.h); values set in Update take
// effect at the next navigation step. While stopped, the agent leaves its transform to
// physics and game code and picks up from wherever it stands when it resumes.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent() = default;
  ~NavMeshAgent() override;

  // False when there is no surface near the destination or under the agent.
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return destination_; }
  void ResetPath();

  bool IsStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);

  // Units per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  // Units per second².
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float a);
  // Degrees per second the object turns toward where it walks.
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  // The agent halts once the rest of its path is this short.
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d; }
  float Radius() const { return radius_; }
  void SetRadius(float r);
  float Height() const { return height_; }
  void SetHeight(float h);
  // Height of the transform above the surface.
  float BaseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  // 0 (most important) to 99: agents with larger values give way more. Values outside are
  // clamped to that range.
  int AvoidancePriority() const { return priority_; }
  void SetAvoidancePriority(int priority);
  ObstacleAvoidance AvoidanceQuality() const { return quality_; }
  void SetAvoidanceQuality(ObstacleAvoidance q);

  // Moves the agent to the surface point nearest position at once; false when none is near.
  bool Warp(Vector3 position);
  // World units per second, as of the last navigation step (zero while stopped).
  Vector3 Velocity() const;
  // Along the path; the straight distance when no path is being followed.
  float RemainingDistance() const;
  bool HasPath() const;
  bool PathPending() const;
  bool IsOnNavMesh() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct NavigationSystem::Impl;
  detail::AgentEntry* entry_ = nullptr;
  Vector3 destination_;
  bool hasDestination_ = false;
  bool stopped_ = false;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  int priority_ = 50;
  bool updateRotation_ = true;
  ObstacleAvoidance quality_ = ObstacleAvoidance::Medium;
};

}  // namespace engine
