#include "game/Manager/TipManager/TipManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"

namespace game {

using namespace engine;

void TipManager::Awake() {
  if (Instance && Instance.Get() != this) {
    Destroy(GetGameObject());
    return;
  }
  Instance = this;
}

void TipManager::OpenLoadTip() { LoadTip->OpenTip(); }

}  // namespace game
