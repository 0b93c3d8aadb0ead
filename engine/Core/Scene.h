#pragma once
// The scene: owner of every game object and the frame loop.
//
// A frame (RunFrame) runs these phases, numbered as in RunFrame; this is the one list of
// them (docs/CONVENTIONS.md points here). In each phase the engine's systems are called in
// SystemSlot order, then any outside system a host added.
//   1. Start for every created component that has not started.
//   2. Fixed steps of FixedDeltaTime (0.02 s) while the accumulated scaled time allows: every
//      FixedUpdate, then each system's FixedStep (physics: the Bullet step, then trigger and
//      collision callbacks), then routines waiting for the fixed step.
//   3. Input: keys and the joystick state begin the frame, then each system's Input (the UI
//      input delivers the pointer events queued since the last frame: down, up, click,
//      drags, enter/exit).
//   4. Each system's PreUpdate (resources complete asynchronous loads requested in earlier
//      frames, the main-thread queue runs work handed over from other threads, analytics
//      hands finished dependency checks to their continuations, the ad stand-in delivers its
//      events); every Update; routines resumed; each system's PostUpdate (navigation: crowd
//      step and agents' transforms, then tweens, then particles).
//   5. Every LateUpdate, then each system's PostLateUpdate (2D physics: UI area contacts and
//      their callbacks; audio: sources advanced on real time, finished ones stopped; UI
//      input: canvases laid out, button looks refreshed for the frame's drawing).
//   6. The render hook (reads the scene, never changes it).
//   7. End of frame: timed destroys that are due are marked; marked objects and components
//      are removed (OnDisable, OnDestroy, routines stopped, handles read as missing).
//
// Components run in creation order; each pass walks only the components whose type has its
// method (a component with no Update is never looked at by the Update pass).
//
// Structural changes made inside callbacks are legal. Components added while a pass runs
// join the following frame's passes; creation itself (Awake, OnEnable) runs at once unless a
// BuildScope is open.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// An engine module that takes part in the frame (physics, navigation, tweens, UI input).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void Input() {}
  virtual void PreUpdate(float /*dt*/) {}
  virtual void PostUpdate(float /*dt*/) {}
  virtual void PostLateUpdate(float /*dt*/) {}
  // An object is about to be removed or is leaving the active hierarchy.
  virtual void ObjectDeactivated(GameObject* /*go*/) {}
  // Scene::Reset: drop all state.
  virtual void Reset() {}
};

// The engine's own systems, in the one order in which the scene calls them within each phase
// of the frame, creates them (on first use) and destroys them (in reverse). A system's place
// never depends on which code touched it first, so one seed and one input give the same
// frames.
//
//   slot             phase(s) it takes part in
//   Physics          FixedStep (step, contact callbacks)
//   Navigation       PostUpdate (crowd, agents' transforms)
//   Physics2D        PostLateUpdate (UI area contacts)
//   Tween            PostUpdate
//   Particles        PostUpdate
//   Audio            PostLateUpdate (sources handed to the backend)
//   UIInput          Input (pointer events), PostLateUpdate (layout, button looks)
//   Resources        PreUpdate (asynchronous loads completed)
//   MainThreadQueue  PreUpdate (work handed over from other threads)
//   Analytics        PreUpdate (dependency check continuations)
//   Ads              PreUpdate (ad SDK events)
enum class SystemSlot : int {
  Physics,
  Navigation,
  Physics2D,
  Tween,
  Particles,
  Audio,
  UIInput,
  Resources,
  MainThreadQueue,
  Analytics,
  Ads,
  Count
};

void Destroy(GameObject* go, float delaySeconds = 0.0f);
void Destroy(Component* c, float delaySeconds = 0.0f);

class Scene {
 public:
  // Runs one frame of unscaledDelta real seconds.
  static void RunFrame(float unscaledDelta);
  // Removes every object and routine and resets time, systems and layers to a fresh start.
  static void Reset();

  // The engine system in `slot`, made by `create` on first use and owned by the scene.
  static EngineSystem& UseSystem(SystemSlot slot, std::unique_ptr<EngineSystem> (*create)());
  // The same for a system type that the scene may construct itself.
  template <class T>
  static T& UseSystem(SystemSlot slot) {
    return static_cast<T&>(UseSystem(slot, [] { return std::unique_ptr<EngineSystem>(new T()); }));
  }
  // The engine system in `slot`, or null before its first use and after DestroySystems.
  static EngineSystem* FindSystem(SystemSlot slot);
  // Destroys every engine system, last slot first (at exit, and in tests that want to start
  // from none). Call it with no objects left in the scene.
  static void DestroySystems();

  // Systems from outside the engine (a host, a benchmark): called after the engine's own, in
  // the order they were added; they stay across Reset and are owned by the caller.
  //
  // For one of the engine's own systems the two calls take it out of the frame and put it
  // back in its slot: while out, none of its phase methods (FixedStep, Input, PreUpdate,
  // PostUpdate, PostLateUpdate) runs, so a host can step it itself (a benchmark timing it).
  // It stays the scene's, findable and in use by its components, and it still hears
  // ObjectDeactivated and Reset so that it never holds an object that is gone. Taken out, it
  // stays out across Reset; DestroySystems ends that with the system. Adding a system that
  // is already in the frame changes nothing: no system is ever called twice in a phase.
  static void AddSystem(EngineSystem* system);
  static void RemoveSystem(EngineSystem* system);
  static void SetRenderHook(std::function<void()> hook);

  static const std::vector<Transform*>& Roots();
  // Every live component in creation order (entries may be null during a frame).
  static const std::vector<Component*>& AllComponents();
  // First root-level or nested object with that name, depth first (like a scene search).
  static GameObject* FindObject(std::string_view name);

  // While a scope is open, creation callbacks wait; they run when the outermost closes.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class RoutineRunner;
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*, float);
};

}  // namespace engine
