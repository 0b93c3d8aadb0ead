#include "content/Stage/BagScene.h"

#include "content/Art/ModelKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Mesh.h"
#include "game/View/Bag/BagScene.h"

namespace content {

using namespace engine;

// The bag scene below the arena: a round stage the robot stands on while the bag is open.
GameObject* BuildBagScene(Transform* world) {
  static auto floor = ModelKit::Lit("BagFloor", Color::Rgb255(70, 80, 104));
  static auto dais = ModelKit::Lit("BagDais", Color::Rgb255(200, 206, 220));
  static auto rim = ModelKit::Lit("BagDaisRim", Color::Rgb255(40, 70, 80), Color::Rgb255(40, 170, 210));
  GameObject* bagSceneObject = ModelKit::Node("BagScene", world, {0, -200, 0});
  Transform* b = bagSceneObject->GetTransform();
  auto* bagScene = bagSceneObject->AddComponent<game::BagScene>();
  ModelKit::Part("Floor", b, {.Type = PrimitiveType::Plane, .Position = {0, -0.4f, 0}, .Scale = {4, 1, 4}}, floor);
  ModelKit::Part("Rim", b, {.Type = PrimitiveType::Cylinder, .Position = {0, -0.22f, 0}, .Scale = {5.4f, 0.18f, 5.4f}},
                 rim);
  // The robot keeps its body in the bag: the dais holds it up.
  ModelKit::Part("Dais", b, {.Type = PrimitiveType::Cylinder, .Position = {0, -0.2f, 0}, .Scale = {5, 0.2f, 5}}, dais)
      ->AddComponent<BoxCollider>();
  bagScene->PlayerPoint = ModelKit::Node("PlayerPoint", b)->GetTransform();
  // Above and behind the robot, with the camera's run pitch, so the robot shows in the upper
  // half of the screen above the bag's holes.
  bagScene->BagSceneCameraPoint = ModelKit::Node("BagSceneCameraPoint", b, {0, 12.25f, -10.5f})->GetTransform();
  bagSceneObject->SetActive(false);
  return bagSceneObject;
}

}  // namespace content
