#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The bag scene far below the arena, hidden until the bag opens: a round stage for the
// robot with its "PlayerPoint" and the camera's "BagSceneCameraPoint".
engine::GameObject* BuildBagScene(engine::Transform* world);

}  // namespace content
