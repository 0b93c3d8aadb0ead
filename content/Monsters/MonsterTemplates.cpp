/*
 * Registers a template for each creature in the table kKinds and holds the code that assembles it.
 * BuildMonster turns one row into an object: physics body and agent on the root, the row's Build
 * function filling a scaled "Model" child with primitives, then a shadow, an HP bar and the
 * MonsterItem wired to its effects and sounds. The root stays unscaled, so sizes under it that
 * should match the visible model are multiplied by ModelScale by hand. The model has to stand
 * before its renderers are collected for the hit flash.
 */
#include "content/Monsters/MonsterTemplates.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/Art/ModelKit.h"
#include "content/Art/SpriteArt.h"
#include "content/Effects/MonsterEffects.h"
#include "content/Monsters/MonsterSounds.h"
#include "content/Projectiles/Projectiles.h"
#include "content/Templates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/View/Monster/MonsterItem.h"

namespace content {

using namespace engine;

namespace {

using Part = ModelKit::PartDef;
using Mat = std::shared_ptr<Material>;

// What each creature is built from. The model faces +z with its feet at the origin.
struct Kind {
  // Part of the template path and of the death effect's path, so it must be unique; the choice of
  // the attack sound also tests it.
  int ArtID;
  const char* Name;
  float Radius;  // body and agent
  float Height;
  // Decides what MonsterItem gets as its Bullet: a real projectile, or the strike effect for those
  // that hit up close.
  bool Gun;
  // For a kind with a gun it picks the cannon sound over the spit.
  bool Heavy;  // slams instead of swiping
  Color Skin;
  // In model units, as its node sits under the scaled model: the sniper's z of 1.75 ends up 1.75 *
  // 1.15, about 2.01, ahead of the root.
  Vector3 FirePoint;
  void (*Build)(Transform* model, Color skin);
  // The model is built in these units and shown this much larger: the small kinds are
  // enlarged to read from the camera high above; body and agent keep the sizes above.
  float ModelScale = 1;
};

Mat Skin(const char* name, Color c) { return ModelKit::Lit(name, c); }
// Darkens with k below 1 and brightens above it, with alpha fixed at 1. Nothing is clamped here:
// the runner's green of 204/255 = 0.8 times 1.25 just reaches 1.
Mat Shade(const char* name, Color c, float k) { return ModelKit::Lit(name, Color{c.r * k, c.g * k, c.b * k, 1}); }
// Always lit from within: eyes and glowing details, which read at night too.
Mat Glow(const char* name, Color c) { return ModelKit::Lit(name, c * 0.6f, c); }

void P(const char* name, Transform* t, PrimitiveType type, Vector3 at, Vector3 scale, const Mat& m,
       Vector3 euler = {}) {
  ModelKit::Part(name, t, {.Type = type, .Position = at, .Scale = scale, .EulerDegrees = euler}, m);
}
// A mirrored pair; `apart` is the distance of one eye from the middle, so 0.16 puts the two
// centres 0.32 from each other.
void Eyes(Transform* t, float y, float z, float apart, float size, const Mat& m) {
  for (float s : {-1.0f, 1.0f})
    P("Eye", t, PrimitiveType::Sphere, {s * apart, y, z}, {size, size, size}, m);
}

constexpr auto kCube = PrimitiveType::Cube;
constexpr auto kBall = PrimitiveType::Sphere;
constexpr auto kCyl = PrimitiveType::Cylinder;
constexpr auto kPill = PrimitiveType::Capsule;

// 1: a low, wide beetle on six legs with pincers.
void BuildCrawler(Transform* t, Color c) {
  auto body = Skin("CrawlerShell", c), dark = Shade("CrawlerLegs", c, 0.35f), band = Shade("CrawlerBand", c, 0.7f);
  auto eye = Glow("CrawlerEye", Color::Rgb255(255, 230, 60));
  P("Shell", t, kBall, {0, 0.45f, -0.05f}, {1.1f, 0.6f, 1.35f}, body);
  P("Band", t, kBall, {0, 0.5f, -0.1f}, {0.25f, 0.62f, 1.3f}, band);
  P("Head", t, kBall, {0, 0.38f, 0.6f}, {0.6f, 0.4f, 0.45f}, band);
  // s is the side, -1 or 1. It multiplies the x positions and the yaw and roll angles alike, which
  // makes the two sides mirror images; the other builders use the same loop.
  for (float s : {-1.0f, 1.0f}) {
    // The yaw is against the side, so both tips turn in towards the middle. The legs below roll
    // the other way about z: their outer ends drop by 0.3 * sin 30° = 0.15, from 0.2 to 0.05 above
    // the ground.
    P("Pincer", t, kCube, {s * 0.2f, 0.3f, 0.9f}, {0.1f, 0.1f, 0.4f}, dark, {0, -s * 25, 0});
    for (int i = 0; i < 3; ++i)
      P("Leg", t, kCube, {s * 0.6f, 0.2f, 0.35f - 0.4f * static_cast<float>(i)}, {0.6f, 0.08f, 0.1f}, dark,
        {0, 0, s * -30});
  }
  Eyes(t, 0.48f, 0.78f, 0.16f, 0.12f, eye);
}

// 2: a lean runner on two long legs, leaning into its run, with a tail.
void BuildRunner(Transform* t, Color c) {
  auto body = Skin("RunnerHide", c), dark = Shade("RunnerLegs", c, 0.45f), belly = Shade("RunnerBelly", c, 1.25f);
  auto eye = Glow("RunnerEye", Color::Rgb255(255, 140, 30));
  // A positive pitch tips the top of a part towards +z, here the lean into the run.
  P("Body", t, kPill, {0, 1.05f, 0}, {0.55f, 0.45f, 0.55f}, body, {35, 0, 0});
  P("Belly", t, kPill, {0, 1.0f, 0.08f}, {0.45f, 0.38f, 0.45f}, belly, {35, 0, 0});
  P("Head", t, kCube, {0, 1.45f, 0.42f}, {0.42f, 0.34f, 0.55f}, body);
  P("Jaw", t, kCube, {0, 1.31f, 0.5f}, {0.36f, 0.08f, 0.45f}, dark);
  P("Tail", t, kCube, {0, 0.85f, -0.6f}, {0.16f, 0.16f, 0.7f}, body, {25, 0, 0});
  for (float s : {-1.0f, 1.0f}) {
    // Thigh and shin pitch in opposite directions, so they meet in a knee that points forward.
    P("Thigh", t, kCube, {s * 0.22f, 0.7f, -0.05f}, {0.14f, 0.55f, 0.18f}, dark, {-20, 0, 0});
    P("Shin", t, kCube, {s * 0.22f, 0.27f, 0.05f}, {0.1f, 0.5f, 0.12f}, dark, {15, 0, 0});
    P("Foot", t, kCube, {s * 0.22f, 0.04f, 0.15f}, {0.18f, 0.08f, 0.35f}, dark);
    P("Arm", t, kCube, {s * 0.24f, 1.05f, 0.35f}, {0.08f, 0.35f, 0.08f}, dark, {-40, 0, 0});
  }
  Eyes(t, 1.55f, 0.7f, 0.14f, 0.1f, eye);
}

// 3: a squat purple blob with a spitting snout and eyes on stalks.
void BuildSpitter(Transform* t, Color c) {
  auto body = Skin("SpitterBlob", c), spot = Shade("SpitterSpot", c, 0.6f), stalk = Shade("SpitterStalk", c, 0.8f);
  auto snout = Skin("SpitterSnout", Color::Rgb255(120, 210, 80));
  auto eye = Glow("SpitterEye", Color::Rgb255(190, 255, 120));
  P("Blob", t, kBall, {0, 0.6f, 0}, {1.3f, 1.1f, 1.3f}, body);
  P("Spot", t, kBall, {0.4f, 0.85f, -0.3f}, {0.35f, 0.3f, 0.35f}, spot);
  P("Spot", t, kBall, {-0.45f, 0.6f, -0.25f}, {0.3f, 0.28f, 0.3f}, spot);
  // Cylinders stand along y; the pitch of 90 lays the snout and its lip along z.
  P("Snout", t, kCyl, {0, 0.7f, 0.72f}, {0.34f, 0.22f, 0.34f}, snout, {90, 0, 0});
  P("Lip", t, kCyl, {0, 0.7f, 0.95f}, {0.42f, 0.05f, 0.42f}, spot, {90, 0, 0});
  for (float s : {-1.0f, 1.0f}) {
    // The stalks lean outwards by 15°, and the eyes follow their tips: 0.22 * sin 15° is about
    // 0.06, which takes x from 0.28 to 0.34. That is why Eyes isn't used here.
    P("Stalk", t, kCyl, {s * 0.28f, 1.25f, 0.25f}, {0.07f, 0.22f, 0.07f}, stalk, {0, 0, s * -15});
    P("Eye", t, kBall, {s * 0.34f, 1.5f, 0.28f}, {0.2f, 0.2f, 0.2f}, eye);
  }
}

// 4: a hulking brute with long arms and heavy fists.
void BuildBrute(Transform* t, Color c) {
  auto body = Skin("BruteHide", c), dark = Shade("BruteDark", c, 0.55f), chest = Shade("BruteChest", c, 1.2f);
  auto eye = Glow("BruteEye", Color::Rgb255(255, 60, 40));
  P("Torso", t, kCube, {0, 1.45f, 0}, {1.6f, 1.2f, 1.05f}, body, {10, 0, 0});
  P("Chest", t, kCube, {0, 1.35f, 0.45f}, {1.1f, 0.7f, 0.25f}, chest, {10, 0, 0});
  P("Head", t, kCube, {0, 2.15f, 0.35f}, {0.55f, 0.45f, 0.5f}, body);
  P("Brow", t, kCube, {0, 2.3f, 0.6f}, {0.6f, 0.1f, 0.12f}, dark);
  for (float s : {-1.0f, 1.0f}) {
    P("Shoulder", t, kBall, {s * 0.95f, 1.85f, 0.05f}, {0.6f, 0.55f, 0.6f}, body);
    P("Arm", t, kCube, {s * 1.05f, 1.2f, 0.2f}, {0.42f, 1.1f, 0.42f}, body, {-15, 0, 0});
    P("Fist", t, kCube, {s * 1.05f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.6f}, dark);
    P("Leg", t, kCube, {s * 0.45f, 0.45f, -0.1f}, {0.5f, 0.9f, 0.5f}, dark);
  }
  // The head's front face is at 0.35 + 0.25 = 0.6, so eyes centred at 0.61 stand half out of it.
  // Move them with the head.
  Eyes(t, 2.2f, 0.61f, 0.14f, 0.1f, eye);
}

// 5: an armoured blue gunner with a cannon on its shoulder.
void BuildGunner(Transform* t, Color c) {
  auto body = Skin("GunnerArmour", c), dark = Shade("GunnerDark", c, 0.45f);
  auto metal = Skin("GunnerCannon", Color::Rgb255(90, 96, 108));
  auto eye = Glow("GunnerVisor", Color::Rgb255(255, 200, 60));
  P("Torso", t, kCyl, {0, 1.05f, 0}, {1.1f, 0.45f, 1.0f}, body);
  P("Dome", t, kBall, {0, 1.5f, 0}, {0.9f, 0.7f, 0.85f}, body);
  P("Visor", t, kCube, {0, 1.55f, 0.38f}, {0.55f, 0.14f, 0.12f}, eye);
  P("Mount", t, kCube, {0.6f, 1.55f, 0}, {0.3f, 0.3f, 0.5f}, dark);
  P("Cannon", t, kCyl, {0.6f, 1.6f, 0.5f}, {0.26f, 0.55f, 0.26f}, metal, {90, 0, 0});
  // The muzzle's z of 1.05 is the cannon's centre 0.5 plus its y scale 0.55, which the tilt turns
  // to z. FirePoint in kKinds lies just ahead at 1.15, so a change to the cannon has to reach
  // both.
  P("Muzzle", t, kCyl, {0.6f, 1.6f, 1.05f}, {0.34f, 0.06f, 0.34f}, dark, {90, 0, 0});
  for (float s : {-1.0f, 1.0f}) {
    P("Leg", t, kCube, {s * 0.35f, 0.35f, 0}, {0.32f, 0.7f, 0.4f}, dark);
    P("Foot", t, kCube, {s * 0.35f, 0.06f, 0.12f}, {0.4f, 0.12f, 0.6f}, dark);
  }
}

// 6: a crimson crusher like a horned rhinoceros, spikes along its back.
void BuildCrusher(Transform* t, Color c) {
  auto body = Skin("CrusherHide", c), dark = Shade("CrusherDark", c, 0.5f);
  auto bone = Skin("CrusherHorn", Color::Rgb255(236, 226, 200));
  auto eye = Glow("CrusherEye", Color::Rgb255(255, 180, 40));
  P("Body", t, kCube, {0, 1.4f, -0.2f}, {2.0f, 1.5f, 2.4f}, body);
  P("Hump", t, kBall, {0, 2.1f, -0.4f}, {1.7f, 0.9f, 2.0f}, body);
  P("Head", t, kCube, {0, 1.25f, 1.35f}, {1.2f, 1.0f, 0.9f}, dark);
  P("Horn", t, kCyl, {0, 1.5f, 1.95f}, {0.22f, 0.45f, 0.22f}, bone, {60, 0, 0});
  for (float s : {-1.0f, 1.0f}) {
    P("Tusk", t, kCyl, {s * 0.45f, 1.0f, 1.8f}, {0.14f, 0.3f, 0.14f}, bone, {70, 0, s * -20});
    for (float z : {0.6f, -0.9f}) P("Leg", t, kCube, {s * 0.7f, 0.35f, z}, {0.55f, 0.7f, 0.55f}, dark);
  }
  // Four spikes from z = 0.4 back to -0.95, turned 45° so that an edge faces forward.
  for (int i = 0; i < 4; ++i)
    P("Spike", t, kCube, {0, 2.55f, 0.4f - 0.45f * static_cast<float>(i)}, {0.18f, 0.4f, 0.18f}, bone, {0, 45, 0});
  Eyes(t, 1.45f, 1.8f, 0.35f, 0.14f, eye);
}

// 7: a yellow artillery crawler: a tracked hull, a turret and a long barrel.
void BuildArtillery(Transform* t, Color c) {
  auto body = Skin("ArtilleryHull", c), dark = Shade("ArtilleryTracks", c, 0.3f), stripe = Skin("ArtilleryStripe", Color::Rgb255(60, 56, 48));
  auto metal = Skin("ArtilleryBarrel", Color::Rgb255(80, 80, 86));
  auto eye = Glow("ArtilleryLamp", Color::Rgb255(255, 90, 50));
  P("Hull", t, kCube, {0, 0.75f, 0}, {1.8f, 0.7f, 2.3f}, body);
  // Slightly larger than the hull, 1.84 against 1.8, so the stripe stands 0.02 proud on each side
  // and doesn't share a surface with it.
  P("Stripe", t, kCube, {0, 0.78f, 0}, {1.84f, 0.14f, 2.34f}, stripe);
  for (float s : {-1.0f, 1.0f}) P("Track", t, kCube, {s * 1.0f, 0.4f, 0}, {0.45f, 0.7f, 2.5f}, dark);
  P("Turret", t, kCyl, {0, 1.35f, -0.1f}, {1.3f, 0.3f, 1.3f}, body);
  P("Barrel", t, kCyl, {0, 1.55f, 1.1f}, {0.28f, 0.9f, 0.28f}, metal, {80, 0, 0});
  // The pitch of 80 instead of 90 raises the barrel by 10°. The brake sits near its tip: 1.55 +
  // 0.9 * cos 80° is about 1.7 in y, and 1.1 + 0.9 * sin 80° about 1.99 in z.
  P("Brake", t, kCyl, {0, 1.7f, 1.95f}, {0.38f, 0.1f, 0.38f}, dark, {80, 0, 0});
  P("Lamp", t, kBall, {0.45f, 1.6f, 0.35f}, {0.16f, 0.16f, 0.16f}, eye);
}

// 8: a violet shade drifting above the ground, a hood over glowing eyes.
void BuildShade(Transform* t, Color c) {
  auto body = Skin("ShadeCloak", c), dark = Shade("ShadeHood", c, 0.45f), wisp = Shade("ShadeWisp", c, 1.4f);
  auto eye = Glow("ShadeEye", Color::Rgb255(255, 60, 220));
  P("Cloak", t, kCyl, {0, 0.9f, 0}, {0.9f, 0.55f, 0.9f}, body);
  // The lowest part, centred at 0.45; the gap down to the shadow quad on the ground is what makes
  // the creature seem to hover.
  P("Skirt", t, kCyl, {0, 0.45f, 0}, {1.1f, 0.12f, 1.1f}, wisp);
  P("Hood", t, kBall, {0, 1.55f, 0.05f}, {0.8f, 0.75f, 0.8f}, dark);
  P("Face", t, kBall, {0, 1.5f, 0.3f}, {0.5f, 0.45f, 0.3f}, Skin("ShadeVoid", Color::Rgb255(20, 10, 30)));
  for (float s : {-1.0f, 1.0f}) P("Claw", t, kCube, {s * 0.55f, 0.95f, 0.35f}, {0.12f, 0.5f, 0.12f}, wisp, {30, 0, s * 20});
  Eyes(t, 1.55f, 0.46f, 0.12f, 0.12f, eye);
}

// 9: a thin teal sniper on a tripod, a long barrel for a face.
void BuildSniper(Transform* t, Color c) {
  auto body = Skin("SniperShell", c), dark = Shade("SniperLegs", c, 0.4f);
  auto metal = Skin("SniperBarrel", Color::Rgb255(70, 74, 84));
  auto eye = Glow("SniperLens", Color::Rgb255(80, 240, 255));
  P("Body", t, kCyl, {0, 1.65f, 0}, {0.55f, 0.5f, 0.55f}, body);
  P("Head", t, kCube, {0, 2.2f, 0.1f}, {0.5f, 0.4f, 0.65f}, body);
  P("Barrel", t, kCyl, {0, 2.15f, 1.0f}, {0.14f, 0.7f, 0.14f}, metal, {90, 0, 0});
  P("Lens", t, kBall, {0.22f, 2.3f, 0.4f}, {0.16f, 0.16f, 0.16f}, eye);
  for (int i = 0; i < 3; ++i) {
    const float yaw = 120.0f * static_cast<float>(i);
    // A node turned by 0, 120 or 240° carries the strut, so the same local placement serves all
    // three legs. The strut's pitch brings its top close to the body's axis and sends its foot
    // outwards.
    GameObject* leg = ModelKit::Node("Leg", t, {0, 1.2f, 0});
    leg->GetTransform()->SetLocalEulerAngles({0, yaw, 0});
    P("Strut", leg->GetTransform(), kCube, {0, -0.55f, 0.35f}, {0.09f, 1.3f, 0.09f}, dark, {-28, 0, 0});
  }
}

// 10: the night warden, a towering dark golem with glowing runes and a core.
void BuildWarden(Transform* t, Color c) {
  auto body = Skin("WardenStone", c), dark = Shade("WardenDark", c, 0.6f);
  auto rune = Glow("WardenRune", Color::Rgb255(60, 230, 255));
  P("Torso", t, kCube, {0, 2.6f, 0}, {2.5f, 2.0f, 1.6f}, body);
  P("Core", t, kBall, {0, 2.7f, 0.75f}, {0.7f, 0.7f, 0.4f}, rune);
  P("Head", t, kCube, {0, 3.85f, 0.2f}, {0.9f, 0.7f, 0.8f}, dark);
  P("Visor", t, kCube, {0, 3.9f, 0.61f}, {0.6f, 0.12f, 0.05f}, rune);
  for (float s : {-1.0f, 1.0f}) {
    P("Shoulder", t, kCube, {s * 1.6f, 3.3f, 0}, {0.9f, 0.7f, 1.0f}, dark);
    P("Arm", t, kCube, {s * 1.7f, 2.2f, 0.2f}, {0.6f, 1.7f, 0.6f}, body, {-10, 0, 0});
    P("Fist", t, kCube, {s * 1.7f, 1.1f, 0.4f}, {0.85f, 0.8f, 0.85f}, dark);
    // Set at z = 0.52, a little ahead of the arm's front at 0.2 + 0.3 = 0.5, and given the arm's
    // pitch so that it lies along it.
    P("Rune", t, kCube, {s * 1.7f, 2.3f, 0.52f}, {0.12f, 1.0f, 0.04f}, rune, {-10, 0, 0});
    P("Leg", t, kCube, {s * 0.65f, 0.8f, 0}, {0.8f, 1.6f, 0.8f}, dark);
  }
}

// The rows are filled by position, so a new field in Kind must keep this order or be added at the
// end with a default. Rows that stop at the Build function take ModelScale 1. The templates'
// builders refer to these rows, so the table has to outlive them.
const Kind kKinds[] = {
    {1, "Crawler", 0.6f, 0.9f, false, false, Color::Rgb255(232, 92, 48), {0, 0.45f, 0.9f}, BuildCrawler, 1.2f},
    {2, "Runner", 0.5f, 1.5f, false, false, Color::Rgb255(128, 204, 64), {0, 1.2f, 0.9f}, BuildRunner, 1.3f},
    {3, "Spitter", 0.7f, 1.6f, true, false, Color::Rgb255(156, 84, 206), {0, 0.7f, 1.05f}, BuildSpitter, 1.25f},
    {4, "Brute", 1.0f, 2.4f, false, true, Color::Rgb255(150, 112, 80), {0, 1.2f, 1.0f}, BuildBrute},
    {5, "Gunner", 0.7f, 1.9f, true, false, Color::Rgb255(60, 122, 224), {0.6f, 1.6f, 1.15f}, BuildGunner, 1.15f},
    {6, "Crusher", 1.3f, 2.8f, false, true, Color::Rgb255(160, 36, 44), {0, 1.3f, 2.0f}, BuildCrusher},
    {7, "Artillery", 1.2f, 2.0f, true, true, Color::Rgb255(214, 178, 56), {0, 1.75f, 2.05f}, BuildArtillery},
    {8, "Shade", 0.6f, 2.0f, false, false, Color::Rgb255(92, 52, 140), {0, 1.2f, 0.7f}, BuildShade, 1.2f},
    {9, "NightSniper", 0.6f, 2.5f, true, false, Color::Rgb255(40, 156, 150), {0, 2.15f, 1.75f}, BuildSniper, 1.15f},
    {10, "NightWarden", 1.7f, 4.3f, false, true, Color::Rgb255(64, 66, 82), {0, 2.2f, 1.4f}, BuildWarden},
};

// The HP bar floating over the monster: a dark frame with the red fill "HP" on it, as a
// panel of 100 canvas units per unit, hidden until the first hit.
void BuildHpBar(Transform* monster, const Kind& k) {
  constexpr float kUnitsPerMetre = 100;
  // Follows the body's width but never falls below 1.1: the crawler's 1.6 * 0.6 = 0.96 is lifted
  // to 1.1, or 110 canvas units, while the crusher's 1.6 * 1.3 = 2.08 gives 208.
  const float width = std::max(1.1f, 1.6f * k.Radius) * kUnitsPerMetre;
  // The bar hangs on the unscaled root, so the model's scale is applied here: the crawler's sits
  // at 0.9 * 1.2 + 0.6 = 1.68.
  GameObject* info = ModelKit::Node("InfoUI", monster, {0, k.Height * k.ModelScale + 0.6f, 0});
  info->AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
  Transform* i = info->GetTransform();
  // Brings canvas units back to world size, so 110 units show 1.1 wide.
  i->SetLocalScale(Vector3::One() * (1 / kUnitsPerMetre));
  RectTransform::Of(info)->SetSizeDelta({width + 10, 26});
  auto image = [&](const char* name, Vector2 size, Color colour) {
    GameObject* go = ModelKit::Node(name, i);
    RectTransform::Of(go)->SetSizeDelta(size);
    auto* img = go->AddComponent<Image>();
    img->Color = colour;
    img->RaycastTarget = false;
    return img;
  };
  // The three images are stacked in the order they are made, so the fill has to come last. The
  // frame is 10 larger both ways, a border of 5.
  image("Frame", {width + 10, 26}, Color::Rgb255(24, 20, 26));
  image("Back", {width, 16}, Color::Rgb255(90, 30, 30));
  Image* hp = image("HP", {width, 16}, Color::Rgb255(240, 64, 52));
  hp->Type = ImageType::Filled;
  hp->FillMethod = ImageFillMethod::Horizontal;
  hp->FillOrigin = 0;
  info->SetActive(false);
}

// Appends to `out` the renderers at and below t whose material has exactly black emission. An
// object without a renderer or material is passed over, but its children are still visited.
void CollectFlashRenderers(Transform* t, std::vector<Ref<MeshRenderer>>& out) {
  // Glowing parts keep their glow; everything else flashes.
  if (auto* r = t->GetGameObject()->GetComponent<MeshRenderer>();
      r && r->SharedMaterial() && r->SharedMaterial()->EmissionColor == Color::Black())
    out.emplace_back(r);
  for (Transform* child : t->Children()) CollectFlashRenderers(child, out);
}

GameObject* BuildMonster(const Kind& k) {
  // Made on the first build and shared by the shadows of all kinds; a change to it would show
  // under every monster.
  static auto shade = [] {
    auto m = ModelKit::Unlit("MonsterShadow", Color(0.1f, 0.08f, 0.08f, 0.35f));
    m->Blend = BlendMode::Transparent;
    m->MainTexture = SpriteArt::Disc()->Texture;
    return m;
  }();

  GameObject* root = GameObject::Create(k.Name);
  root->Tag = "Monster";
  Transform* r = root->GetTransform();
  // Kinematic behind the agent; the monster component hands it to physics for a knock-back,
  // which pushes it along the ground whatever the slant of the shot.
  root->AddComponent<Rigidbody>(RigidbodyDef{
      .UseGravity = false,
      .IsKinematic = true,
      .Constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY});
  // A capsule can't be shorter than its two round ends together. The crawler's 0.9 therefore
  // becomes 2 * 0.6 = 1.2 and the artillery's 2.0 becomes 2.4; the other kinds keep their own
  // height.
  root->AddComponent<CapsuleCollider>(k.Radius, std::max(k.Height, 2 * k.Radius), 1, Vector3{0, k.Height / 2, 0});
  auto* agent = root->AddComponent<NavMeshAgent>();
  agent->SetRadius(k.Radius);
  agent->SetHeight(k.Height);
  agent->SetAcceleration(24);
  // The model turns to the robot by itself; the root keeps its heading.
  agent->SetUpdateRotation(false);

  GameObject* model = ModelKit::Node("Model", r);
  // Only the model is enlarged; on the root, the scale would change the collider and the agent
  // too.
  model->GetTransform()->SetLocalScale(Vector3::One() * k.ModelScale);
  k.Build(model->GetTransform(), k.Skin);
  // Placed under the model rather than the root, so it turns with the model and shots leave from
  // the visible muzzle.
  ModelKit::Node("FirePoint", model->GetTransform(), k.FirePoint);
  // A flat quad lifted 0.03 off the ground so the two surfaces don't flicker. It hangs on the
  // root, outside the model, which also keeps it out of the flash list. The crawler's is 2.6 * 0.6
  // * 1.2, about 1.87, across.
  GameObject* shadow = ModelKit::Part(
      "Shadow", r,
      {.Type = PrimitiveType::Quad,
       .Position = {0, 0.03f, 0},
       .Scale = {2.6f * k.Radius * k.ModelScale, 2.6f * k.Radius * k.ModelScale, 1},
       .EulerDegrees = {90, 0, 0}},
      shade);
  // The quad is itself the shadow and must not throw another.
  shadow->GetComponent<MeshRenderer>()->CastShadows = false;
  BuildHpBar(r, k);

  auto* item = root->AddComponent<game::MonsterItem>();
  item->IsUseGun = k.Gun;
  item->Bullet = k.Gun ? Projectiles::MonsterBullet1() : MonsterEffects::Strike();
  item->DieBombVFX = MonsterEffects::DeathBlast(k.ArtID, k.Skin, k.Height);
  // Starts at the model, after Build has filled it; run earlier, it would find nothing to flash.
  CollectFlashRenderers(model->GetTransform(), item->ModelRendererList);
  auto* attack = ModelKit::Node("AttackAudio", r)->AddComponent<AudioSource>();
  // Among the gunners, the artillery is heavy and ids 5 and 9 are named here, which leaves the
  // spit to the spitter. Without a gun, the heavy kinds slam and the rest swipe.
  attack->Clip = k.Gun ? (k.Heavy || k.ArtID == 5 || k.ArtID == 9 ? MonsterSounds::Cannon() : MonsterSounds::Spit())
                       : (k.Heavy ? MonsterSounds::Slam() : MonsterSounds::Strike());
  item->AttackAudio = attack;
  return root;
}

}  // namespace

void RegisterMonsterTemplates() {
  for (const Kind& k : kKinds) {
    // k refers to an element of kKinds, not to a copy local to the loop, so the captured reference
    // stays valid after this function returns. Looping by value would leave it dangling.
    Templates::RegisterOnce("Prefab/Monster/" + std::to_string(k.ArtID), [&k] { return BuildMonster(k); });
  }
}

}  // namespace content
