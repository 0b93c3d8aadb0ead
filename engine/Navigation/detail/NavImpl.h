#pragma once
// Private to engine/Navigation: the Recast/Detour side of NavigationSystem.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshBuildSettings.h"
#include "engine/Navigation/NavigationSystem.h"

namespace engine {
namespace detail {

struct AgentEntry {
  NavMeshAgent* Comp = nullptr;  // never read once Dead
  int Index = -1;                // crowd slot, -1 while not on the surface
  size_t Slot = 0;               // in Impl::Agents
  // Where the agent last put its transform (or found it, while stopped).
  Vector3 Written;
  // Surface positions after the previous and the latest crowd step (interpolated between).
  Vector3 Prev, Cur;
  Vector3 Velocity;
  Vector3 LastRequested;
  float SinceRequest = 0;
  float Remaining = 0;
  bool Requested = false;  // a destination has been handed to the crowd
  bool Arrived = false;
  bool ParamsDirty = true;
  bool TargetDirty = false;
  bool StopDirty = false;
  bool Dead = false;
};

struct DtNavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DtQueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct DtCrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

}  // namespace detail

struct NavigationSystem::Impl {
  bool BuildFromTriangles(const std::vector<float>& verts, const std::vector<int>& tris,
                          const NavMeshBuildSettings& settings);
  void Clear();
  void ResetAll();

  void AddAgent(NavMeshAgent* a);
  void RemoveAgent(NavMeshAgent* a);
  void Update(float dt);
  void Tick(float dt);
  void PrepareAgent(detail::AgentEntry* e);
  bool Place(detail::AgentEntry* e, Vector3 position);
  void PushParams(detail::AgentEntry* e);
  void PushTarget(detail::AgentEntry* e);
  void AfterTick(detail::AgentEntry* e);
  void WriteTransform(detail::AgentEntry* e, float alpha, float dt);
  bool Nearest(Vector3 p, Vector3 halfExtents, dtPolyRef* ref, Vector3* nearest) const;
  bool Warp(detail::AgentEntry* e, Vector3 position);
  void FreeDead();

  std::unique_ptr<dtNavMesh, detail::DtNavMeshDeleter> Mesh;
  std::unique_ptr<dtNavMeshQuery, detail::DtQueryDeleter> Query;
  std::unique_ptr<dtCrowd, detail::DtCrowdDeleter> Crowd;
  dtQueryFilter Filter;
  NavMeshBuildSettings Settings;
  std::vector<std::unique_ptr<detail::AgentEntry>> Agents;
  std::vector<detail::AgentEntry*> DeadAgents;
  float StepSeconds = 1.0f / 30.0f;
  float Accumulator = 0;
  bool Ticking = false;
};

}  // namespace engine
