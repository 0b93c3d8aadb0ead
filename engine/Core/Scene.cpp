/*
 * Runs the scene one frame at a time: it advances the clocks, starts and updates components, steps
 * the systems, resumes routines and removes what was destroyed. Everything works on the single
 * SceneState behind State(). Component lists hold raw pointers, so a removed component's place is
 * blanked first and closed at the end of a frame, which lets passes walk by index while callbacks
 * add to the lists. Destroy only queues work for EndOfFrame, and creation callbacks inside a
 * BuildScope wait until the outermost scope closes.
 */
#include "engine/Core/Scene.h"

#include <algorithm>
#include <cassert>
#include <type_traits>
#include <utility>

#include "engine/Core/Application.h"
#include "engine/Core/Input.h"
#include "engine/Core/Layers.h"
#include "engine/Core/SceneInternal.h"
#include "engine/Core/Time.h"

namespace engine {

namespace detail {

SceneState& State() {
  static SceneState s;
  return s;
}

}  // namespace detail

using detail::State;
using detail::TimeData;

// The engine's systems in slot order, then the outside ones. Walked by position, so a system
// first used during a phase joins it if its slot comes later, else from the next phase on.
// The frame's phases skip an engine system taken out of the frame; notifications (objects
// leaving play, Reset) reach every system the scene has.
template <class F>
static void ForEachSystem(bool phase, F&& f) {
  auto& s = State();
  for (size_t i = 0; i < s.Owned.size(); ++i)
    if (EngineSystem* sys = s.Owned[i].get(); sys && !(phase && s.OwnedOut[i])) f(sys);
  // The size is read again on each turn, so an outside system added by f is still reached in this
  // walk.
  for (size_t i = 0; i < s.Outside.size(); ++i) f(s.Outside[i]);
}

template <class F>
static void ForEachSystemInFrame(F&& f) {
  ForEachSystem(true, std::forward<F>(f));
}

template <class F>
static void ForEachSystemToNotify(F&& f) {
  ForEachSystem(false, std::forward<F>(f));
}

// The slot of an engine system, or -1 for one from outside.
static int OwnedSlot(const EngineSystem* system) {
  auto& s = State();
  for (size_t i = 0; i < s.Owned.size(); ++i)
    if (system && s.Owned[i].get() == system) return static_cast<int>(i);
  return -1;
}


// Awake runs once in a component's life, while OnEnable runs again after each OnDisable, which
// clears enableCalled_. Both flags are set before their callback, so a nested call cannot repeat
// it.
void CoreInternals::RunCreation(Component* c) {
  Ref<Component> ref(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have led to the component's removal.
  if (!ref) return;
  if (c->enabled_ && !c->enableCalled_ && c->owner_->ActiveInHierarchy()) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
}

// Every component in the active part of the subtree, parents before children.
void CoreInternals::CollectActive(GameObject* go, std::vector<Ref<Component>>& out) {
  if (!go->ActiveSelf()) return;
  for (auto& c : go->Components()) out.emplace_back(c.get());
  for (Transform* ch : go->GetTransform()->Children()) CollectActive(ch->GetGameObject(), out);
}

void CoreInternals::CollectActiveObjects(GameObject* go, std::vector<GameObject*>& out) {
  if (!go->ActiveSelf()) return;
  out.push_back(go);
  for (Transform* ch : go->GetTransform()->Children()) CollectActiveObjects(ch->GetGameObject(), out);
}

// Works from a snapshot of handles, since each callback may change the tree. Inside a build scope
// the components are only queued, and the scope's destructor creates them.
void CoreInternals::ActivateSubtree(GameObject* go) {
  std::vector<Ref<Component>> comps;
  CollectActive(go, comps);
  auto& s = State();
  for (auto& c : comps) {
    if (!c) continue;
    // CollectActive looks at each object's own flag, so the whole parent chain is checked here, at
    // the moment of creation; an earlier callback may have switched it off.
    if (s.BuildDepth > 0)
      s.PendingCreation.push_back(c);
    else if (c->GetGameObject()->ActiveInHierarchy())
      RunCreation(c.Get());
  }
}

// Leaving play: every engine system forgets the objects, then each enabled component has
// its routines stopped and hears OnDisable. Shared by deactivation and removal.
void CoreInternals::LeavePlay(const std::vector<GameObject*>& objs) {
  std::vector<Ref<Component>> comps;
  for (GameObject* o : objs)
    for (auto& c : o->Components()) comps.emplace_back(c.get());
  ForEachSystemToNotify([&](EngineSystem* sys) {
    for (GameObject* o : objs) sys->ObjectDeactivated(o);
  });
  for (auto& c : comps) {
    if (!c) continue;
    StopRoutinesOf(c.Get());
    // Only a component that heard OnEnable hears OnDisable. Clearing the flag first keeps a nested
    // deactivation from calling it twice.
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
}

void CoreInternals::DeactivateSubtree(GameObject* go) {
  // Called once the subtree is already inactive; walk it as if it were still active.
  std::vector<GameObject*> objs{go};
  // The top object is listed by hand because the collector turns back at an object whose own flag
  // is off. Children that were switched off themselves are skipped, as they had already left play.
  for (Transform* ch : go->GetTransform()->Children()) CollectActiveObjects(ch->GetGameObject(), objs);
  LeavePlay(objs);
}

void CoreInternals::StopRoutinesOf(const Component* c) {
  if (!c->hadRoutines_) return;
  // Stop leaves the runner in the list, so this loop stays valid; EndOfFrame erases finished
  // runners.
  for (auto& r : State().Routines)
    if (!r->Finished && r->Owner.Get() == c) r->Stop();
}


// Whether a component belongs on a list; NotStarted is left in the Start pass.
static bool Belongs(const Component* c, int list, uint8_t phases) {
  switch (list) {
    case detail::FixedUpdaters:
      return (phases & kPhaseFixedUpdate) != 0;
    case detail::Updaters:
      return (phases & kPhaseUpdate) != 0;
    case detail::LateUpdaters:
      return (phases & kPhaseLateUpdate) != 0;
    default:
      return list != detail::NotStarted || !c->HasStarted();
  }
}

void CoreInternals::AddToLists(Component* c) {
  // Each component stores one index per list, so a new list needs a larger listIndex_.
  static_assert(std::extent_v<decltype(Component::listIndex_)> == detail::ComponentListCount);
  auto& s = State();
  for (int l = 0; l < detail::ComponentListCount; ++l) {
    if (!Belongs(c, l, c->phases_)) continue;
    auto& list = s.Lists[static_cast<size_t>(l)];
    // The remembered place lets MarkNull find the component without a search.
    c->listIndex_[l] = static_cast<uint32_t>(list.size());
    list.push_back(c);
  }
}

void CoreInternals::MarkNull(Component* c) {
  auto& s = State();
  for (int l = 0; l < detail::ComponentListCount; ++l) {
    auto& list = s.Lists[static_cast<size_t>(l)];
    const uint32_t i = c->listIndex_[l];
    // The stored index may be stale or belong to a list the component is not on, so the entry
    // itself must match before it is blanked.
    if (i < list.size() && list[i] == c) {
      list[i] = nullptr;
      s.ListHoles[static_cast<size_t>(l)] += 1;
    }
  }
}

// Drops the removed components' places, keeping the order, and renumbers the rest.
void CoreInternals::CloseGaps() {
  auto& s = State();
  for (int l = 0; l < detail::ComponentListCount; ++l) {
    const size_t holes = s.ListHoles[static_cast<size_t>(l)];
    auto& list = s.Lists[static_cast<size_t>(l)];
    // Compacting waits until at least one place in eight is empty: with 80 places, 9 gaps stay (72
    // < 80) and 10 are closed. The list of all components is closed whenever it has a gap, because
    // Scene::AllComponents hands it out directly.
    if (holes == 0 || (l != detail::AllComponents && holes * 8 < list.size())) continue;
    // Only the places from the first gap on move.
    const auto first = std::find(list.begin(), list.end(), nullptr);
    const size_t from = static_cast<size_t>(first - list.begin());
    list.erase(std::remove(first, list.end(), nullptr), list.end());
    for (size_t i = from; i < list.size(); ++i) list[i]->listIndex_[l] = static_cast<uint32_t>(i);
    s.ListHoles[static_cast<size_t>(l)] = 0;
  }
}

// Takes inactive objects as well, unlike CollectActiveObjects, because removal must reach the
// whole subtree.
static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* ch : go->GetTransform()->Children()) CollectSubtree(ch->GetGameObject(), out);
}

// Really removes an object and its subtree: OnDisable, OnDestroy, routines stopped,
// every handle to it reads as missing afterwards.
void CoreInternals::RemoveObject(GameObject* go) {
  // An inactive object went through LeavePlay when it was deactivated.
  if (go->ActiveInHierarchy()) {
    std::vector<GameObject*> objs;
    CollectActiveObjects(go, objs);
    LeavePlay(objs);
  }
  std::vector<GameObject*> all;
  CollectSubtree(go, all);
  std::vector<Ref<Component>> comps;
  for (GameObject* o : all)
    for (auto& c : o->Components()) comps.emplace_back(c.get());
  for (auto& c : comps) {
    if (!c) continue;
    // OnDisable may have started new routines since LeavePlay stopped the old ones.
    StopRoutinesOf(c.Get());
    // A component that never had Awake gets no OnDestroy, and the flag keeps the call to one.
    if (c->awoken_ && !c->destroyPending_) {
      c->destroyPending_ = true;
      c->OnDestroy();
    }
  }
  // OnDestroy may have reparented or destroyed things; collect again what is still there.
  all.clear();
  CollectSubtree(go, all);
  for (GameObject* o : all)
    for (auto& c : o->Components()) {
      StopRoutinesOf(c.get());
      // The lists do not own components, so their places must be blanked before the delete below
      // frees them.
      MarkNull(c.get());
    }
  go->GetTransform()->DetachFromParent();
  go->RefreshActiveInHierarchy();
  delete go;
}

// Each callback may itself remove the component, so the handle is tested after every one before c
// is touched again. Routines are stopped a second time because the callbacks may have started
// some.
void CoreInternals::RemoveComponent(Component* c) {
  GameObject* go = c->GetGameObject();
  Ref<Component> ref(c);
  StopRoutinesOf(c);
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (!ref) return;
  if (c->awoken_) c->OnDestroy();
  if (!ref) return;
  StopRoutinesOf(c);
  MarkNull(c);
  auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(go->Components());
  // The object owns its components through this list, so erasing the entry is what deletes c.
  list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
}

// Order matters here: delayed destroys that are due join the queues, the queues are drained, and
// only then are list gaps closed and finished runners dropped.
void CoreInternals::EndOfFrame() {
  auto& s = State();
  const double now = Time::TimeSinceStart();
  if (!s.TimedDestroys.empty()) {
    std::vector<detail::TimedDestroy> due, keep;
    // The slack counts a deadline a hair after now as due, so rounding does not cost an extra
    // frame.
    for (auto& t : s.TimedDestroys) (t.At <= now + detail::kTimeSlack ? due : keep).push_back(std::move(t));
    s.TimedDestroys = std::move(keep);
    for (auto& t : due) {
      if (t.Object) Destroy(t.Object.Get());
      if (t.Comp) Destroy(t.Comp.Get());
    }
  }
  // Removal callbacks may destroy more; keep going until nothing is marked.
  for (int guard = 0; guard < 64 && (!s.DestroyQueue.empty() || !s.ComponentDestroyQueue.empty()); ++guard) {
    // The queue is moved out before the walk, so whatever the callbacks destroy lands in a fresh
    // queue for the next round. After 64 rounds the rest waits for the next call.
    auto comps = std::move(s.ComponentDestroyQueue);
    s.ComponentDestroyQueue.clear();
    for (auto& c : comps)
      if (c) RemoveComponent(c.Get());
    auto objs = std::move(s.DestroyQueue);
    s.DestroyQueue.clear();
    for (auto& o : objs)
      if (o) RemoveObject(o.Get());
  }
  CloseGaps();
  auto& r = s.Routines;
  // A runner that is still executing stays, since Resume writes to it after the routine returns
  // control.
  r.erase(std::remove_if(r.begin(), r.end(), [](auto& p) { return p->Finished && !p->Running; }), r.end());
}

// Every wait handled here needs a later frame than the one it began in, so even WaitForSeconds(0)
// begun in frame 10 resumes in frame 11 at the earliest. Testing the frame first also means a
// condition is not called in the frame that set it.
static bool RoutineReady(const RoutineRunner& r) {
  const WaitState& w = r.Wait;
  const int64_t frame = Time::FrameCount();
  switch (w.Kind) {
    case WaitKind::None:
      return false;
    case WaitKind::NextFrame:
      return frame > w.Frame;
    case WaitKind::GameSeconds:
      return frame > w.Frame && Time::TimeSinceStart() >= w.Until - detail::kTimeSlack;
    case WaitKind::RealSeconds:
      return frame > w.Frame && Time::RealtimeSinceStartup() >= w.Until - detail::kTimeSlack;
    case WaitKind::Condition:
      // An empty condition counts as met, and so does a missing operation below, so neither can
      // hang a routine.
      return frame > w.Frame && (!w.Condition || w.Condition());
    case WaitKind::Operation:
      return frame > w.Frame && (!w.Operation || w.Operation->IsDone());
    case WaitKind::FixedStep:
      // Fixed-step waits are judged in ResumeRoutines, against the step counter.
      return false;
  }
  return false;
}

static void ResumeRoutines(bool fixedStep) {
  auto& s = State();
  // Routines started during the pass are appended beyond n and wait for a later pass.
  const size_t n = s.Routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRunner* r = s.Routines[i].get();
    if (r->Finished || r->Stopped || r->Running) continue;
    // The owner is gone, so the frames are destroyed rather than resumed.
    if (!r->Owner) {
      r->Stop();
      continue;
    }
    bool ready = fixedStep ? (r->Wait.Kind == WaitKind::FixedStep && s.FixedStepCount > r->Wait.Frame)
                           : RoutineReady(*r);
    if (ready) r->Resume();
  }
}

// The started, enabled and active components of one list, as it stood when the pass began.
template <class F>
void CoreInternals::ForEachRunning(int list, F&& f) {
  auto& comps = State().Lists[static_cast<size_t>(list)];
  // Indexes are used because f may create components and grow the vector, which would invalidate
  // iterators.
  const size_t n = comps.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = comps[i];
    if (c && c->HasStarted() && c->IsActiveAndEnabled()) f(c);
  }
}

// Start for each component that has been created, is enabled and active and has not started,
// as the list stood when the pass began; the started leave the list (their places closed at
// the end of a frame).
void CoreInternals::StartPass() {
  auto& s = State();
  auto& comps = s.Lists[detail::NotStarted];
  const size_t n = comps.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = comps[i];
    // Components that are disabled or inactive stay on the list and are tried again every frame.
    if (c && !c->started_ && c->awoken_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      // The place is given up before Start runs, so the component is off the list whatever Start
      // does.
      comps[i] = nullptr;
      s.ListHoles[detail::NotStarted] += 1;
      c->Start();
    }
  }
}

void CoreInternals::MarkDestroyed(GameObject* go) {
  // The flag keeps an object from being queued twice; it stays alive until EndOfFrame.
  if (go->destroyPending_) return;
  go->destroyPending_ = true;
  State().DestroyQueue.emplace_back(go);
}

void Destroy(GameObject* go, float delaySeconds) {
  if (!go) return;
  auto& s = State();
  // A delay of zero or less queues the object for the end of this frame. Longer delays are
  // measured in game time.
  if (delaySeconds > 0.0f) {
    s.TimedDestroys.push_back({Ref<GameObject>(go), {}, Time::TimeSinceStart() + delaySeconds});
    return;
  }
  CoreInternals::MarkDestroyed(go);
}

void Destroy(Component* c, float delaySeconds) {
  if (!c) return;
  auto& s = State();
  if (delaySeconds > 0.0f) {
    s.TimedDestroys.push_back({{}, Ref<Component>(c), Time::TimeSinceStart() + delaySeconds});
    return;
  }
  // The same component may be queued twice; after the first removal the second handle reads as
  // missing and is skipped.
  s.ComponentDestroyQueue.emplace_back(c);
}

// Advances everything by one frame. The order is a contract: Start comes before any update,
// routines resume after Update so their conditions see its results, and removal comes last so that
// objects destroyed during the frame last through rendering.
void Scene::RunFrame(float unscaledDelta) {
  auto& s = State();
  auto& t = TimeData();
  if (unscaledDelta < 0) unscaledDelta = 0;
  t.FrameCount += 1;
  t.UnscaledDeltaTime = unscaledDelta;
  t.UnscaledTime += unscaledDelta;
  t.Realtime += unscaledDelta;
  // Only game time is clamped and scaled. With a maximum of 0.1 and a scale of 0.5, a 0.4 second
  // hitch moves game time by 0.05 and real time by 0.4.
  const float clamped = std::min(unscaledDelta, Time::MaximumDeltaTime());
  t.DeltaTime = clamped * t.TimeScale;
  t.Time += t.DeltaTime;

  // 1. Start.
  CoreInternals::StartPass();

  // 2. Fixed steps.
  t.FixedAccumulator += t.DeltaTime;
  const double fixedDt = Time::FixedDeltaTime();
  // Runs as many whole steps as fit and carries the rest over: with a step of 0.02, a delta of
  // 0.05 gives two steps and leaves 0.01. The small tolerance keeps rounding from putting off a
  // step that is due.
  while (t.FixedAccumulator >= fixedDt - 1e-7) {
    t.FixedAccumulator -= fixedDt;
    t.FixedTime += fixedDt;
    t.InFixedStep = true;
    CoreInternals::ForEachRunning(detail::FixedUpdaters, [](Component* c) { c->FixedUpdate(); });
    ForEachSystemInFrame([&](EngineSystem* sys) { sys->FixedStep(static_cast<float>(fixedDt)); });
    t.InFixedStep = false;
    // Counted before routines resume: a wait begun in FixedUpdate at count 5 sees 6 and resumes
    // after this step, while one begun during the resume pass stores 6 and waits for the next.
    s.FixedStepCount += 1;
    ResumeRoutines(true);
  }

  // 3. Input.
  Input::BeginFrame();
  ForEachSystemInFrame([](EngineSystem* sys) { sys->Input(); });

  // 4. Update, routines, tweens.
  ForEachSystemInFrame([&](EngineSystem* sys) { sys->PreUpdate(t.DeltaTime); });
  CoreInternals::ForEachRunning(detail::Updaters, [](Component* c) { c->Update(); });
  ResumeRoutines(false);
  ForEachSystemInFrame([&](EngineSystem* sys) { sys->PostUpdate(t.DeltaTime); });

  // 5. LateUpdate.
  CoreInternals::ForEachRunning(detail::LateUpdaters, [](Component* c) { c->LateUpdate(); });
  ForEachSystemInFrame([&](EngineSystem* sys) { sys->PostLateUpdate(t.DeltaTime); });

  // 6. Rendering.
  if (s.RenderHook) s.RenderHook();

  // 7. End of frame.
  CoreInternals::EndOfFrame();
}

// Empties the scene and restores the shared state. Engine systems are reset, not destroyed;
// DestroySystems does that.
void Scene::Reset() {
  auto& s = State();
  // Tear the scene down as a real removal would, so components clean up after themselves.
  for (int guard = 0; guard < 8 && !s.Roots.empty(); ++guard) {
    // OnDestroy may create new roots, hence the repeated rounds, each working on a copy of the
    // list.
    auto roots = s.Roots;
    for (Transform* r : roots) Destroy(r->GetGameObject());
    CoreInternals::EndOfFrame();
  }
  // Whatever still remains after eight rounds is deleted directly, without the removal callbacks.
  for (Transform* r : std::vector<Transform*>(s.Roots)) {
    r->DetachFromParent();
    delete r->GetGameObject();
  }
  s.Roots.clear();
  for (auto& list : s.Lists) list.clear();
  s.ListHoles = {};
  s.Routines.clear();
  s.PendingCreation.clear();
  s.DestroyQueue.clear();
  s.ComponentDestroyQueue.clear();
  s.TimedDestroys.clear();
  s.BuildDepth = 0;
  s.FixedStepCount = 0;
  s.RenderHook = nullptr;
  // Systems are reset once the objects are gone, so the teardown above can still notify them.
  ForEachSystemToNotify([](EngineSystem* sys) { sys->Reset(); });
  Time::Reset();
  Input::Reset();
  Layers::Reset();
  Application::Reset();
}

detail::SceneState::~SceneState() {
  Outside.clear();
  // Systems go in reverse slot order. The test precedes the decrement, so the unsigned index stops
  // after 0 instead of wrapping.
  for (size_t i = Owned.size(); i-- > 0;) Owned[i].reset();
}

EngineSystem& Scene::UseSystem(SystemSlot slot, std::unique_ptr<EngineSystem> (*create)()) {
  auto& s = State();
  auto& owned = s.Owned[static_cast<size_t>(slot)];
  // The factory runs on first use only; later calls return the same system until DestroySystems
  // empties the slot.
  if (!owned) owned = create();
  return *owned;
}

EngineSystem* Scene::FindSystem(SystemSlot slot) { return State().Owned[static_cast<size_t>(slot)].get(); }

void Scene::DestroySystems() {
  auto& s = State();
  for (size_t i = s.Owned.size(); i-- > 0;) {
    // Moved out first, so the slot already reads as empty while the system's destructor runs.
    std::unique_ptr<EngineSystem> gone = std::move(s.Owned[i]);
    // A system created in this slot later starts out taking part in the frame.
    s.OwnedOut[i] = false;
    gone.reset();
  }
}

void Scene::AddSystem(EngineSystem* system) {
  assert(system && "adding no system");
  if (!system) return;
  auto& s = State();
  // An engine system is already walked through its slot, so adding it just puts it back into the
  // frame; a second entry among the outside ones would run it twice.
  if (const int slot = OwnedSlot(system); slot >= 0) {
    s.OwnedOut[static_cast<size_t>(slot)] = false;
    return;
  }
  if (std::find(s.Outside.begin(), s.Outside.end(), system) == s.Outside.end()) s.Outside.push_back(system);
}

void Scene::RemoveSystem(EngineSystem* system) {
  auto& s = State();
  if (const int slot = OwnedSlot(system); slot >= 0) {
    // The scene keeps owning the system, which still hears notifications but no frame phases.
    s.OwnedOut[static_cast<size_t>(slot)] = true;
    return;
  }
  s.Outside.erase(std::remove(s.Outside.begin(), s.Outside.end(), system), s.Outside.end());
}

void Scene::SetRenderHook(std::function<void()> hook) { State().RenderHook = std::move(hook); }

const std::vector<Transform*>& Scene::Roots() { return State().Roots; }
const std::vector<Component*>& Scene::AllComponents() { return State().Lists[detail::AllComponents]; }

// Searches depth first with a parent before its children, so the first match in tree order wins;
// inactive objects are found too.
static GameObject* FindIn(Transform* t, std::string_view name) {
  if (t->GetGameObject()->Name == name) return t->GetGameObject();
  for (Transform* c : t->Children())
    if (GameObject* g = FindIn(c, name)) return g;
  return nullptr;
}

GameObject* Scene::FindObject(std::string_view name) {
  for (Transform* r : State().Roots)
    if (GameObject* g = FindIn(r, name)) return g;
  return nullptr;
}

Scene::BuildScope::BuildScope() { State().BuildDepth += 1; }

Scene::BuildScope::~BuildScope() {
  auto& s = State();
  // Only the outermost scope runs creation, so nested builds wait for the whole tree.
  if (--s.BuildDepth > 0) return;
  // Creation may build more (an Awake that instantiates); drain until quiet.
  while (!s.PendingCreation.empty()) {
    // The depth is 0 here, so an Awake that instantiates opens and drains a scope of its own
    // before its Instantiate call returns. Moving the batch out keeps that inner drain away from
    // the list being walked.
    auto pending = std::move(s.PendingCreation);
    s.PendingCreation.clear();
    for (auto& c : pending)
      if (c && c->GetGameObject()->ActiveInHierarchy()) CoreInternals::RunCreation(c.Get());
  }
}

}  // namespace engine
