#include "content/Popups/EquipIcon.h"

#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/GameModel.h"

namespace content {

using namespace engine;

void EquipIcon::Start() {
  const auto* row = game::GameModel::Instance()->EquipConfigDic.Find(EquipID);
  if (!row || !*row) return;
  if (LevelText) LevelText->SetText("LV " + std::to_string((*row)->Level));
  if (!Target) return;
  // Looked up without the game's cache, which would log every missing weapon picture.
  if (auto sprite = Resources::Load<Sprite>("Texture/Weapon/" + std::to_string((*row)->ArtID))) {
    Target->Sprite = sprite;
    Target->Color = Color::White();
  }
}

}  // namespace content
