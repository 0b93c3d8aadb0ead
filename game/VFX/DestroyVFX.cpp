/*
 * Adds up scaled game time and pulls the object back to its parent's origin, so a paused game also
 * pauses the countdown.
 */
#include "game/VFX/DestroyVFX.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace game {

using namespace engine;

void DestroyVFX::Update() {
  GetTransform()->SetLocalPosition(Vector3::Zero());
  time += Time::DeltaTime();
  if (time >= DestroyTime) Destroy(GetGameObject());
}

}  // namespace game
