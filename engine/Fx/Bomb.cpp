#include "engine/Fx/Bomb.h"

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"

namespace engine {

void Bomb::Explode(float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    ExplodeNow();
    return;
  }
  StartCoroutine(ExplodeLater(delaySeconds));
}

Routine Bomb::ExplodeLater(float delaySeconds) {
  co_await WaitForSeconds(delaySeconds);
  ExplodeNow();
}

void Bomb::ExplodeNow() {
  ++explosions_;
  const Vector3 centre = GetTransform()->Position();
  // Breaking makes debris, never new destructible bodies, but walk a copy all the same.
  const std::vector<Destructible*> bodies = Destructible::All();
  for (Destructible* d : bodies) {
    if (!(LayerMask & (1u << d->GetGameObject()->Layer))) continue;
    if (d->DistanceTo(centre) <= Radius) d->Break(centre, Force, Radius);
  }
}

}  // namespace engine
