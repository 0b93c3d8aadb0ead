/*
 * Assembles a complete weapon object from its art number, which selects the look, the shot sound,
 * the range and the weapon component. Registration and the single-template call just store a
 * function; the object is built when that function runs. Building goes from the model to the
 * sound, the range trigger and last the component with its bullet or effect. The model comes first
 * because later steps find its nodes by name: the laser needs "Model" and, under it, "FirePoint".
 * Looks, sounds and ranges sit in separate switches, so a new weapon needs an entry in each unless
 * the default suits it.
 */
#include "content/Weapons/WeaponTemplates.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Projectiles/Projectiles.h"
#include "content/Sounds/Synth.h"
#include "content/Templates.h"
#include "content/Weapons/WeaponEffects.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Bomb.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/MeshRenderer.h"
#include "game/View/Equip/Weapon/LaserBeam.h"
#include "game/View/Equip/Weapon/Weapon1.h"
#include "game/View/Equip/Weapon/Weapon10.h"
#include "game/View/Equip/Weapon/Weapon11.h"
#include "game/View/Equip/Weapon/Weapon12.h"
#include "game/View/Equip/Weapon/Weapon13.h"
#include "game/View/Equip/Weapon/Weapon14.h"
#include "game/View/Equip/Weapon/Weapon2.h"
#include "game/View/Equip/Weapon/Weapon3.h"
#include "game/View/Equip/Weapon/Weapon4.h"
#include "game/View/Equip/Weapon/Weapon5.h"
#include "game/View/Equip/Weapon/Weapon6.h"
#include "game/View/Equip/Weapon/Weapon7.h"
#include "game/View/Equip/Weapon/Weapon8.h"
#include "game/View/Equip/Weapon/Weapon9.h"
#include "game/View/Equip/Weapon/WeaponTrigger.h"

namespace content {

using namespace engine;
using namespace content::Synth;

namespace {

using Part = ModelKit::PartDef;

// Height of the turret's parts above the mount.
constexpr float kPivotY = 0.2f;
// The parts are drawn in these units and shown larger, to read well from the camera.
constexpr float kModelScale = 1.6f;

// Trim colour by level: grey, green, blue, violet, orange, red, gold as the weapon grows.
Color LevelColor(int level) {
  static const Color ramp[] = {Color::Rgb255(150, 156, 166), Color::Rgb255(90, 200, 110), Color::Rgb255(70, 150, 240),
                               Color::Rgb255(170, 100, 240), Color::Rgb255(250, 150, 50), Color::Rgb255(235, 70, 70),
                               Color::Rgb255(255, 210, 60)};
  // Two levels share a colour: 1 and 2 give index 0, 7 and 8 give 3, 13 and 14 give 6. Levels
  // outside that span are held to the first or last colour.
  const int i = (level - 1) / 2;
  return ramp[i < 0 ? 0 : (i > 6 ? 6 : i)];
}

// Proportions of one weapon's model, in units before the model scale: a barrel of 0.45 shows as
// 0.72. A look lists just what differs from these defaults.
struct Look {
  int Barrels = 1;
  float BarrelLength = 0.45f;
  float BarrelThickness = 0.08f;
  // Barrels tilted up (degrees): mortars and lobbers.
  float Elevation = 0;
  float HeadSize = 0.3f;
  PrimitiveType Head = PrimitiveType::Cube;
  Color Accent = Color::White();
};

// The named fields must stay in the order in which the struct declares them, as the language
// requires. Weapons 11 and 13 have no barrels and get a dish and a cell instead; an unlisted
// number gets the plain defaults.
Look LookOf(int art) {
  switch (art) {
    case 1: return {.Barrels = 1, .BarrelLength = 0.42f, .Accent = Color::Rgb255(255, 196, 60)};
    case 2: return {.Barrels = 2, .BarrelLength = 0.4f, .BarrelThickness = 0.07f, .Accent = Color::Rgb255(80, 230, 255)};
    case 3: return {.Barrels = 3, .BarrelLength = 0.45f, .BarrelThickness = 0.065f, .Head = PrimitiveType::Cylinder,
                    .Accent = Color::Rgb255(120, 255, 110)};
    case 4: return {.Barrels = 1, .BarrelLength = 0.7f, .BarrelThickness = 0.06f, .Accent = Color::Rgb255(200, 110, 255)};
    case 5: return {.Barrels = 1, .BarrelLength = 0.3f, .BarrelThickness = 0.2f, .HeadSize = 0.36f,
                    .Accent = Color::Rgb255(255, 120, 40)};
    case 6: return {.Barrels = 1, .BarrelLength = 0.38f, .BarrelThickness = 0.14f, .Head = PrimitiveType::Sphere,
                    .Accent = Color::Rgb255(90, 160, 255)};
    case 7: return {.Barrels = 1, .BarrelLength = 0.36f, .BarrelThickness = 0.16f, .Elevation = 45,
                    .Accent = Color::Rgb255(255, 90, 40)};
    case 8: return {.Barrels = 1, .BarrelLength = 0.5f, .BarrelThickness = 0.05f, .Head = PrimitiveType::Sphere,
                    .Accent = Color::Rgb255(255, 60, 90)};
    case 9: return {.Barrels = 2, .BarrelLength = 0.34f, .BarrelThickness = 0.13f, .Elevation = 35,
                    .Accent = Color::Rgb255(255, 140, 30)};
    case 10: return {.Barrels = 4, .BarrelLength = 0.3f, .BarrelThickness = 0.09f, .Elevation = 25,
                     .Accent = Color::Rgb255(255, 80, 160)};
    case 11: return {.Barrels = 0, .HeadSize = 0.34f, .Head = PrimitiveType::Cylinder, .Accent = Color::Rgb255(120, 200, 255)};
    case 12: return {.Barrels = 2, .BarrelLength = 0.5f, .BarrelThickness = 0.06f, .HeadSize = 0.26f,
                     .Accent = Color::Rgb255(255, 230, 120)};
    case 13: return {.Barrels = 0, .HeadSize = 0.3f, .Head = PrimitiveType::Capsule, .Accent = Color::Rgb255(90, 255, 120)};
    case 14: return {.Barrels = 2, .BarrelLength = 0.75f, .BarrelThickness = 0.05f, .HeadSize = 0.3f,
                     .Accent = Color::Rgb255(160, 240, 255)};
    default: return {};
  }
}

// Each weapon's own shot sound.
std::shared_ptr<AudioClip> FireSound(int art) {
  // Indexed by the art number itself, hence the one extra element. There is no range check here,
  // so callers must pass a number from 0 to `kLastArtID`; the template functions below keep to
  // that.
  static std::shared_ptr<AudioClip> clips[WeaponTemplates::kLastArtID + 1];
  // A reference, so that assigning `clip` in the switch also fills the cache and the sound is
  // synthesised once per weapon.
  auto& clip = clips[art];
  if (clip) return clip;
  const std::string name = "Weapon" + std::to_string(art) + "Fire";
  switch (art) {
    case 1:
      // The length given to the sound covers its layers: here 0.16 seconds hold a tone of 0.13 and
      // a noise of 0.05. Lengthening a layer may call for a longer sound.
      clip = Sound(0.16f).Add(Tone{.Shape = Wave::Square, .StartHz = 900, .EndHz = 220, .Seconds = 0.13f, .Volume = 0.4f})
                 .Add(Noise{.Seconds = 0.05f, .Volume = 0.3f, .CutoffHz = 5000}).Clip(name, 0.6f);
      break;
    case 2:
      clip = Sound(0.1f).Add(Tone{.Shape = Wave::Saw, .StartHz = 1300, .EndHz = 500, .Seconds = 0.08f, .Volume = 0.4f})
                 .Clip(name, 0.5f);
      break;
    case 3:
      clip = Sound(0.08f).Add(Tone{.Shape = Wave::Triangle, .StartHz = 650, .EndHz = 280, .Seconds = 0.06f})
                 .Add(Noise{.Seconds = 0.04f, .Volume = 0.4f, .CutoffHz = 3000}).Clip(name, 0.55f);
      break;
    case 4:
      clip = Sound(0.25f).Add(Tone{.Shape = Wave::Saw, .StartHz = 300, .EndHz = 1600, .Seconds = 0.22f, .Volume = 0.4f})
                 .Soften(5000).Clip(name, 0.55f);
      break;
    case 5:
      clip = Sound(0.6f).Add(Noise{.Seconds = 0.55f, .Volume = 0.7f, .CutoffHz = 2200, .EndCutoffHz = 150})
                 .Add(Tone{.StartHz = 120, .EndHz = 40, .Seconds = 0.45f, .Volume = 0.6f}).Clip(name, 0.8f);
      break;
    case 6:
      clip = Sound(0.3f).Add(Tone{.Shape = Wave::Square, .StartHz = 520, .EndHz = 180, .Seconds = 0.26f, .Volume = 0.35f,
                                  .VibratoHz = 30, .VibratoDepth = 0.15f})
                 .Clip(name, 0.6f);
      break;
    case 7:
      clip = Sound(0.35f).Add(Tone{.StartHz = 180, .EndHz = 55, .Seconds = 0.3f, .Volume = 0.7f})
                 .Add(Noise{.Seconds = 0.12f, .Volume = 0.4f, .CutoffHz = 1200}).Clip(name, 0.75f);
      break;
    case 8:
      // The tone lasts the full 0.4 seconds of the clip, leaving no gap at its end.
      clip = Sound(0.4f).Add(Tone{.Shape = Wave::Saw, .StartHz = 180, .Seconds = 0.4f, .Volume = 0.3f, .VibratoHz = 12,
                                  .VibratoDepth = 0.05f})
                 .Soften(1500).Clip(name, 0.4f);
      break;
    case 9:
      clip = Sound(0.4f).Add(Noise{.Seconds = 0.38f, .Volume = 0.6f, .CutoffHz = 500, .EndCutoffHz = 3500})
                 .Add(Tone{.StartHz = 140, .EndHz = 90, .Seconds = 0.2f, .Volume = 0.5f}).Clip(name, 0.65f);
      break;
    case 10:
      clip = Sound(0.45f).Add(Tone{.Shape = Wave::Saw, .StartHz = 220, .EndHz = 900, .Seconds = 0.4f, .Volume = 0.35f,
                                   .VibratoHz = 18, .VibratoDepth = 0.08f})
                 .Add(Noise{.Seconds = 0.4f, .Volume = 0.3f, .CutoffHz = 1500}).Soften(4000).Clip(name, 0.6f);
      break;
    case 11:
      clip = Sound(0.5f).Add(Tone{.StartHz = 200, .EndHz = 1200, .Seconds = 0.25f, .Volume = 0.5f})
                 .Echo(0.08f, 0.45f, 3).Clip(name, 0.6f);
      break;
    case 12:
      clip = Sound(0.07f).Add(Tone{.Shape = Wave::Square, .StartHz = 1100, .EndHz = 500, .Seconds = 0.05f, .Volume = 0.3f,
                                   .DutyCycle = 0.25f})
                 .Clip(name, 0.45f);
      break;
    case 13:
      // Three notes start at 0, 0.1 and 0.2 seconds. Each of the first two lasts 0.12 and so
      // overlaps the next slightly; the last ends at 0.4, inside the 0.45 of the clip.
      clip = Sound(0.45f).Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(3), .Seconds = 0.12f})
                 .Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(7), .Seconds = 0.12f}, 0.1f)
                 .Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(10), .Seconds = 0.2f}, 0.2f).Clip(name, 0.5f);
      break;
    // Serves weapon 14, the one number in range without a case of its own.
    default:
      clip = Sound(0.35f).Add(Tone{.Shape = Wave::Saw, .StartHz = 2200, .EndHz = 90, .Seconds = 0.3f, .Volume = 0.45f})
                 .Add(Noise{.Seconds = 0.08f, .Volume = 0.5f, .CutoffHz = 7000}).Clip(name, 0.7f);
      break;
  }
  return clip;
}

// Puts the art number into the material's name, as in "Weapon3Head", so that weapons with
// different colours do not share a name. The temporary string lives until the call returns, which
// keeps the pointer from `c_str` valid.
std::shared_ptr<Material> Paint(int art, const char* part, Color color, Color glow = Color::Black()) {
  return ModelKit::Lit(("Weapon" + std::to_string(art) + part).c_str(), color, glow);
}

// The turning model: a hub on the mount, a head coloured by level, the barrels (or a dish or
// a cell for the weapons that do not shoot) and the muzzle at the barrels' tips.
void BuildModel(Transform* root, int art) {
  // The look comes from the weapon's kind and the trim from its number taken as a level, so the
  // stripe and tips tell the kind while the head tells the level.
  const Look look = LookOf(art);
  const Color trim = LevelColor(art);
  static auto dark = ModelKit::Lit("WeaponDark", Color::Rgb255(54, 58, 68));
  auto head = Paint(art, "Head", trim);
  auto accent = Paint(art, "Glow", look.Accent, Color{look.Accent.r * 0.8f, look.Accent.g * 0.8f, look.Accent.b * 0.8f, 1});

  ModelKit::Part("Hub", root, {.Type = PrimitiveType::Cylinder, .Position = {0, 0.03f, 0}, .Scale = {0.3f, 0.03f, 0.3f}}, dark);
  // The model turns about the weapon's own node, so it aims level; its parts stand above.
  GameObject* model = ModelKit::Node("Model", root);
  // Height and scale are put on this inner node, leaving "Model" itself unscaled at the mount,
  // where it can be turned without shifting the pivot.
  Transform* m = ModelKit::Node("Turret", model->GetTransform(), {0, kPivotY, 0})->GetTransform();
  m->SetLocalScale({kModelScale, kModelScale, kModelScale});
  const float h = look.HeadSize;
  // A cube head of size 0.3 has its top at 0.105. The stripe is centred at 0.108 and 0.02 thick,
  // so it stands about 0.013 proud of the head instead of being buried in it.
  ModelKit::Part("Head", m, {.Type = look.Head, .Scale = {h, h * 0.7f, h}}, head);
  // A stripe of the kind's colour across the head, readable from above.
  ModelKit::Part("Stripe", m, {.Position = {0, h * 0.36f, 0}, .Scale = {h * 0.9f, 0.02f, h * 0.25f}}, accent);

  // Starts 0.3 of the head's size ahead of its centre, still inside a head that reaches 0.5, so
  // the barrels' back ends are hidden.
  Transform* barrels = ModelKit::Node("Barrels", m, {0, 0, h * 0.3f})->GetTransform();
  // A positive turn about x points forward downwards, so the elevation is negated to raise the
  // barrels.
  barrels->SetLocalEulerAngles({-look.Elevation, 0, 0});
  // Barrel centres lie 1.3 thicknesses apart, which leaves a gap of 0.3. Two barrels of 0.07 sit
  // at x = -0.0455 and 0.0455. A single barrel stays at the centre.
  const float spread = look.BarrelThickness * 1.3f;
  for (int b = 0; b < look.Barrels; ++b) {
    float x = 0, y = 0;
    if (look.Barrels == 2) x = (b == 0 ? -0.5f : 0.5f) * spread;
    if (look.Barrels == 3) x = (static_cast<float>(b) - 1) * spread;
    // Four barrels form a square: the remainder picks left or right and the half picks the lower
    // or upper row, so b = 2 is upper left.
    if (look.Barrels == 4) {
      x = (b % 2 == 0 ? -0.5f : 0.5f) * spread;
      y = (b < 2 ? -0.5f : 0.5f) * spread;
    }
    const float t = look.BarrelThickness;
    // The cylinder stands along y and is 2 high at scale 1, so it is turned to lie along z and
    // scaled by half the length. For a length of 0.45 the scale is 0.225 and the centre 0.225, and
    // the barrel runs from 0 to 0.45.
    ModelKit::Part("Barrel", barrels,
                   {.Type = PrimitiveType::Cylinder, .Position = {x, y, look.BarrelLength * 0.5f},
                    .Scale = {t, look.BarrelLength * 0.5f, t}, .EulerDegrees = {90, 0, 0}},
                   dark);
    ModelKit::Part("Tip", barrels,
                   {.Type = PrimitiveType::Cylinder, .Position = {x, y, look.BarrelLength},
                    .Scale = {t * 1.25f, 0.03f, t * 1.25f}, .EulerDegrees = {90, 0, 0}},
                   accent);
  }
  if (art == 11)
    ModelKit::Part("Dish", m, {.Type = PrimitiveType::Cylinder, .Position = {0, h * 0.45f, 0}, .Scale = {h * 1.3f, 0.03f, h * 1.3f}},
                   accent);
  if (art == 13)
    ModelKit::Part("Cell", m, {.Type = PrimitiveType::Capsule, .Position = {0, h * 0.2f, 0}, .Scale = {h * 0.5f, h * 0.6f, h * 0.5f}},
                   accent);

  // The muzzle: at the barrels' tips, looking level along the model, so every shot and
  // every push leaves level whatever the barrels' tilt.
  const float reach = look.Barrels > 0 ? look.BarrelLength : h * 0.5f;
  // Made under the barrels so that their tilt, offset and scale place it, with 0.05 to clear the
  // tip. Weapon 1 gets (0.09 + 0.42 + 0.05) * 1.6, about 0.9, ahead of the model's node.
  GameObject* fire = ModelKit::Node("FirePoint", barrels, {0, 0, reach + 0.05f});
  // Moves the node up to the model while keeping its place in the world. The rotation has to be
  // reset after this: under the barrels, an identity rotation would still carry their tilt.
  fire->GetTransform()->SetParent(model->GetTransform(), true);
  fire->GetTransform()->SetLocalRotation(Quaternion::Identity());
}

// The range is a trigger sphere on a child node of its own, so it detects what enters without
// blocking it. The component that goes with it sits on the same node as the collider.
void AddRange(Transform* root, int art) {
  GameObject* range = ModelKit::Node("Range", root);
  range->AddComponent<SphereCollider>(WeaponTemplates::RangeOf(art))->SetIsTrigger(true);
  range->AddComponent<game::WeaponTrigger>();
}

// Force follows the radius, so a radius of 3 gives 6 and 1.5 gives 3. The bomb belongs to its node
// under the weapon; the caller just keeps the pointer.
Bomb* AddBomb(Transform* root, float radius) {
  auto* bomb = ModelKit::Node("Bomb", root)->AddComponent<Bomb>();
  bomb->Radius = radius;
  bomb->Force = 2 * radius;
  return bomb;
}

// The laser beam: a thin glowing bar from the muzzle, reaching out to the range's edge until
// it finds its target.
GameObject* AddLaser(Transform* model, float length, Color color) {
  // Looks the muzzle up by name, so the model must have been built already.
  GameObject* laser = ModelKit::Node("Laser", model->Find("FirePoint"));
  // Both bars below are 1 long and centred at z = 0.5, so they run from 0 to 1 and this z scale
  // alone sets the beam's length. It grows forward from the muzzle and its thickness stays the
  // same.
  laser->GetTransform()->SetLocalScale({1, 1, length});
  laser->AddComponent<game::LaserBeam>();
  auto core = ModelKit::Unlit("LaserCore", Color{1, 0.9f, 0.95f, 1});
  auto glow = ModelKit::Unlit("LaserGlow", Color{color.r, color.g, color.b, 0.55f});
  // Additive blending makes the wide, half-transparent glow brighten what is behind it, the thin
  // core included, rather than cover it.
  glow->Blend = BlendMode::Additive;
  ModelKit::Part("Core", laser->GetTransform(), {.Position = {0, 0, 0.5f}, .Scale = {0.05f, 0.05f, 1}}, core)
      ->GetComponent<MeshRenderer>()->CastShadows = false;
  ModelKit::Part("Glow", laser->GetTransform(), {.Position = {0, 0, 0.5f}, .Scale = {0.16f, 0.16f, 1}}, glow)
      ->GetComponent<MeshRenderer>()->CastShadows = false;
  // Hidden from the start, so that a weapon just built shows no beam.
  laser->SetActive(false);
  return laser;
}

// Adds the component and gives it its bullet, which may be null. Returning the concrete type lets
// the caller set the fields that just some weapons have.
template <class W>
W* Weapon(GameObject* root, std::shared_ptr<Template> bullet) {
  auto* w = root->AddComponent<W>();
  w->Bullet = std::move(bullet);
  return w;
}

GameObject* BuildWeapon(int art) {
  GameObject* root = GameObject::Create("Weapon" + std::to_string(art));
  Transform* r = root->GetTransform();
  BuildModel(r, art);
  auto* audio = ModelKit::Node("FireAudio", r)->AddComponent<AudioSource>();
  audio->Clip = FireSound(art);
  // Weapon 13 gets no range trigger, so the default range that `RangeOf` gives for it goes unused
  // here.
  if (art != 13) AddRange(r, art);
  const Look look = LookOf(art);
  // Most shooting weapons use the bullet of their own number; 12 borrows bullet 1 and 14 borrows
  // bullet 3. Weapons 5, 11 and 13 pass a particle effect as their bullet.
  switch (art) {
    case 1: Weapon<game::Weapon1>(root, Projectiles::PlayerBullet(1)); break;
    case 2: Weapon<game::Weapon2>(root, Projectiles::PlayerBullet(2)); break;
    case 3: Weapon<game::Weapon3>(root, Projectiles::PlayerBullet(3)); break;
    case 4: Weapon<game::Weapon4>(root, Projectiles::PlayerBullet(4)); break;
    case 5: {
      // The flames are sized by the weapon's range of 12, while the attack range and the bomb's
      // radius below are set separately; changing one does not change the others.
      auto* w = Weapon<game::Weapon5>(root, WeaponEffects::CannonBlast(look.Accent, WeaponTemplates::RangeOf(5)));
      w->AttackRange = 4;
      w->BlastBomb = AddBomb(r, 3);
      break;
    }
    case 6: Weapon<game::Weapon6>(root, Projectiles::PlayerBullet(6)); break;
    case 7: Weapon<game::Weapon7>(root, Projectiles::PlayerBullet(7)); break;
    case 8: {
      // The beam takes the place of a bullet, so none is given. Its length is the weapon's range
      // of 11.
      auto* w = Weapon<game::Weapon8>(root, nullptr);
      w->Laser = AddLaser(r->Find("Model"), WeaponTemplates::RangeOf(8), look.Accent);
      w->BlastBomb = AddBomb(r, 1.5f);
      break;
    }
    case 9: Weapon<game::Weapon9>(root, Projectiles::PlayerBullet(9)); break;
    case 10: Weapon<game::Weapon10>(root, Projectiles::PlayerBullet(10)); break;
    case 11: Weapon<game::Weapon11>(root, WeaponEffects::Pulse()); break;
    case 12: Weapon<game::Weapon12>(root, Projectiles::PlayerBullet(1)); break;
    case 13: Weapon<game::Weapon13>(root, WeaponEffects::Recharge()); break;
    default: Weapon<game::Weapon14>(root, Projectiles::PlayerBullet(3)); break;
  }
  return root;
}

}  // namespace

// One source for the trigger sphere, the laser's length and the cannon's reach, so a change here
// alters what the player sees as well as what the weapon detects.
float WeaponTemplates::RangeOf(int artID) {
  switch (artID) {
    case 7:
    case 9:
    case 10: return 15;
    case 8: return 11;
    case 11: return 8;
    case 14: return 16;
    default: return 12;
  }
}

// Returns null for a number out of range. Otherwise each call makes a new template, separate from
// the registered one although its path is the same. The number is captured by value, as the build
// function runs after this returns.
std::shared_ptr<Template> WeaponTemplates::Make(int artID) {
  if (artID < kFirstArtID || artID > kLastArtID) return nullptr;
  return std::make_shared<Template>(
      Template{"Prefab/Equip/Weapon/" + std::to_string(artID), [artID] { return BuildWeapon(artID); }});
}

void WeaponTemplates::RegisterAll() {
  // Each build function keeps its own copy of `art`; a reference would point at a loop variable
  // that is gone by the time a weapon is built. Paths already registered keep their template.
  for (int art = kFirstArtID; art <= kLastArtID; ++art)
    Templates::RegisterOnce("Prefab/Equip/Weapon/" + std::to_string(art), [art] { return BuildWeapon(art); });
}

}  // namespace content
