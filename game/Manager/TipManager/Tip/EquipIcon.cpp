#include "game/Manager/TipManager/Tip/EquipIcon.h"

#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

void EquipIcon::Start() {
  const auto* row = GameModel::Instance()->EquipConfigDic.Find(EquipID);
  if (!row || !*row) return;
  if (LevelText) LevelText->SetText("LV " + std::to_string((*row)->Level));
  if (!Target) return;
  // Looked up without the game's cache, which would log every missing weapon picture.
  if (auto sprite = Resources::Load<Sprite>("Texture/Weapon/" + std::to_string((*row)->ArtID))) {
    Target->Sprite = sprite;
    Target->Color = Color::White();
  }
}

}  // namespace game
