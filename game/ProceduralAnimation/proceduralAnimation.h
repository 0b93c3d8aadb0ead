#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Fx/AnimationCurve.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Transform;
}

namespace Kestrin {

// Walks a legged body without authored walk animations. Each leg has an IK target, a node
// the leg's bones reach for; a resting foot stays pinned on the ground where it last
// landed. Every leg has a cycle timer; when it runs out the foot is carried along an arc to
// a ground point ahead of the leg's home point, in the direction the body moves and the
// farther the faster it moves, and the timers run faster with speed too. The stepping acts
// only while a run is played; steps under way and the timers' re-seeding go on in any state.
//
// The home point of leg i is defaultLegPositions[i] (the leg target's local position on the
// first frame) taken as a point of the carrying object, so the leg targets belong directly
// under the carrying object or under a node that does not move against it.
class proceduralAnimation : public engine::Component {
 public:
  // Raised at a landing when the foot stood more than 0.3 units from its home point as the
  // step was planned; handlers get the component and the landing point, inside the landing.
  class StepFinishedEvent {
   public:
    using Handler = std::function<void(engine::Object* sender, engine::Vector3 legPosition)>;
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    int ListenerCount() const { return static_cast<int>(handlers_.size()); }
    // Handlers added while it runs are called from the next landing on.
    void Invoke(engine::Object* sender, engine::Vector3 legPosition) const {
      const std::vector<Handler> now = handlers_;
      for (const Handler& h : now) h(sender, legPosition);
    }

   private:
    std::vector<Handler> handlers_;
  };

  // A foot that stood farther than this from home when its step was planned raises the event.
  static constexpr float kStepEventDistance = 0.3f;
  // The smoothed velocity changes by at most this many units per second in each second.
  static constexpr float kVelocityChangePerSecond = 45;

  // Settings, set up with the scene.
  float stepDistance = 1;
  float stepHeight = 1;
  float stepSpeed = 5;
  float velocityMultiplier = 0.4f;
  float cycleSpeed = 1;
  float cycleLimit = 1;
  bool SetTimingsManually = false;
  std::vector<float> manualTimings;
  float timigsOffset = 0.25f;
  float velocityClamp = 4;
  uint32_t layerMask = 0;
  engine::AnimationCurve legArcPathY{{0, 0, 0, 2.5f}, {0.5f, 1, 0, 0}, {1, 0, -2.5f, 0}};
  engine::AnimationCurve easingFunction = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::vector<engine::Ref<engine::Transform>> legIktargets;
  bool showGizmoz = true;
  float legRayoffset = 3;
  float legRayLength = 6;
  float sphereCastRadius = 1;
  float refreshTimingRate = 60;
  StepFinishedEvent OnStepFinished;

  // Run-time state, one entry per leg from the first frame on.
  int nbLegs = 0;
  std::vector<engine::Vector3> defaultLegPositions;
  std::vector<engine::Vector3> lastLegPositions;
  std::vector<engine::Vector3> targetStepPosition;
  std::vector<bool> isLegMoving;
  std::vector<float> footTimings;
  std::vector<float> arcHeitMultiply;
  std::vector<float> totalDistance;
  engine::Vector3 velocity;
  engine::Vector3 lastVelocity;
  engine::Vector3 lastBodyPos;
  float clampDevider = 1;
  int indexTomove = -1;

  // First frame: the per-leg arrays, and the timers' re-seeding every refreshTimingRate
  // seconds of real time.
  void Start() override;
  // While a run is played: feet re-grounded, the body's velocity smoothed, timers advanced
  // and due legs stepped.
  void Update() override;

  // Plans a step for the leg and starts it when the target can be stood on.
  void SetUp(int index);
  // Puts every foot at once on the ground under its home point (or on the home point where
  // there is no ground), ending the steps under way: for a body set down somewhere else in
  // one go, whose feet would otherwise reach back to where they last landed.
  void PlantFeet();
  const std::vector<engine::Ref<engine::Transform>>& GetLegArray() const { return legIktargets; }
  uint32_t GetLayerMask() const { return layerMask; }
  // Height of the leg's target above the ground below it; 0 with no ground below.
  float GetDistanceToGround(int index) const;
  // Mean height of the legs above the ground; 0 for a body without legs.
  float GetAverageLegHeight() const;
  // The home point of the leg, in the world.
  engine::Vector3 HomePoint(int index) const;
  // The value a timer starts from, at the first frame and at every re-seeding.
  float StartTiming(int index) const;

  // Maps input from oldLow..oldHigh onto newLow..newHigh, clamped to the new range (the low
  // end when the old range is empty).
  static float Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh);

 private:
  engine::Routine MakeStep(engine::Vector3 targetPosition, int index);
  void LegReachedTargetPosition(engine::Vector3 targetPosition, int index);
  engine::Routine UpdateTimings(float time);
  float GetDistanceToTarget(int index) const;
  engine::Vector3 FitToTheGround(engine::Vector3 point) const;

  // The latest step routine of each leg.
  std::vector<engine::Coroutine> steps_;
};

}  // namespace Kestrin
