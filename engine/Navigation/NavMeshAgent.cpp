/*
 * Stores what game code asks of an agent and leaves most of the work to the navigation step.
 * Setters keep the value in the component and, when an entry exists, raise a dirty flag that the
 * step reads and clears. The entry is made in OnEnable and dropped in OnDisable, so setters also
 * work without one and queries then fall back on stored values. ResetPath and Warp reach the crowd
 * at once.
 */
#include "engine/Navigation/NavMeshAgent.h"

#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/detail/NavImpl.h"

namespace engine {

namespace {
NavigationSystem::Impl& Nav() { return NavigationSystem::Instance().Internal(); }
}  // namespace

NavMeshAgent::~NavMeshAgent() {
  // IfCreated rather than Instance, so destroying an agent late cannot create the system again.
  if (NavigationSystem* nav = NavigationSystem::IfCreated(); entry_ && nav) nav->Internal().RemoveAgent(this);
}

void NavMeshAgent::OnEnable() { Nav().AddAgent(this); }
void NavMeshAgent::OnDisable() { Nav().RemoveAgent(this); }

bool NavMeshAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  // Only a mark: several calls before the next step cost one path request, for the last target.
  if (entry_) entry_->TargetDirty = true;
  return NavMesh::IsBuilt();
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  if (!entry_) return;
  entry_->Requested = false;
  entry_->TargetDirty = false;
  auto& nav = Nav();
  // An Index below zero means the agent holds no crowd slot, so there is no target to drop.
  if (nav.Crowd && entry_->Index >= 0) nav.Crowd->resetMoveTarget(entry_->Index);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // An unchanged value must not raise StopDirty, which would hand the destination over again.
  if (stopped_ == stopped) return;
  stopped_ = stopped;
  if (entry_) entry_->StopDirty = true;
}

void NavMeshAgent::SetSpeed(float speed) {
  if (speed_ == speed) return;
  speed_ = speed;
  if (entry_) entry_->ParamsDirty = true;
}
void NavMeshAgent::SetAcceleration(float a) {
  acceleration_ = a;
  if (entry_) entry_->ParamsDirty = true;
}
void NavMeshAgent::SetRadius(float r) {
  radius_ = r;
  if (entry_) entry_->ParamsDirty = true;
}
void NavMeshAgent::SetHeight(float h) {
  height_ = h;
  if (entry_) entry_->ParamsDirty = true;
}
void NavMeshAgent::SetAvoidancePriority(int priority) {
  if (priority_ == priority) return;
  priority_ = priority;
  if (entry_) entry_->ParamsDirty = true;
}
void NavMeshAgent::SetAvoidanceQuality(ObstacleAvoidance q) {
  quality_ = q;
  if (entry_) entry_->ParamsDirty = true;
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (!entry_) {
    GetTransform()->SetPosition(position);
    return false;
  }
  return Nav().Warp(entry_, position);
}

Vector3 NavMeshAgent::Velocity() const { return entry_ && entry_->Index >= 0 ? entry_->Velocity : Vector3{}; }

float NavMeshAgent::RemainingDistance() const {
  if (entry_ && entry_->Index >= 0) return entry_->Remaining;
  return hasDestination_ ? Vector3::Distance(GetTransform()->Position(), destination_) : 0.0f;
}

bool NavMeshAgent::HasPath() const {
  if (!entry_ || entry_->Index < 0 || !entry_->Requested) return false;
  auto& nav = Nav();
  return nav.Crowd && nav.Crowd->getAgent(entry_->Index)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::PathPending() const {
  // Not placed yet: a stored destination counts as pending once a surface exists.
  if (!entry_ || entry_->Index < 0) return hasDestination_ && NavMesh::IsBuilt();
  if (entry_->TargetDirty) return true;
  auto& nav = Nav();
  if (!nav.Crowd || !entry_->Requested) return false;
  const unsigned char s = nav.Crowd->getAgent(entry_->Index)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::IsOnNavMesh() const { return entry_ && entry_->Index >= 0; }

}  // namespace engine
