/*
 * Plays one floating tip, with the fade, the rise and the delayed removal all started together by
 * a single call.
 */
#include "game/Manager/TipManager/SystemTip.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"

namespace game {

using namespace engine;

void SystemTip::InitTip(int tipID) {
  Transform* t = GetTransform();
  t->SetLocalScale(Vector3::One());
  Image* message = tipID == 1 ? NoHoleTip.Get() : tipID == 2 ? AdNotReadyTip.Get() : nullptr;
  if (message) {
    message->GetGameObject()->SetActive(true);
    Tween::Fade(message, 0.0f, kLifeSeconds);
  }
  Tween::MoveY(t, kRiseToY, kLifeSeconds);
  // The delay equals both tween lengths, so the object goes just as they end.
  Destroy(GetGameObject(), kLifeSeconds);
}

}  // namespace game
