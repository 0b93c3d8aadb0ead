/*
 * Describes the weapons' effects as particle settings and wraps them in templates, whose build
 * functions run later, when a template is used. Effects made of a single burst go through one
 * helper that also derives their cache key; effects with a second object or a turned child write
 * out their build function themselves. Both routes end in the same cache, so asking again for the
 * same look returns the same template. Build functions capture their settings by value, because
 * the template outlives the call that made it.
 */
#include "content/Weapons/WeaponEffects.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>

#include "content/Effects/ParticleBurst.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"

namespace content {

using namespace engine;

namespace {

// Effect templates are made once per look and shared by every shot that spawns them.
std::shared_ptr<Template> Cached(const std::string& key, const std::function<std::shared_ptr<Template>()>& make) {
  // Entries stay for the life of the program. A new key first gets an empty slot, which is then
  // filled; should `make` return null, the slot stays empty and the next call tries again.
  static std::map<std::string, std::shared_ptr<Template>> cache;
  auto& slot = cache[key];
  if (!slot) slot = make();
  return slot;
}

// Numbers are written to three decimals, so a red blast of radius 3 gives
// "Effect/Blast/1.000,0.000,0.000,1.000/3.000". Values that round alike, such as 3.0001 and
// 3.0004, share one template.
std::string Key(const std::string& path, Color c, float value = 0) {
  return fmt::format("{}/{:.3f},{:.3f},{:.3f},{:.3f}/{:.3f}", path, c.r, c.g, c.b, c.a, value);
}

// Besides the path, the key holds just the tint and the radius. Any other setting must be fixed
// for a given path, or the first caller's value would be kept for later ones. The outer lambda may
// capture by reference since it runs before this returns; the inner one copies the burst.
std::shared_ptr<Template> Make(const std::string& path, ParticleBurst b) {
  return Cached(Key(path, b.Tint, b.Radius), [&] {
    return std::make_shared<Template>(Template{path, [b] { return b.Build(); }});
  });
}

// Moves each channel the fraction `t` of the way to white: 0.2 with t = 0.6 becomes 0.2 + 0.8 *
// 0.6 = 0.68. The alpha is set to 1 whatever the input had.
Color Brighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1}; }

}  // namespace

// The longest particle life, 0.12, is under the duration of 0.15, so the sparks of the opening
// burst are gone before the effect is due to be destroyed. A longer life needs a longer duration.
std::shared_ptr<Template> WeaponEffects::MuzzleFlash(Color color) {
  return Make("Effect/MuzzleFlash",
              {.Name = "MuzzleFlash", .Duration = 0.15f, .Count = 8, .Lifetime = {0.06f, 0.12f}, .Speed = {2, 6},
               .Size = {0.25f, 0.45f}, .Tint = Brighter(color, 0.6f), .Shape = ParticleShape::Cone, .Radius = 0.05f,
               .ConeAngle = 20});
}

std::shared_ptr<Template> WeaponEffects::Hit(Color color) {
  return Make("Effect/Hit", {.Name = "Hit", .Duration = 0.35f, .Count = 14, .Lifetime = {0.15f, 0.3f},
                             .Speed = {3, 7}, .Size = {0.15f, 0.3f}, .Tint = Brighter(color, 0.4f),
                             .Shape = ParticleShape::Cone, .Radius = 0.1f, .ConeAngle = 60});
}

std::shared_ptr<Template> WeaponEffects::Blast(Color color, float radius) {
  // The key takes the colour as given, before brightening. Speed and starting radius scale with
  // the blast: radius 2 gives speeds of 3 to 6 and a start within 0.4, so a larger blast spreads
  // further in the same time.
  return Cached(Key("Effect/Blast", color, radius), [&] { return std::make_shared<Template>(Template{"Effect/Blast", [color, radius] {
    GameObject* root = ParticleBurst{.Name = "Blast", .Duration = 0.7f, .Count = 36, .Lifetime = {0.3f, 0.6f},
                                     .Speed = {radius * 1.5f, radius * 3.0f}, .Size = {0.6f, 1.2f},
                                     .Tint = Brighter(color, 0.5f), .Radius = radius * 0.2f}.Build();
    // The smoke keeps a fixed slow speed, and its radius alone follows the blast. Its longest life
    // equals the duration of both systems, so it lasts as long as the root does.
    GameObject* smoke = ParticleBurst{.Name = "Smoke", .Duration = 0.7f, .Count = 14, .Lifetime = {0.5f, 0.7f},
                                      .Speed = {0.5f, 1.5f}, .Size = {0.9f, 1.6f}, .Tint = {0.3f, 0.28f, 0.26f, 0.8f},
                                      .Radius = radius * 0.4f, .Gravity = -0.1f, .ShrinkTo = 1}.Build();
    // Joined without keeping the world position, the smoke sits at the root's origin, moves with
    // it and is destroyed with it.
    smoke->GetTransform()->SetParent(root->GetTransform(), false);
    return root;
  }}); });
}

std::shared_ptr<Template> WeaponEffects::CannonBlast(Color color, float reach) {
  return Cached(Key("Effect/CannonBlast", color, reach), [&] {
    // Speeds are the reach divided by the two ends of the lifetime range. For a reach of 12 they
    // run from 30 to 40, so the slowest particle with the longest life covers 30 * 0.4 = 12, as
    // does the fastest with the shortest, 40 * 0.3. Changing the lifetimes means changing these
    // divisors too.
    return std::make_shared<Template>(Template{"Effect/CannonBlast", [color, reach] {
      // Fire races out along the muzzle's forward and fans as it goes; smoke puffs at the
      // barrel.
      GameObject* root = ParticleBurst{.Name = "CannonBlast", .Duration = 0.5f, .Count = 40, .Lifetime = {0.3f, 0.4f},
                                       .Speed = {reach / 0.4f, reach / 0.3f}, .Size = {0.5f, 1.1f},
                                       .Tint = Brighter(color, 0.4f), .Shape = ParticleShape::Cone, .Radius = 0.15f,
                                       .ConeAngle = 12, .ShrinkTo = 1}.Build();
      GameObject* smoke = ParticleBurst{.Name = "Smoke", .Duration = 0.5f, .Count = 8, .Lifetime = {0.4f, 0.5f},
                                        .Speed = {0.5f, 1.5f}, .Size = {0.5f, 0.9f},
                                        .Tint = {0.35f, 0.33f, 0.3f, 0.7f}, .Radius = 0.2f, .Gravity = -0.1f,
                                        .ShrinkTo = 1}.Build();
      smoke->GetTransform()->SetParent(root->GetTransform(), false);
      return root;
    }});
  });
}

// Takes no parameters, so every call gives the same key and the same template.
std::shared_ptr<Template> WeaponEffects::Burn() {
  return Make("Effect/Burn", {.Name = "Burn", .Duration = 0.6f, .Count = 10, .Lifetime = {0.3f, 0.6f},
                              .Speed = {1, 3}, .Size = {0.5f, 0.9f}, .Tint = Color::Rgb255(255, 120, 30),
                              .Shape = ParticleShape::Box, .Gravity = -0.4f, .Rate = 30});
}

std::shared_ptr<Template> WeaponEffects::GroundMark(Color color, float radius) {
  return Cached(Key("Effect/GroundMark", color, radius), [&] {
    return std::make_shared<Template>(Template{"Effect/GroundMark", [color, radius] {
      // A ring of embers glowing for the whole strike, flaring up every half second when a
      // blast falls.
      GameObject* root = ParticleBurst{.Name = "GroundMark", .Duration = 3.0f, .Count = 24, .Lifetime = {0.5f, 0.8f},
                                       .Speed = {0, 0.3f}, .Size = {0.25f, 0.4f}, .Tint = color,
                                       .Shape = ParticleShape::Sphere, .Radius = radius, .Rate = 30, .ShrinkTo = 1}
                             .Build();
      // A count of 0 leaves out the opening burst; the flare's particles come from the burst list
      // set below.
      GameObject* flare = ParticleBurst{.Name = "Flare", .Duration = 3.0f, .Count = 0, .Lifetime = {0.3f, 0.5f},
                                        .Speed = {radius, radius * 2.5f}, .Size = {0.6f, 1.1f},
                                        .Tint = Brighter(color, 0.5f), .Radius = radius * 0.3f, .Gravity = -0.2f}
                              .Build();
      // Five bursts at 0.5, 1, 1.5, 2 and 2.5 seconds. Particles live up to 0.5, so the last are
      // gone at 3, the duration of the mark.
      flare->GetComponent<ParticleSystem>()->Bursts = {{.Time = 0.5f, .Count = 30, .Cycles = 5, .IntervalSeconds = 0.5f}};
      // Leaves room for four bursts of 30 at once, though a burst has faded by the time the next
      // one starts.
      flare->GetComponent<ParticleSystem>()->MaxParticles = 120;
      flare->GetTransform()->SetParent(root->GetTransform(), false);
      return root;
    }});
  });
}

std::shared_ptr<Template> WeaponEffects::Pulse() {
  // With no colour or size to tell apart, the path alone serves as the key.
  return Cached("Effect/Pulse", [] { return std::make_shared<Template>(Template{"Effect/Pulse", [] {
    // The ring runs flat over the ground: the cone faces up and throws its particles out
    // along its rim.
    GameObject* root = GameObject::Create("Pulse");
    // Starting 0.5 out, particles travel between 15 * 0.45 = 6.75 and 16 * 0.5 = 8, so the ring
    // ends about 7.25 to 8.5 from the centre, close to the range of 8 of the weapon that uses it.
    GameObject* ring = ParticleBurst{.Name = "Ring", .Duration = 0.5f, .Count = 96, .Lifetime = {0.45f, 0.5f},
                                     .Speed = {15, 16}, .Size = {0.7f, 0.9f}, .Tint = Color::Rgb255(150, 220, 255),
                                     .Shape = ParticleShape::Cone, .Radius = 0.5f, .ConeAngle = 90, .ShrinkTo = 1}
                           .Build();
    ring->GetTransform()->SetParent(root->GetTransform(), false);
    // The tilt is on the child, so a rotation given to the root when it is spawned does not
    // replace it.
    ring->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    return root;
  }}); });
}

// Its settings are fixed too, so one template serves all calls. The longest life equals the
// duration.
std::shared_ptr<Template> WeaponEffects::Recharge() {
  return Make("Effect/Recharge", {.Name = "Recharge", .Duration = 0.9f, .Count = 16, .Lifetime = {0.5f, 0.9f},
                                  .Speed = {0.5f, 1.5f}, .Size = {0.2f, 0.35f}, .Tint = Color::Rgb255(90, 255, 120),
                                  .Shape = ParticleShape::Box, .Gravity = -0.3f, .Rate = 24});
}

}  // namespace content
