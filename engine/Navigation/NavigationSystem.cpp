/*
 * Turns triangles into one Detour mesh and moves the agents over it through a shared crowd.
 * BuildFromTriangles fills Mesh, Query and Crowd; Clear empties them, and without a Crowd, Update
 * only frees dead entries. Otherwise Update runs up to two Ticks and then WriteTransform blends
 * Prev and Cur for the frame. A Tick calls PrepareAgent for the live agents, steps the crowd once,
 * then calls AfterTick. An AgentEntry ties a component to its crowd slot: Index below zero means
 * unplaced, and its dirty flags carry changes into the next PrepareAgent.
 */
#include "engine/Navigation/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"
#include "engine/Navigation/detail/NavImpl.h"

namespace engine {

using detail::AgentEntry;

namespace {

// A destination that moved less than this since the last plan slides the path's end.
constexpr float kReplanDistance = 1.0f;
// Even a slowly moving destination is planned afresh this often.
constexpr float kReplanSeconds = 1.0f;
// A transform moved this far by someone else re-places the agent instead of sliding it.
constexpr float kReplaceDistance = 3.0f;
// Horizontal change below this is write-back rounding, not a push.
constexpr float kMovedEpsilon = 1e-3f;
// How far below or above an agent the surface is looked for.
constexpr float kPlaceHalfHeight = 4.0f;

void ToDt(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vector3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }
// Ignores height, so following a slope or changing the base offset does not look like a push.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// One deleter with an overload per Recast type, so each early return in the build frees what was
// allocated up to there.
struct RcFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

// Obstacle avoidance quality levels, from cheapest to best.
void SetAvoidanceLevels(dtCrowd* crowd) {
  dtObstacleAvoidanceParams p;
  // Starts from the crowd's own settings, so fields not set below keep Detour's values.
  std::memcpy(&p, crowd->getObstacleAvoidanceParams(0), sizeof(p));
  // Row i serves quality i + 1, because None has no row: Low uses row 0 and High row 3, matching
  // the subtraction in PushParams.
  const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    p.velBias = 0.5f;
    p.adaptiveDivs = levels[i][0];
    p.adaptiveRings = levels[i][1];
    p.adaptiveDepth = levels[i][2];
    crowd->setObstacleAvoidanceParams(i, &p);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// NavigationSystem

NavigationSystem& NavigationSystem::Instance() {
  // The constructor is private, so the lambda uses new here instead of make_unique. The cast
  // relies on this slot holding nothing but a NavigationSystem.
  return static_cast<NavigationSystem&>(Scene::UseSystem(
      SystemSlot::Navigation, [] { return std::unique_ptr<EngineSystem>(new NavigationSystem()); }));
}

NavigationSystem* NavigationSystem::IfCreated() {
  return static_cast<NavigationSystem*>(Scene::FindSystem(SystemSlot::Navigation));
}

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::PostUpdate(float dt) { impl_->Update(dt); }

void NavigationSystem::ObjectDeactivated(GameObject* go) {
  // RemoveAgent ignores an agent without an entry, so it does no harm if OnDisable runs for the
  // same agent too.
  for (auto& c : go->Components())
    if (auto* a = dynamic_cast<NavMeshAgent*>(c.get())) impl_->RemoveAgent(a);
}

void NavigationSystem::Reset() { impl_->ResetAll(); }

// ---------------------------------------------------------------------------------------
// Impl: the surface

bool NavigationSystem::Impl::BuildFromTriangles(const std::vector<float>& verts, const std::vector<int>& tris,
                                                const NavMeshBuildSettings& s) {
  // The old surface goes first, so a failed build leaves no surface at all, not the previous one.
  Clear();
  Settings = s;
  const int nverts = static_cast<int>(verts.size() / 3);
  const int ntris = static_cast<int>(tris.size() / 3);
  if (nverts < 3 || ntris < 1) {
    Log::Error("NavMesh: no geometry to build a walkable surface from");
    return false;
  }
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.CellSize;
  cfg.ch = s.CellHeight;
  cfg.walkableSlopeAngle = s.MaxSlopeDegrees;
  // Recast wants whole cells. Height and radius round up and climb rounds down, so rounding never
  // lets an agent through where it does not fit. With the defaults, height 2.0 / 0.2 gives 10
  // cells, climb 0.4 / 0.2 gives 2, and radius 0.5 / 0.3 = 1.67 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region sizes are in cells: with 0.3 cells, 64 cells cover 5.76 square units. Smaller isolated
  // patches are dropped.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    Log::Error("NavMesh: could not allocate the height field");
    return false;
  }
  // Zero means not walkable; the next call marks only triangles that are flat enough. Steep ones
  // are still rasterised, as obstacles.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb)) {
    Log::Error("NavMesh: rasterising the stage failed");
    return false;
  }
  // The filters work on the solid spans, so they must run before the compact field is built from
  // them. The first lets agents step over low obstacles, the second removes ledges with too deep a
  // drop, the third removes spots without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  // The order in this chain matters: erosion shrinks the walkable area by the agent radius, and
  // the distance field and regions must be computed from the shrunken area. The first failing call
  // skips the rest.
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Log::Error("NavMesh: building walkable regions failed");
    return false;
  }
  RcPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    Log::Error("NavMesh: tracing region contours failed");
    return false;
  }
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    Log::Error("NavMesh: building polygons failed");
    return false;
  }
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    Log::Error("NavMesh: building surface heights failed");
    return false;
  }
  if (pmesh->npolys == 0) {
    Log::Error("NavMesh: the stage has no walkable surface");
    return false;
  }
  // Detour's filter accepts a polygon only if it shares a flag bit with the include flags.
  // Walkable ones get 1, which matches Filter below; a polygon with 0 can never be used.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // World units here, unlike the cell counts in cfg.
  params.walkableHeight = s.AgentHeight;
  params.walkableRadius = s.AgentRadius;
  params.walkableClimb = s.AgentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Log::Error("NavMesh: the surface is too large for one tile");
    return false;
  }
  Mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA a loaded mesh owns the buffer and frees it with the tile. When loading
  // fails, the buffer is still ours to free.
  if (!Mesh || dtStatusFailed(Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Mesh.reset();
    Log::Error("NavMesh: could not load the surface");
    return false;
  }
  Query.reset(dtAllocNavMeshQuery());
  Crowd.reset(dtAllocCrowd());
  // 4096 is the number of search nodes available to Query. Query and Crowd both refer to Mesh,
  // which has to exist first.
  if (!Query || dtStatusFailed(Query->init(Mesh.get(), 4096)) || !Crowd ||
      !Crowd->init(s.MaxAgents, s.MaxAgentRadius, Mesh.get())) {
    Clear();
    Log::Error("NavMesh: could not set up path queries");
    return false;
  }
  SetAvoidanceLevels(Crowd.get());
  Filter.setIncludeFlags(1);
  Filter.setExcludeFlags(0);
  // Agents on the old surface (if any) are placed again on this one.
  for (auto& e : Agents) {
    e->Index = -1;
    e->ParamsDirty = true;
    // Reads Requested before the next line clears it, so an agent that was walking asks for its
    // path again on the new surface.
    e->TargetDirty = e->Requested || e->TargetDirty;
    e->Requested = false;
  }
  return true;
}

void NavigationSystem::Impl::Clear() {
  // Slot numbers mean nothing without their crowd, so all agents become unplaced.
  for (auto& e : Agents) e->Index = -1;
  // Crowd and Query hold pointers to Mesh and go before it.
  Crowd.reset();
  Query.reset();
  Mesh.reset();
}

void NavigationSystem::Impl::ResetAll() {
  for (auto& e : Agents)
    if (!e->Dead) e->Comp->entry_ = nullptr;
  Agents.clear();
  DeadAgents.clear();
  Clear();
  Accumulator = 0;
  StepSeconds = 1.0f / 30.0f;
}

bool NavigationSystem::Impl::Nearest(Vector3 p, Vector3 halfExtents, dtPolyRef* ref, Vector3* nearest) const {
  if (!Query) return false;
  float pos[3], ext[3], out[3];
  ToDt(p, pos);
  ToDt(halfExtents, ext);
  dtPolyRef r = 0;
  // Detour reports success even when the box holds no polygon; a zero reference tells that case
  // apart.
  if (dtStatusFailed(Query->findNearestPoly(pos, ext, &Filter, &r, out)) || !r) return false;
  if (ref) *ref = r;
  if (nearest) *nearest = FromDt(out);
  return true;
}

// ---------------------------------------------------------------------------------------
// Impl: agents

void NavigationSystem::Impl::AddAgent(NavMeshAgent* a) {
  // A second call keeps the existing entry, so an agent never has two.
  if (a->entry_) return;
  auto e = std::make_unique<AgentEntry>();
  e->Comp = a;
  // Slot is the entry's index in Agents, taken before the push; FreeDead relies on it.
  e->Slot = Agents.size();
  e->TargetDirty = a->hasDestination_;
  // Makes the first step read stopped_, which may have been set while there was no entry.
  e->StopDirty = true;
  a->entry_ = e.get();
  Agents.push_back(std::move(e));
}

void NavigationSystem::Impl::RemoveAgent(NavMeshAgent* a) {
  AgentEntry* e = a->entry_;
  if (!e) return;
  a->entry_ = nullptr;
  if (Crowd && e->Index >= 0) Crowd->removeAgent(e->Index);
  e->Index = -1;
  // The crowd slot is released now, but the entry stays in Agents until FreeDead. Loops over
  // Agents therefore keep their positions when an agent is removed midway. Comp must not be used
  // from here on.
  e->Dead = true;
  DeadAgents.push_back(e);
}

void NavigationSystem::Impl::FreeDead() {
  for (AgentEntry* e : DeadAgents) {
    const size_t i = e->Slot;
    // Swap and pop avoids shifting the array. With five entries and slot 1 dead, the entry at 4
    // moves to 1 and gets Slot 1. The moved one may be dead as well, so its Slot has to be right
    // for its own turn in this loop.
    if (i + 1 != Agents.size()) {
      std::swap(Agents[i], Agents.back());
      Agents[i]->Slot = i;
    }
    Agents.pop_back();
  }
  DeadAgents.clear();
}

void NavigationSystem::Impl::PushParams(AgentEntry* e) {
  NavMeshAgent* a = e->Comp;
  dtCrowdAgentParams p{};
  // The crowd was set up for radii up to MaxAgentRadius, so larger ones are cut to it. The ranges
  // below scale with the result: radius 0.5 looks 6 units around for neighbours and 15 ahead to
  // shorten its path.
  p.radius = std::min(std::max(a->radius_, 0.01f), Settings.MaxAgentRadius);
  p.height = std::max(a->height_, 0.01f);
  p.maxAcceleration = std::max(a->acceleration_, 0.0f);
  p.maxSpeed = std::max(a->speed_, 0.0f);
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  // Detour has no priorities: an agent that matters more is pushed aside less by the
  // others' separation. 0 keeps its line, 99 gives way the most.
  const int priority = std::clamp(a->priority_, 0, 99);
  // Maps 0 to 99 onto 0 to 2; the default 50 gives about 1.01.
  p.separationWeight = 2.0f * static_cast<float>(priority) / 99.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (a->quality_ != ObstacleAvoidance::None) {
    p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a->quality_) - 1);
  }
  p.queryFilterType = 0;
  // Lets crowd code get from an agent back to its entry.
  p.userData = e;
  Crowd->updateAgentParameters(e->Index, &p);
  e->ParamsDirty = false;
}

bool NavigationSystem::Impl::Place(AgentEntry* e, Vector3 position) {
  if (!Crowd) return false;
  Vector3 onMesh;
  const float r = std::max(e->Comp->radius_, 0.5f);
  // Looks before the old slot is given up, so a failed search leaves a placed agent as it was.
  // Radius 0.5 searches 1 unit to each side, radius 2 searches 4.
  if (!Nearest(position, {r * 2, kPlaceHalfHeight, r * 2}, nullptr, &onMesh)) return false;
  if (e->Index >= 0) Crowd->removeAgent(e->Index);
  dtCrowdAgentParams p{};
  p.radius = 0.5f;
  p.height = 2.0f;
  float pos[3];
  ToDt(onMesh, pos);
  e->Index = Crowd->addAgent(pos, &p);
  // Index stays below zero, so PrepareAgent tries again at the next step.
  if (e->Index < 0) {
    Log::Error("NavMesh: the crowd is full; an agent stays where it is");
    return false;
  }
  PushParams(e);
  // Equal ends keep WriteTransform from gliding between the old place and the new one.
  e->Prev = e->Cur = onMesh;
  e->Velocity = {};
  // The crowd forgot its request with the old slot.
  e->Requested = false;
  e->TargetDirty = e->Comp->hasDestination_;
  e->StopDirty = true;
  return true;
}

void NavigationSystem::Impl::PushTarget(AgentEntry* e) {
  NavMeshAgent* a = e->Comp;
  // Needs a placed agent; PrepareAgent returns early when there is none.
  const dtCrowdAgent* ag = Crowd->getAgent(e->Index);
  if (e->StopDirty) {
    e->StopDirty = false;
    if (a->stopped_) {
      // Halt at once: a stopped agent hands its transform to physics and game code.
      const float zero[3] = {0, 0, 0};
      Crowd->requestMoveVelocity(e->Index, zero);
      dtCrowdAgent* edit = Crowd->getEditableAgent(e->Index);
      // Without clearing the velocities the agent would brake at its acceleration and coast on.
      dtVset(edit->vel, 0, 0, 0);
      dtVset(edit->dvel, 0, 0, 0);
      dtVset(edit->nvel, 0, 0, 0);
      e->Requested = false;
      e->TargetDirty = a->hasDestination_;
      return;
    }
    // Stopping dropped the request, so resuming has to ask for the path again.
    e->TargetDirty = a->hasDestination_;
  }
  // While stopped, TargetDirty stays set and the destination waits for the agent to resume.
  if (a->stopped_ || !e->TargetDirty) return;
  // Cleared before the search, so a destination with no surface nearby is not looked up at every
  // step.
  e->TargetDirty = false;
  const Vector3 dest = a->destination_;
  // LastRequested and SinceRequest change only on a full request. Small moves therefore add up: a
  // target moving 0.4 a step slides at 0.4 and 0.8 and is planned afresh at 1.2.
  if (e->Requested && ag->targetState == DT_CROWDAGENT_TARGET_VALID && !e->Arrived &&
      Vector3::Distance(dest, e->LastRequested) < kReplanDistance && e->SinceRequest < kReplanSeconds) {
    // A small move of a moving target: slide the end of the corridor along the surface.
    dtCrowdAgent* edit = Crowd->getEditableAgent(e->Index);
    float pos[3];
    ToDt(dest, pos);
    if (edit->corridor.moveTargetPosition(pos, Query.get(), &Filter)) {
      // The crowd keeps its own copy of the target. It must match the corridor's new end, and
      // AfterTick measures the remaining path to it.
      edit->targetRef = edit->corridor.getLastPoly();
      dtVcopy(edit->targetPos, edit->corridor.getTarget());
      return;
    }
  }
  dtPolyRef ref = 0;
  Vector3 onMesh;
  if (!Nearest(dest, {2, kPlaceHalfHeight, 2}, &ref, &onMesh)) {
    e->Requested = false;
    return;
  }
  float pos[3];
  ToDt(onMesh, pos);
  Crowd->requestMoveTarget(e->Index, ref, pos);
  e->Requested = true;
  e->Arrived = false;
  e->LastRequested = dest;
  e->SinceRequest = 0;
}

void NavigationSystem::Impl::PrepareAgent(AgentEntry* e) {
  NavMeshAgent* a = e->Comp;
  Transform* t = a->GetTransform();
  const Vector3 here = t->Position();
  if (e->Index < 0) {
    // The surface lies baseOffset_ below the transform: at height 3 with offset 1, the search
    // starts from 2.
    if (!Place(e, here - Vector3{0, a->baseOffset_, 0})) return;
    // Written is the last transform this system knows of; a difference from it at a later step
    // means someone else moved the object.
    e->Written = here;
  } else if (FlatDistance(here, e->Written) > kMovedEpsilon) {
    // Pushed by physics or moved by game code: carry on from where it stands.
    const Vector3 ground = here - Vector3{0, a->baseOffset_, 0};
    if (FlatDistance(here, e->Cur) > kReplaceDistance) {
      if (!Place(e, ground)) return;
    } else {
      dtCrowdAgent* ag = Crowd->getEditableAgent(e->Index);
      float pos[3];
      ToDt(ground, pos);
      // Slides along the surface and stops at its edges, so the agent can end up short of the
      // transform. The position is read back from the corridor for that reason.
      ag->corridor.movePosition(pos, Query.get(), &Filter);
      dtVcopy(ag->npos, ag->corridor.getPos());
      // The cached walls belong to the old position and must be collected again.
      ag->boundary.reset();
      e->Prev = e->Cur = FromDt(ag->npos);
      // The path now starts elsewhere, so PushTarget hands the destination over again, by sliding
      // or by planning.
      if (e->Requested) e->TargetDirty = true;
    }
    e->Written = here;
  }
  // A fresh Place has already pushed the parameters and cleared this flag.
  if (e->ParamsDirty) PushParams(e);
  PushTarget(e);
}

void NavigationSystem::Impl::AfterTick(AgentEntry* e) {
  const dtCrowdAgent* ag = Crowd->getAgent(e->Index);
  NavMeshAgent* a = e->Comp;
  e->Prev = e->Cur;
  e->Cur = FromDt(ag->npos);
  // A stopped agent reports zero even if the crowd still nudges it.
  e->Velocity = a->stopped_ ? Vector3{} : FromDt(ag->vel);
  if (!e->Requested) {
    e->Remaining = a->hasDestination_ ? Vector3::Distance(e->Cur, a->destination_) : 0.0f;
    return;
  }
  // Path length: along the corridor's next corners, then straight to the end.
  float rest = 0;
  Vector3 from = e->Cur;
  bool reachesEnd = false;
  for (int i = 0; i < ag->ncorners; ++i) {
    const Vector3 c = FromDt(&ag->cornerVerts[i * 3]);
    rest += Vector3::Distance(from, c);
    from = c;
    if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) reachesEnd = true;
  }
  // The crowd knows only the next few corners. On a straight line with corners at 3 and 7 and the
  // target at 12, the sum is 3 + 4 + 5 = 12.
  if (!reachesEnd) rest += Vector3::Distance(from, FromDt(ag->targetPos));
  // Until the path is valid the corners may not lead to this destination, so the straight distance
  // is used.
  e->Remaining = ag->targetState == DT_CROWDAGENT_TARGET_VALID ? rest : Vector3::Distance(e->Cur, a->destination_);
  // A stopping distance of 0.02 counts as 0.05. Arrived keeps the halt from being requested twice;
  // a new path request clears it.
  const bool closeEnough = ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                           rest <= std::max(a->stoppingDistance_, 0.05f) && !e->Arrived;
  if (closeEnough && a->stoppingDistance_ > 0) {
    // Stop short of the end; the destination and the path remain.
    const float zero[3] = {0, 0, 0};
    Crowd->requestMoveVelocity(e->Index, zero);
    e->Arrived = true;
    e->Requested = false;
  }
}

void NavigationSystem::Impl::WriteTransform(AgentEntry* e, float alpha, float dt) {
  NavMeshAgent* a = e->Comp;
  if (a->stopped_) return;
  // An agent at rest does not touch its transform. The second test notices a changed base offset,
  // which still has to be written.
  if (Vector3::Exactly(e->Prev, e->Cur) && Vector3::Exactly(e->Written - Vector3{0, a->baseOffset_, 0}, e->Cur)) return;
  Transform* t = a->GetTransform();
  // With Prev at 2, Cur at 3 and alpha 0.25, the object is drawn at 2.25.
  const Vector3 p = Vector3::LerpUnclamped(e->Prev, e->Cur, alpha) + Vector3{0, a->baseOffset_, 0};
  t->SetPosition(p);
  e->Written = p;
  if (a->updateRotation_) {
    // Without the vertical part, the object stays upright on slopes.
    const Vector3 flat{e->Velocity.x, 0, e->Velocity.z};
    // Below 0.1 units per second the direction is too unsteady to turn toward.
    if (flat.SqrMagnitude() > 0.01f) {
      const Quaternion want = Quaternion::LookRotation(flat);
      // Turning uses the frame's dt, not the step's: 120 degrees per second at 60 frames turns at
      // most 2 degrees a frame.
      t->SetRotation(Quaternion::RotateTowards(t->Rotation(), want, a->angularSpeed_ * dt));
    }
  }
}

void NavigationSystem::Impl::Tick(float dt) {
  for (size_t i = 0; i < Agents.size(); ++i) {
    AgentEntry* e = Agents[i].get();
    if (!e->Dead) PrepareAgent(e);
  }
  // Steps all agents together, so each must have its position and target before this line.
  Crowd->update(dt, nullptr);
  for (auto& e : Agents) {
    if (e->Dead || e->Index < 0) continue;
    // Counts step time, not frame time, toward kReplanSeconds.
    e->SinceRequest += dt;
    AfterTick(e.get());
  }
}

void NavigationSystem::Impl::Update(float dt) {
  // Must come before the loops below, while nothing is walking over Agents.
  FreeDead();
  // Returns before time is added, so a new surface or first agent does not start with a backlog.
  if (!Crowd || Agents.empty()) return;
  Accumulator += dt;
  // A long frame runs at most two steps; navigation does not try to catch up further.
  int steps = 0;
  while (Accumulator >= StepSeconds && steps < 2) {
    Accumulator -= StepSeconds;
    Tick(StepSeconds);
    ++steps;
  }
  // Drops whole missed steps but keeps the fraction. A frame of 0.12 s at 30 steps per second runs
  // two steps, leaves 0.053, and keeps 0.02, so alpha is 0.6 and stays below 1.
  if (Accumulator >= StepSeconds) Accumulator = std::fmod(Accumulator, StepSeconds);
  const float alpha = Accumulator / StepSeconds;
  for (auto& e : Agents)
    if (!e->Dead && e->Index >= 0) WriteTransform(e.get(), alpha, dt);
}

bool NavigationSystem::Impl::Warp(AgentEntry* e, Vector3 position) {
  NavMeshAgent* a = e->Comp;
  if (!Place(e, position)) return false;
  const Vector3 p = e->Cur + Vector3{0, a->baseOffset_, 0};
  a->GetTransform()->SetPosition(p);
  // Recorded as our own write, or the next step would take the jump for a push.
  e->Written = p;
  return true;
}

}  // namespace engine
