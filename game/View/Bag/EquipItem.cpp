#include "game/View/Bag/EquipItem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void EquipItem::Awake() {
  Transform* parent = GetTransform()->Parent();
  if (!parent) return;
  ParentBag = parent->GetGameObject()->GetComponent<BagItem>();
  Bag = parent->Parent();
}

void EquipItem::RefreshEquip(const std::shared_ptr<EquipData>& data) {
  Player* robot = GameManager::Instance && GameManager::Instance->MainScenes ? GameManager::Instance->MainScenes->Player()
                                                                               : nullptr;
  if (data) {
    Data = data;
    if (data->HoleID > 10 && robot) {
      robot->WearWeapon(data);
      robot->OpenWearEquipVFX(data->HoleID);
      if (AudioManager::Instance && AudioManager::Instance->WearEquipAudio) AudioManager::Instance->WearEquipAudio->Play();
    }
  } else {
    Data = nullptr;
    if (ParentBag && ParentBag->HoleID > 10 && robot) {
      robot->TakeOffWeapon(ParentBag->HoleID);
      robot->OpenWearEquipVFX(ParentBag->HoleID);
    }
  }
}

}  // namespace game
