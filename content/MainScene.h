#pragma once
#include <string>

namespace content {

// Points the resources at the shipped tables and the streaming assets under `assetsFolder`
// (the repository's "assets").
void UseAssetsAt(const std::string& assetsFolder);

// Builds the start-up scene: cameras, the UI canvas with the five screens and their
// controllers, the managers, the battle-world holder with the robot and the bag scene.
// Creation runs once the whole tree stands, the game manager first.
void BuildMainScene();

}  // namespace content
