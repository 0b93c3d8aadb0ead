#include "content/Projectiles/Projectiles.h"

#include <functional>
#include <map>

#include "content/Art/ModelKit.h"
#include "content/Templates.h"
#include "content/Weapons/WeaponEffects.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Resources/Resources.h"
#include "game/View/Bullet/MonsterBullet1.h"
#include "game/View/Bullet/PlayerBullet1.h"
#include "game/View/Bullet/PlayerBullet10.h"
#include "game/View/Bullet/PlayerBullet2.h"
#include "game/View/Bullet/PlayerBullet3.h"
#include "game/View/Bullet/PlayerBullet4.h"
#include "game/View/Bullet/PlayerBullet5.h"
#include "game/View/Bullet/PlayerBullet6.h"
#include "game/View/Bullet/PlayerBullet7.h"
#include "game/View/Bullet/PlayerBullet8.h"
#include "game/View/Bullet/PlayerBullet9.h"

namespace content {

using namespace engine;

namespace {

using Part = ModelKit::PartDef;

// How far below the muzzle a robot's straight shot still strikes: the mounts stand about
// 2.1 above the ground.
constexpr float kShotReach = 2.4f;

// A glowing material: shots read the same by day and by night.
std::shared_ptr<Material> Glow(const char* name, Color color) {
  return ModelKit::Lit(name, color, Color{color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, 1});
}

// Root with its trigger, body and, for the robot's shots, the bomb that breaks scenery.
// Straight shots are driven by their velocity; lobbed and standing ones by their path, so
// their body is kinematic.
//
// The robot's weapons shoot level from its back, above the heads of the small monsters, so
// a robot's straight shot reaches down to the ground: its trigger is an upright capsule
// from the floor to just above the bolt.
GameObject* Body(const char* name, float radius, bool kinematic, bool bomb, float bombRadius = 1.5f,
                 bool reachesGround = false) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false, .IsKinematic = kinematic});
  if (reachesGround)
    go->AddComponent<CapsuleCollider>(radius, kShotReach + radius, 1, Vector3{0, -(kShotReach - radius) / 2, 0})
        ->SetIsTrigger(true);
  else
    go->AddComponent<SphereCollider>(radius)->SetIsTrigger(true);
  if (bomb) {
    auto* b = go->AddComponent<Bomb>();
    // Shots break what they strike and little around it; debris already down is only nudged.
    b->Radius = bombRadius;
    b->Force = 2 * bombRadius + 2;
  }
  return go;
}

// A bolt: a stretched glowing capsule along the flight line with a white-hot core.
void Bolt(Transform* root, const char* material, Color color, float length, float thickness) {
  GameObject* model = ModelKit::Node("Model", root);
  ModelKit::Part("Bolt", model->GetTransform(),
                 {.Type = PrimitiveType::Capsule, .Scale = {thickness, length * 0.5f, thickness}, .EulerDegrees = {90, 0, 0}},
                 Glow(material, color));
  ModelKit::Part("Core", model->GetTransform(),
                 {.Type = PrimitiveType::Capsule, .Position = {0, 0, length * 0.1f},
                  .Scale = {thickness * 0.5f, length * 0.3f, thickness * 0.5f}, .EulerDegrees = {90, 0, 0}},
                 ModelKit::Unlit("BoltCore", Color::White()));
}

// An orb with a bright heart.
void Orb(Transform* root, const char* material, Color color, float size) {
  GameObject* model = ModelKit::Node("Model", root);
  ModelKit::Part("Orb", model->GetTransform(), {.Type = PrimitiveType::Sphere, .Scale = {size, size, size}},
                 Glow(material, color));
}

// A finned shell that spins in flight.
void Shell(Transform* root, const char* material, Color color, float size) {
  GameObject* model = ModelKit::Node("Model", root);
  Transform* m = model->GetTransform();
  auto paint = Glow(material, color);
  ModelKit::Part("Casing", m, {.Type = PrimitiveType::Capsule, .Scale = {size, size * 0.8f, size}, .EulerDegrees = {90, 0, 0}},
                 paint);
  static auto fin = ModelKit::Lit("ShellFin", Color::Rgb255(70, 70, 80));
  ModelKit::Part("FinA", m, {.Position = {0, 0, -size * 0.6f}, .Scale = {size * 1.6f, size * 0.12f, size * 0.5f}}, fin);
  ModelKit::Part("FinB", m, {.Position = {0, 0, -size * 0.6f}, .Scale = {size * 0.12f, size * 1.6f, size * 0.5f}}, fin);
}

template <class Straight>
GameObject* StraightShot(const char* name, Color color, float length, float thickness, float radius) {
  GameObject* go = Body(name, radius, false, true, 1.5f, true);
  Bolt(go->GetTransform(), name, color, length, thickness);
  auto* shot = go->AddComponent<Straight>();
  shot->hit = WeaponEffects::Hit(color);
  shot->flash = WeaponEffects::MuzzleFlash(color);
  return go;
}

const std::map<std::string, std::function<GameObject*()>>& Builders() {
  static const std::map<std::string, std::function<GameObject*()>> builders = {
      {"PlayerBullet1", [] { return StraightShot<game::PlayerBullet1>("PlayerBullet1", Color::Rgb255(255, 196, 60), 0.9f, 0.22f, 0.3f); }},
      {"PlayerBullet2", [] { return StraightShot<game::PlayerBullet2>("PlayerBullet2", Color::Rgb255(80, 230, 255), 0.7f, 0.18f, 0.3f); }},
      {"PlayerBullet3", [] { return StraightShot<game::PlayerBullet3>("PlayerBullet3", Color::Rgb255(120, 255, 110), 0.8f, 0.2f, 0.3f); }},
      {"PlayerBullet4", [] {
         GameObject* go = StraightShot<game::PlayerBullet4>("PlayerBullet4", Color::Rgb255(200, 110, 255), 2.2f, 0.2f, 0.35f);
         go->GetComponent<game::PlayerBullet4>()->flash = nullptr;
         return go;
       }},
      {"PlayerBullet5", [] {
         GameObject* go = GameObject::Create("PlayerBullet5");
         go->AddComponent<game::PlayerBullet5>();
         return go;
       }},
      {"PlayerBullet6", [] {
         const Color blue = Color::Rgb255(90, 160, 255);
         GameObject* go = Body("PlayerBullet6", 0.4f, false, true, 3.0f, true);
         Orb(go->GetTransform(), "PlayerBullet6", blue, 0.55f);
         auto* shot = go->AddComponent<game::PlayerBullet6>();
         shot->BombRange = 3.5f;
         shot->hit = WeaponEffects::Blast(blue, shot->BombRange);
         shot->flash = WeaponEffects::MuzzleFlash(blue);
         return go;
       }},
      {"PlayerBullet7", [] {
         // The strike stands at the muzzle, where its bomb goes off too, with a radius that
         // reaches nothing; what the player sees is the ring under the target, flaring at
         // each blast.
         const Color red = Color::Rgb255(255, 90, 40);
         GameObject* go = Body("PlayerBullet7", 0.2f, true, true, 0.3f);
         auto* shot = go->AddComponent<game::PlayerBullet7>();
         shot->BombRange = 3.0f;
         shot->hit = WeaponEffects::GroundMark(red, shot->BombRange);
         shot->flash = WeaponEffects::MuzzleFlash(red);
         return go;
       }},
      {"PlayerBullet8", [] {
         GameObject* go = Body("PlayerBullet8", 0.2f, true, true, 0.3f);
         Shell(go->GetTransform(), "PlayerBullet8", Color::Rgb255(200, 200, 200), 0.3f);
         go->AddComponent<game::PlayerBullet8>();
         return go;
       }},
      {"PlayerBullet9", [] {
         const Color orange = Color::Rgb255(255, 140, 30);
         GameObject* go = Body("PlayerBullet9", 0.3f, true, true, 2.0f);
         Shell(go->GetTransform(), "PlayerBullet9", orange, 0.4f);
         auto* shot = go->AddComponent<game::PlayerBullet9>();
         shot->BombRange = 3.0f;
         shot->hit = WeaponEffects::Burn();
         shot->flash = WeaponEffects::Blast(orange, 1.5f);
         return go;
       }},
      {"PlayerBullet10", [] {
         const Color pink = Color::Rgb255(255, 80, 160);
         GameObject* go = Body("PlayerBullet10", 0.3f, true, true, 3.0f);
         Shell(go->GetTransform(), "PlayerBullet10", pink, 0.35f);
         auto* shot = go->AddComponent<game::PlayerBullet10>();
         shot->BombRange = 4.0f;
         shot->hit = WeaponEffects::Blast(pink, shot->BombRange);
         shot->flash = WeaponEffects::MuzzleFlash(pink);
         return go;
       }},
      {"MonsterBullet1", [] {
         const Color violet = Color::Rgb255(230, 60, 200);
         GameObject* go = Body("MonsterBullet1", 0.35f, false, false);
         Orb(go->GetTransform(), "MonsterBullet1", violet, 0.5f);
         auto* shot = go->AddComponent<game::MonsterBullet1>();
         shot->hit = WeaponEffects::Hit(violet);
         return go;
       }},
  };
  return builders;
}

}  // namespace

std::shared_ptr<Template> Projectiles::Get(const std::string& name) {
  const std::string path = "Prefab/Bullet/" + name;
  auto it = Builders().find(name);
  // A name that is not a projectile's finds only what was registered at its path.
  if (it == Builders().end()) return Resources::Load<Template>(path);
  return Templates::RegisterOnce(path, it->second);
}

}  // namespace content
