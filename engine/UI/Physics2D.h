#pragma once
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Math/Vector2.h"

namespace engine {

class Collider2D;

// Trigger contacts between 2D areas.
//
// When: once per frame, after LateUpdate (PostLateUpdate), on the positions of that
// moment, so a drag or a tween of this frame is seen in the same frame.
// Which pairs: both areas enabled on active objects, at least one a trigger, at least one
// with a simulated Rigidbody2D on its object or above it, and not on the same body.
// Overlap is strict: areas that only touch do not count.
// Who hears: every component (enabled or not) on the objects of both areas, and on their
// bodies' objects when those are others, through OnTriggerEnter2D / OnTriggerExit2D with
// the other area. Exits of the frame go first (in the order the pairs began), then enters
// (in the order the areas were enabled); within a pair the earlier-enabled area's object
// hears first.
// Leaving by destruction or deactivation (or disabling the area) sends no exit; an area
// that comes back while still overlapping enters again.
class Physics2D : public EngineSystem {
 public:
  // Areas that contain the world point (x, y), in the order they were enabled.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
  // The two areas are in contact now (as of the last evaluation).
  static bool IsTouching(const Collider2D* a, const Collider2D* b);
  // Finds the contacts and sends the callbacks now instead of waiting for the frame's turn.
  static void UpdateContacts();

  // Called by areas as they are enabled and disabled.
  static void Register(Collider2D* c);
  static void Unregister(Collider2D* c);

  void PostLateUpdate(float dt) override;
  void Reset() override;
};

}  // namespace engine
