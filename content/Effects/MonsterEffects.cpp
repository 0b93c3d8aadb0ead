/*
 * Builds the objects for a monster's death, a strike's landing and a collected pickup out of
 * ParticleBurst recipes. DeathBlast and Strike wrap their build code in a lambda registered under
 * a path, and the root they build carries its own timed destruction. BuildPickUp instead makes a
 * plain child of a pickup, inactive and without a timer, which waits to be switched on and belongs
 * to its parent.
 */
#include "content/Effects/MonsterEffects.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Effects/ParticleBurst.h"
#include "content/Monsters/MonsterSounds.h"
#include "content/Templates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"

namespace content {

using namespace engine;

namespace {

// The monsters' sprays shrink to a fifth of their size over their lives.
constexpr float kShrinkTo = 0.2f;

void Sounding(GameObject* go, std::shared_ptr<AudioClip> clip) {
  auto* audio = go->AddComponent<AudioSource>();
  audio->Clip = std::move(clip);
  audio->PlayOnAwake = true;
}

}  // namespace

std::shared_ptr<Template> MonsterEffects::DeathBlast(int artID, Color skin, float size) {
  // The path holds the art id but not the skin or size, so the same id must come with the same
  // colour and height.
  const std::string path = "Prefab/VFX/MonsterDie" + std::to_string(artID);
  return Templates::RegisterOnce(path, [skin, size] {
    GameObject* root = GameObject::Create("DieBombVFX");
    Sounding(root, MonsterSounds::Death());
    // Grows more slowly than the height: 0.9 gives 0.96 and 4.3 gives 2.32, so a monster 4.8 times
    // as tall throws its chunks about 2.4 times as fast.
    const float k = 0.6f + 0.4f * size;
    Color dark = skin * 0.55f;
    dark.a = 1;
    ParticleBurst{.Duration = 1.2f, .Count = 34, .Lifetime = {0.7f, 1.2f}, .Speed = {4 * k, 9 * k},
                  .Size = {0.4f * k, 0.75f * k}, .From = skin, .To = Color{dark.r, dark.g, dark.b, 0},
                  .Radius = 0.3f * size, .Gravity = 1.6f, .ShrinkTo = kShrinkTo}
        .AddTo(ModelKit::Node("Chunks", root->GetTransform(), {0, 0.5f * size, 0}));
    ParticleBurst{.Duration = 0.4f, .Count = 14, .Lifetime = {0.25f, 0.4f}, .Speed = {1, 3 * k},
                  .Size = {1.3f * k, 2.2f * k}, .From = Color::Rgb255(255, 250, 220), .To = Color{1, 0.7f, 0.3f, 0},
                  .Radius = 0.2f * size, .ShrinkTo = kShrinkTo}
        .AddTo(ModelKit::Node("Pop", root->GetTransform(), {0, 0.5f * size, 0}));
    // Negative gravity lets the smoke rise, and ShrinkTo 1 keeps its size, so it goes by fading
    // alone.
    ParticleBurst{.Duration = 1.2f, .Count = 12, .Lifetime = {0.8f, 1.3f}, .Speed = {0.8f, 2},
                  .Size = {1.2f * k, 2.0f * k}, .From = Color{0.5f, 0.5f, 0.5f, 0.7f},
                  .To = Color{0.3f, 0.3f, 0.3f, 0}, .Radius = 0.4f * size, .Gravity = -0.15f, .ShrinkTo = 1}
        .AddTo(ModelKit::Node("Smoke", root->GetTransform(), {0, 0.3f * size, 0}));
    // Must outlast the longest particle life, here the smoke's 1.3 s; raise it along with the
    // lifetimes.
    Destroy(root, 1.6f);
    return root;
  });
}

std::shared_ptr<Template> MonsterEffects::Strike() {
  return Templates::RegisterOnce("Prefab/VFX/MonsterStrike", [] {
    GameObject* root = GameObject::Create("StrikeVFX");
    ParticleBurst{.Duration = 0.3f, .Count = 14, .Lifetime = {0.15f, 0.3f}, .Speed = {3, 6}, .Size = {0.15f, 0.3f},
                  .From = Color::Rgb255(255, 236, 200), .To = Color{1, 0.35f, 0.15f, 0}, .Radius = 0.2f,
                  .ShrinkTo = kShrinkTo}
        .AddTo(root);
    Destroy(root, 0.5f);
    return root;
  });
}

GameObject* MonsterEffects::BuildPickUp(Transform* pickup, bool gold) {
  GameObject* go = ModelKit::Node("PickUpVFX", pickup);
  Sounding(go, gold ? MonsterSounds::Coin() : MonsterSounds::Battery());
  const Color start = gold ? Color::Rgb255(255, 232, 120) : Color::Rgb255(150, 255, 140);
  ParticleBurst{.Duration = 0.4f, .Count = 16, .Lifetime = {0.25f, 0.45f}, .Speed = {2, 4}, .Size = {0.15f, 0.3f},
                .From = start, .To = Color{start.r, start.g, start.b, 0}, .Radius = 0.3f, .ShrinkTo = kShrinkTo}
      .AddTo(go);
  // Switched off once the parts are on, so the sound and the burst wait until it is made active.
  go->SetActive(false);
  return go;
}

}  // namespace content
