#pragma once
#include <memory>

#include "engine/Core/Template.h"
#include "engine/Math/Color.h"

namespace content {

// The weapons' particle effects. Each is a template whose root carries a one-shot particle
// system, so that whoever spawns it destroys it after the system's duration.
class WeaponEffects {
 public:
  // A short bright spark at a muzzle.
  static std::shared_ptr<engine::Template> MuzzleFlash(engine::Color color);
  // Sparks thrown back where a shot struck.
  static std::shared_ptr<engine::Template> Hit(engine::Color color);
  // A large fireball with smoke: blasts and explosions.
  static std::shared_ptr<engine::Template> Blast(engine::Color color, float radius);
  // Flames licking up from the ground: a burn.
  static std::shared_ptr<engine::Template> Burn();
  // A scorch ring on the ground that marks where a strike will fall.
  static std::shared_ptr<engine::Template> GroundMark(engine::Color color, float radius);
  // A cannon's blast: a cone of fire thrown from the muzzle out to `reach`.
  static std::shared_ptr<engine::Template> CannonBlast(engine::Color color, float reach);
  // A ring of energy racing outward around the robot.
  static std::shared_ptr<engine::Template> Pulse();
  // Green motes rising around the robot.
  static std::shared_ptr<engine::Template> Recharge();
};

}  // namespace content
