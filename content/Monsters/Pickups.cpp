/*
 * Builds two collectable objects, a coin and a battery, and registers a builder for each under its
 * prefab path. Both builders start from one shared body that carries the physics, the pickup
 * component and the effect, then hang their own parts on the model node that component holds.
 * Materials are function-local statics, made on a builder's first call and shared by its later
 * ones.
 */
#include "content/Monsters/Pickups.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Effects/MonsterEffects.h"
#include "content/Templates.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/MeshRenderer.h"
#include "game/View/FillReward/FillRewardItem.h"

namespace content {

using namespace engine;

namespace {

// Sets the component's Model before returning, because both builders read it back from there to
// attach their parts.
GameObject* PickupBody(const char* name, int type) {
  GameObject* root = GameObject::Create(name);
  root->Tag = "FillReward";
  // Upright as it falls; a little drag so it settles where it lands.
  root->AddComponent<Rigidbody>(RigidbodyDef{.Mass = 1, .Drag = 0.5f, .Constraints = RigidbodyConstraints::FreezeRotation});
  // Radius 0.45 with its centre 0.45 up puts the lowest point of the sphere at the root's origin.
  root->AddComponent<SphereCollider>(0.45f, Vector3{0, 0.45f, 0});
  auto* item = root->AddComponent<game::FillRewardItem>();
  item->FillType = type;
  // Built at a unit's size and shown larger, so it reads from the camera high above.
  item->Model = ModelKit::Node("Model", root->GetTransform(), {0, 0.55f, 0});
  item->Model->GetTransform()->SetLocalScale(Vector3::One() * 1.5f);
  // Parented to the root beside Model, so the 1.5 scale does not reach it and hiding Model would
  // leave it visible. The flag is true for gold and false for the battery.
  item->PickUpVFX = MonsterEffects::BuildPickUp(root->GetTransform(), type == game::FillRewardItem::kGold);
  return root;
}

GameObject* BuildDollar() {
  static auto gold = ModelKit::Lit("Coin", Color::Rgb255(255, 204, 40), Color::Rgb255(110, 80, 0));
  static auto rim = ModelKit::Lit("CoinRim", Color::Rgb255(214, 150, 20), Color::Rgb255(70, 45, 0));
  static auto mark = ModelKit::Lit("CoinMark", Color::Rgb255(255, 240, 150), Color::Rgb255(160, 130, 40));
  GameObject* root = PickupBody("Dollar", game::FillRewardItem::kGold);
  Transform* m = root->GetComponent<game::FillRewardItem>()->Model->GetTransform();
  // A coin standing on its edge, turning about the vertical.
  ModelKit::Part("Face", m, {.Type = PrimitiveType::Cylinder, .Scale = {0.62f, 0.05f, 0.62f}, .EulerDegrees = {90, 0, 0}}, gold);
  // Wider than the face (0.68 against 0.62) but thinner (0.04 against 0.05), so it shows as a ring
  // around the edge while the face stands proud of it.
  ModelKit::Part("Rim", m, {.Type = PrimitiveType::Cylinder, .Scale = {0.68f, 0.04f, 0.68f}, .EulerDegrees = {90, 0, 0}}, rim);
  ModelKit::Part("Mark", m, {.Position = {0, 0, 0}, .Scale = {0.12f, 0.34f, 0.14f}}, mark);
  return root;
}

GameObject* BuildBattery() {
  static auto cell = ModelKit::Lit("BatteryCell", Color::Rgb255(70, 200, 80), Color::Rgb255(20, 90, 20));
  static auto cap = ModelKit::Lit("BatteryCap", Color::Rgb255(220, 226, 232));
  static auto bolt = ModelKit::Lit("BatteryBolt", Color::Rgb255(255, 250, 170), Color::Rgb255(200, 190, 60));
  GameObject* root = PickupBody("Battery", game::FillRewardItem::kEnergy);
  Transform* m = root->GetComponent<game::FillRewardItem>()->Model->GetTransform();
  ModelKit::Part("Cell", m, {.Type = PrimitiveType::Cylinder, .Scale = {0.42f, 0.3f, 0.42f}}, cell);
  ModelKit::Part("Cap", m, {.Type = PrimitiveType::Cylinder, .Position = {0, 0.33f, 0}, .Scale = {0.2f, 0.05f, 0.2f}}, cap);
  ModelKit::Part("Base", m, {.Type = PrimitiveType::Cylinder, .Position = {0, -0.3f, 0}, .Scale = {0.43f, 0.03f, 0.43f}}, cap);
  // One bolt on each side, so a mark shows from front and back. At 0.2 from the axis they sit near
  // the cell's surface, half of its 0.42 width being 0.21.
  for (float z : {-1.0f, 1.0f})
    ModelKit::Part("Bolt", m, {.Position = {0, 0.02f, z * 0.2f}, .Scale = {0.1f, 0.32f, 0.04f}, .EulerDegrees = {0, 0, 20}},
                   bolt);
  return root;
}

}  // namespace

void RegisterPickupTemplates() {
  Templates::RegisterOnce("Prefab/FillReward/Dollar", BuildDollar);
  Templates::RegisterOnce("Prefab/FillReward/Battery", BuildBattery);
}

}  // namespace content
