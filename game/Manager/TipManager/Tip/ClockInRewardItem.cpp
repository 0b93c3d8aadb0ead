/*
 * Paints one reward cell from a reward type, an id and a day state. InitAt has to come before
 * ShowAmount, which prints the equipment level that InitAt looked up.
 */
#include "game/Manager/TipManager/Tip/ClockInRewardItem.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

void ClockInRewardItem::InitAt(int type, int id, int state) {
  // Cleared first, so that a cell set up again for gold or for an id without a row does not keep
  // the former level.
  equipLevel_ = 0;
  if (type == 1) {
    if (const auto* row = GameModel::Instance()->EquipConfigDic.Find(id); row && *row) {
      equipLevel_ = (*row)->Level;
      auto sprite = ResourceManager::Load<Sprite>("Texture/Weapon/" + std::to_string((*row)->ArtID));
      if (Icon && sprite) Icon->Sprite = sprite;
    }
  }
  RefreshAt(state);
}

void ClockInRewardItem::RefreshAt(int state) {
  if (state < 1 || state > 3) return;
  if (Ok) Ok->SetActive(state == 3);
  if (Wait) Wait->SetActive(state == 2);
  if (Lock) Lock->SetActive(state == 1);
}

void ClockInRewardItem::ShowAmount(int type, int num) {
  if (!NumText) return;
  // Equipment ignores num: a stored level of 3 gives "LV 3". Other types print the bare number, so
  // 500 gives "500".
  NumText->SetText(type == 1 ? "LV " + std::to_string(equipLevel_) : std::to_string(num));
}

}  // namespace game
