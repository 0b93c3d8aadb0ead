#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Layers.h"

namespace engine {

// A blast that breaks every Destructible body within Radius of where the bomb stands when
// it goes off, pushing the debris outward (debris of bodies already broken is pushed again).
class Bomb final : public Component {
 public:
  float Radius = 5.0f;
  // Impulse given to a piece at the centre of the blast; half of it at the edge.
  float Force = 10.0f;
  // Layers of the bodies it breaks.
  uint32_t LayerMask = Layers::AllLayers;

  // Goes off after delaySeconds of game time, where the bomb then is (0: at once).
  // A delayed blast is lost if the bomb's object is destroyed or deactivated first.
  void Explode(float delaySeconds = 0.0f);
  int ExplosionCount() const { return explosions_; }

 private:
  void ExplodeNow();
  Routine ExplodeLater(float delaySeconds);
  int explosions_ = 0;
};

}  // namespace engine
