#pragma once
// State shared by the Core module's own files. Not for use outside engine/Core.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Scene.h"

namespace engine {

class RoutineRunner {
 public:
  Ref<Component> Owner;
  std::vector<Routine::Handle> Stack;  // innermost last
  WaitState Wait;
  uint64_t Id = 0;
  bool Running = false;
  bool Stopped = false;
  bool Finished = false;

  // Resumes the innermost routine until the whole stack waits or ends.
  void Resume();
  void Stop();
  ~RoutineRunner();

 private:
  void DestroyFrames();
};

namespace detail {

// Frame times are floats summed into a double clock: a wait of 0.05 s at 0.01 s frames lands a
// few ulps short after five frames. Within this slack a game-time deadline counts as reached.
inline constexpr double kTimeSlack = 1e-5;

struct TimedDestroy {
  Ref<GameObject> Object;
  Ref<Component> Comp;
  double At = 0;
};

// The scene's lists of components, each in creation order: every component, those that have
// not started yet, and those with each per-frame method. A frame's pass walks only its list.
enum ComponentList : int { AllComponents, NotStarted, FixedUpdaters, Updaters, LateUpdaters, ComponentListCount };

struct SceneState {
  std::vector<Transform*> Roots;
  // Null where a component was removed (or, on NotStarted, has started). The end of the frame
  // closes the gaps of the list of every component, and of a pass's list once they are an
  // eighth of it: the passes step over nulls, and renumbering a long list every frame for a
  // few removals would touch every component.
  std::array<std::vector<Component*>, ComponentListCount> Lists;
  std::array<size_t, ComponentListCount> ListHoles{};
  std::vector<std::unique_ptr<RoutineRunner>> Routines;
  uint64_t NextRoutineId = 1;
  int BuildDepth = 0;
  std::vector<Ref<Component>> PendingCreation;
  std::vector<Ref<GameObject>> DestroyQueue;
  std::vector<Ref<Component>> ComponentDestroyQueue;
  std::vector<TimedDestroy> TimedDestroys;
  // The engine's systems by slot (their call order), then the outside ones.
  std::array<std::unique_ptr<EngineSystem>, static_cast<size_t>(SystemSlot::Count)> Owned;
  // Engine systems taken out of the frame's phases (Scene::RemoveSystem), by slot.
  std::array<bool, static_cast<size_t>(SystemSlot::Count)> OwnedOut{};
  std::vector<EngineSystem*> Outside;
  SceneState() = default;
  SceneState(const SceneState&) = delete;
  SceneState& operator=(const SceneState&) = delete;
  ~SceneState();
  std::function<void()> RenderHook;
  int64_t FixedStepCount = 0;
};

SceneState& State();

struct TimeState {
  float DeltaTime = 0;
  float UnscaledDeltaTime = 0;
  double Time = 0;
  double UnscaledTime = 0;
  double FixedTime = 0;
  double Realtime = 0;
  float TimeScale = 1;
  int64_t FrameCount = 0;
  double FixedAccumulator = 0;
  bool InFixedStep = false;
};

TimeState& TimeData();

}  // namespace detail

// The Core module's own operations on private object state.
struct CoreInternals {
  // Creation for a component whose object is active: Awake once, then OnEnable.
  static void RunCreation(Component* c);
  // The object became active in the hierarchy / stopped being.
  static void ActivateSubtree(GameObject* go);
  static void DeactivateSubtree(GameObject* go);
  // Systems forget the objects; their enabled components stop routines and get OnDisable.
  static void LeavePlay(const std::vector<GameObject*>& objs);
  static void StopRoutinesOf(const Component* c);
  static void CollectActive(GameObject* go, std::vector<Ref<Component>>& out);
  static void CollectActiveObjects(GameObject* go, std::vector<GameObject*>& out);
  static void RemoveObject(GameObject* go);
  static void RemoveComponent(Component* c);
  static void MarkDestroyed(GameObject* go);
  // A new component joins the lists it belongs on; a removed one leaves them.
  static void AddToLists(Component* c);
  static void MarkNull(Component* c);
  static void CloseGaps();
  static void EndOfFrame();
  static void StartPass();
  template <class F>
  static void ForEachRunning(int list, F&& f);
};

}  // namespace engine
