/*
 * Publishes the shared sound manager and fills its sound fields by looking up child objects by
 * name when it wakes.
 */
#include "game/Manager/AudioManager/AudioManager.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"

namespace game {

using namespace engine;

void AudioManager::Awake() {
  // Instance changes only when it is empty or already this object, so the first holder is kept.
  if (Instance && Instance.Get() != this)
    Destroy(GetGameObject());
  else
    Instance = this;
  // A missing child gives null, so one absent sound leaves the other lookups unaffected.
  auto source = [this](std::string_view name) -> AudioSource* {
    Transform* child = GetTransform()->Find(name);
    return child ? child->GetGameObject()->GetComponent<AudioSource>() : nullptr;
  };
  BtnDownAudio = source("BtnDownAudio");
  BuyDownAudio = source("BuyDownAudio");
  EmptyEquipAudio = source("EmptyEquipAudio");
  ChangeEquipAudio = source("ChangeEquipAudio");
  LvUpEquipAudio = source("LvUpEquipAudio");
  WearEquipAudio = source("WearEquipAudio");
  ADTipAudio = source("ADTipAudio");
  TimeEndADTipAudio = source("TimeEndADTipAudio");
  FiveTimeDownAudio = source("FiveTimeDownAudio");
}

}  // namespace game
