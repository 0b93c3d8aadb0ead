#pragma once
#include <memory>
#include <string>

#include "engine/Core/Template.h"

namespace content {

// The projectile templates: "PlayerBullet1" to "PlayerBullet10" for the robot's weapons
// and "MonsterBullet1" for the shooting monsters. Each is registered once under
// "Prefab/Bullet/" + name.
class Projectiles {
 public:
  // The template of that name, or null for a name that is not a projectile.
  static std::shared_ptr<engine::Template> Get(const std::string& name);
  static std::shared_ptr<engine::Template> MonsterBullet1() { return Get("MonsterBullet1"); }
  static std::shared_ptr<engine::Template> PlayerBullet(int number) { return Get("PlayerBullet" + std::to_string(number)); }
};

}  // namespace content
