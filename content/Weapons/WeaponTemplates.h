#pragma once
#include <memory>

#include "engine/Core/Template.h"

namespace content {

// The robot's weapons: one template per art id of the equipment table, registered under
// "Prefab/Equip/Weapon/" + art id. Each carries its weapon class, the turning "Model" with
// its "Model/FirePoint", the "FireAudio" source with the weapon's own sound, its range
// trigger and its projectile or effect.
class WeaponTemplates {
 public:
  static constexpr int kFirstArtID = 1;
  static constexpr int kLastArtID = 14;

  // The template of an art id, built anew and not registered; null for an unknown art id.
  static std::shared_ptr<engine::Template> Make(int artID);
  // Registers every art id's template that has none registered yet.
  static void RegisterAll();
  // Radius of the weapon's range trigger.
  static float RangeOf(int artID);
};

}  // namespace content
