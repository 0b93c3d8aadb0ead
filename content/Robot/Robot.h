#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Builds the player's robot as the holder's child "Player": a four-legged walker with its
// hull, head, six weapon mounts on its back, the energy bars above it, the mount plates,
// its sounds and its night lamp.
engine::GameObject* BuildRobot(engine::Transform* holder);

}  // namespace content
