#include "game/View/FillReward/GoldCounter.h"

#include "engine/Render/Camera.h"

namespace game {

using namespace engine;

namespace {
// The counter sits near the top right of the screen; flying gold ends this far in front of
// the camera.
constexpr float kViewportX = 0.85f;
constexpr float kViewportY = 0.95f;
constexpr float kDepth = 10.0f;
}  // namespace

Vector3 GoldCounter::Point() {
  Camera* cam = Camera::Main();
  if (!cam) return Vector3::Zero();
  return cam->ViewportToWorldPoint({kViewportX, kViewportY, kDepth});
}

void GoldCounter::PlayArrival() {}

}  // namespace game
