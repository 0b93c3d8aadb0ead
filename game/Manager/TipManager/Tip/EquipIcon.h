#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Shows an item of equipment's weapon picture and level on a prize, once the tables are
// loaded (on its first frame); the image keeps its own picture while the weapon's is
// missing.
class EquipIcon : public engine::Component {
 public:
  int EquipID = 0;
  engine::Ref<engine::Image> Target;
  engine::Ref<engine::Text> LevelText;

  void Start() override;
};

}  // namespace game
