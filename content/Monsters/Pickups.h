#pragma once

namespace content {

// Registers the pickups that monsters drop: "Prefab/FillReward/Dollar", a spinning gold
// coin, and "Prefab/FillReward/Battery", a green battery. Each pops out on its own body, is
// tagged "FillReward" for the robot's pick-up range and carries a hidden sparkle with its
// sound for the moment it is collected. Paths already registered are left as they are.
void RegisterPickupTemplates();

}  // namespace content
