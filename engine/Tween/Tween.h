#pragma once
// Tweens: one value of one target changed over a duration with an ease, e.g.
//   Tween::Scale(t, 1.2f, 0.2f).OnComplete([t] { Tween::Scale(t, 1.0f, 0.2f); });
//   Tween::Move(t, to, 1).SetEase(Ease::InOutQuad).SetDelay(0.5f).SetLoops(-1, LoopType::Yoyo);
//
// Defaults: ease OutQuad, no delay, one loop, game time (scaled by the time scale). A tween
// takes its start value when it starts (after its delay), advances each frame after Update
// and the routines, and first advances in the frame after the one that made it. The
// completion callback runs once, after the final value is set. A tween whose target has
// been removed ends silently: no value is set and no callback runs. Tween::KillAll is the
// global clear: every running tween stops where it stands and none completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Math/Color.h"
#include "engine/Tween/CatmullRomPath.h"
#include "engine/Tween/Easing.h"
#include "engine/Tween/ShakeTrack.h"
#include "engine/Tween/TweenSystem.h"

namespace engine {

class Graphic;
class Material;
class MeshRenderer;

// Handle to a running tween; copies refer to the same tween. Every setter is a no-op once
// the tween has ended, so a kept handle is always safe to use.
class Tween {
 public:
  Tween() = default;

  // World position.
  static Tween Move(Transform* target, Vector3 to, float durationSeconds);
  static Tween MoveX(Transform* target, float to, float durationSeconds);
  static Tween MoveY(Transform* target, float to, float durationSeconds);
  static Tween MoveZ(Transform* target, float to, float durationSeconds);
  static Tween LocalMove(Transform* target, Vector3 to, float durationSeconds);
  static Tween LocalMoveX(Transform* target, float to, float durationSeconds);
  static Tween LocalMoveY(Transform* target, float to, float durationSeconds);
  static Tween LocalMoveZ(Transform* target, float to, float durationSeconds);
  // Local scale.
  static Tween Scale(Transform* target, Vector3 to, float durationSeconds);
  static Tween Scale(Transform* target, float uniformTo, float durationSeconds);
  // World position along a Catmull-Rom path from where the target stands at the start
  // through the waypoints, moved by distance along the path.
  static Tween Path(Transform* target, std::vector<Vector3> waypoints, float durationSeconds);
  // Along a path given whole, from its first point (fixed when the tween is made).
  static Tween Path(Transform* target, CatmullRomPath path, float durationSeconds);
  // Local position shaken around the start and brought back to it at the end.
  static Tween ShakePosition(Transform* target, float durationSeconds, float strength = 1.0f, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
  static Tween ShakePosition(Transform* target, float durationSeconds, ShakeSettings settings);

  // A colour of the renderer's own material ("_Color" is the main colour, "_EmissionColor"
  // the emission); the tween ends with the renderer.
  static Tween Color(MeshRenderer* renderer, engine::Color to, float durationSeconds,
                     std::string property = "_Color");
  // A colour of a material; the tween ends when the material is released.
  static Tween Color(const std::shared_ptr<Material>& material, engine::Color to, float durationSeconds,
                     std::string property = "_Color");
  static Tween Fade(MeshRenderer* renderer, float alpha, float durationSeconds);
  // A UI image's or text's colour, or only its alpha; the tween ends with the graphic.
  static Tween Color(Graphic* graphic, engine::Color to, float durationSeconds);
  static Tween Fade(Graphic* graphic, float alpha, float durationSeconds);

  // Any value through a getter and a setter. Link the tween to an owner with SetTarget so
  // it ends when the owner goes.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float durationSeconds);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                  float durationSeconds);
  static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                  engine::Color to, float durationSeconds);
  // Only the alpha of a colour; the other channels are left as the getter gives them.
  static Tween Fade(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float alpha,
                    float durationSeconds);
  // A tween of your own track.
  static Tween Make(std::unique_ptr<TweenTrack> track, float durationSeconds);

  // The global clear: every running tween stops where it stands; none completes.
  static void KillAll();
  // Kills the tweens whose target is `target`; returns how many.
  static int KillTweensOf(const Object* target, bool complete = false);
  // A clear limited to one part of the scene: every running tween whose target (a
  // transform, a component or a game object) lies under `root`, root included, stops where
  // it stands and none completes; tweens of other objects, and of no object, run on.
  // Returns how many were stopped.
  static int KillAllUnder(const Transform* root);
  static int ActiveCount();

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: a count (0 counts as 1) or -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);
  // Real time instead of game time: goes on while the time scale is 0.
  Tween& SetUnscaledTime(bool unscaled = true);
  // The object whose removal ends the tween.
  Tween& SetTarget(Object* target);

  // Stops the tween; with complete, sets the final value and runs the callback first.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  TweenSystem::Record* Get() const;
  uint32_t slot_ = 0;
  uint64_t id_ = 0;
};

}  // namespace engine
