#include "content/Effects/MonsterEffects.h"

#include <string>

#include "content/Monsters/MonsterSounds.h"
#include "content/Templates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"

namespace content {

using namespace engine;

namespace {

struct Spray {
  const char* Name = "Spray";
  float Duration = 0.5f;
  int Count = 20;
  ParticleSystem::Range Lifetime{0.3f, 0.6f};
  ParticleSystem::Range Speed{2, 5};
  ParticleSystem::Range Size{0.2f, 0.4f};
  Color Start = Color::White();
  Color End = Color::Clear();
  ParticleShape Shape = ParticleShape::Sphere;
  float Radius = 0.3f;
  float ConeAngle = 30;
  float Gravity = 0;
  bool Shrink = true;
};

ParticleSystem* AddSpray(GameObject* go, const Spray& s) {
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Duration = s.Duration;
  ps->Looping = false;
  ps->StartLifetime = s.Lifetime;
  ps->StartSpeed = s.Speed;
  ps->StartSize = s.Size;
  ps->StartColor = Color::White();
  ps->GravityModifier = s.Gravity;
  ps->SimulationSpace = ParticleSimulationSpace::World;
  ps->MaxParticles = s.Count + 4;
  ps->RateOverTime = 0;
  ps->Bursts = {{.Time = 0, .Count = s.Count}};
  ps->Shape = s.Shape;
  ps->Radius = s.Radius;
  ps->ConeAngleDegrees = s.ConeAngle;
  ps->ColorOverLifetimeEnabled = true;
  ps->ColorOverLifetime = Gradient::Between(s.Start, s.End);
  if (s.Shrink) {
    ps->SizeOverLifetimeEnabled = true;
    ps->SizeOverLifetime = AnimationCurve({{0, 1}, {1, 0.2f}});
  }
  return ps;
}

GameObject* Child(const char* name, Transform* parent, Vector3 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(at);
  return go;
}

void Sounding(GameObject* go, std::shared_ptr<AudioClip> clip) {
  auto* audio = go->AddComponent<AudioSource>();
  audio->Clip = std::move(clip);
  audio->PlayOnAwake = true;
}

}  // namespace

std::shared_ptr<Template> MonsterEffects::DeathBlast(int artID, Color skin, float size) {
  const std::string path = "Prefab/VFX/MonsterDie" + std::to_string(artID);
  return Templates::RegisterOnce(path, [skin, size] {
    GameObject* root = GameObject::Create("DieBombVFX");
    Sounding(root, MonsterSounds::Death());
    const float k = 0.6f + 0.4f * size;
    Color dark = skin * 0.55f;
    dark.a = 1;
    AddSpray(Child("Chunks", root->GetTransform(), {0, 0.5f * size, 0}),
             {.Duration = 1.2f, .Count = 34, .Lifetime = {0.7f, 1.2f}, .Speed = {4 * k, 9 * k},
              .Size = {0.4f * k, 0.75f * k}, .Start = skin, .End = Color{dark.r, dark.g, dark.b, 0},
              .Radius = 0.3f * size, .Gravity = 1.6f});
    AddSpray(Child("Pop", root->GetTransform(), {0, 0.5f * size, 0}),
             {.Duration = 0.4f, .Count = 14, .Lifetime = {0.25f, 0.4f}, .Speed = {1, 3 * k}, .Size = {1.3f * k, 2.2f * k},
              .Start = Color::Rgb255(255, 250, 220), .End = Color{1, 0.7f, 0.3f, 0}, .Radius = 0.2f * size});
    AddSpray(Child("Smoke", root->GetTransform(), {0, 0.3f * size, 0}),
             {.Duration = 1.2f, .Count = 12, .Lifetime = {0.8f, 1.3f}, .Speed = {0.8f, 2}, .Size = {1.2f * k, 2.0f * k},
              .Start = Color{0.5f, 0.5f, 0.5f, 0.7f}, .End = Color{0.3f, 0.3f, 0.3f, 0}, .Radius = 0.4f * size,
              .Gravity = -0.15f, .Shrink = false});
    Destroy(root, 1.6f);
    return root;
  });
}

std::shared_ptr<Template> MonsterEffects::Strike() {
  return Templates::RegisterOnce("Prefab/VFX/MonsterStrike", [] {
    GameObject* root = GameObject::Create("StrikeVFX");
    AddSpray(root, {.Duration = 0.3f, .Count = 14, .Lifetime = {0.15f, 0.3f}, .Speed = {3, 6}, .Size = {0.15f, 0.3f},
                    .Start = Color::Rgb255(255, 236, 200), .End = Color{1, 0.35f, 0.15f, 0}, .Radius = 0.2f});
    Destroy(root, 0.5f);
    return root;
  });
}

GameObject* MonsterEffects::BuildPickUp(Transform* pickup, bool gold) {
  GameObject* go = Child("PickUpVFX", pickup);
  Sounding(go, gold ? MonsterSounds::Coin() : MonsterSounds::Battery());
  const Color start = gold ? Color::Rgb255(255, 232, 120) : Color::Rgb255(150, 255, 140);
  AddSpray(go, {.Duration = 0.4f, .Count = 16, .Lifetime = {0.25f, 0.45f}, .Speed = {2, 4}, .Size = {0.15f, 0.3f},
                .Start = start, .End = Color{start.r, start.g, start.b, 0}, .Radius = 0.3f});
  go->SetActive(false);
  return go;
}

}  // namespace content
