#pragma once
#include <memory>

#include "engine/Core/Template.h"
#include "engine/Math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The particle effects of monsters and their drops. Every template destroys
// itself once its particles are spent, so whoever spawns one need not.
class MonsterEffects {
 public:
  // Chunks in the monster's colour, a bright pop and a puff of smoke, with the death sound;
  // `size` is the monster's height. One template per art id.
  static std::shared_ptr<engine::Template> DeathBlast(int artID, engine::Color skin, float size);
  // Sparks where a strike lands.
  static std::shared_ptr<engine::Template> Strike();
  // A ring of sparkles with the pick-up sound, hidden under a pickup until it is collected.
  static engine::GameObject* BuildPickUp(engine::Transform* pickup, bool gold);
};

}  // namespace content
