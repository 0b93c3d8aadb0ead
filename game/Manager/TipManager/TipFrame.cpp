#include "game/Manager/TipManager/TipFrame.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/TipManager/TipManager.h"

namespace game {

using namespace engine;

void TipFrame::Open(Component& tip, bool& isOpen, std::function<void()> onOpened) {
  if (AudioManager::Instance && AudioManager::Instance->ADTipAudio) AudioManager::Instance->ADTipAudio->Play();
  if (TipManager::Instance) TipManager::Instance->OpenBlackBG();
  Transform* t = tip.GetTransform();
  // A closing still under way would hide the pop-up that is opening now, and an earlier
  // opening would fight this one over the scale.
  Tween::KillTweensOf(t);
  t->SetLocalScale(Vector3::One() * kStartScale);
  isOpen = true;
  tip.GetGameObject()->SetActive(true);
  Tween::Scale(t, kOvershootScale, kStepSeconds).OnComplete([t, onOpened = std::move(onOpened)] {
    Tween settle = Tween::Scale(t, 1.0f, kStepSeconds);
    if (onOpened) settle.OnComplete(onOpened);
  });
}

void TipFrame::Close(Component& tip, bool& isOpen) {
  isOpen = false;
  if (TipManager::Instance) TipManager::Instance->CloseBlackBG();
  Transform* t = tip.GetTransform();
  Tween::KillTweensOf(t);
  GameObject* go = tip.GetGameObject();
  Tween::Scale(t, 0.0f, kStepSeconds).OnComplete([go] { go->SetActive(false); });
}

}  // namespace game
