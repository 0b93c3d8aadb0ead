#include "content/Robot/Robot.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Art/SpriteArt.h"
#include "content/Robot/RobotLegs.h"
#include "content/Robot/RobotSounds.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/VFX/DestroyVFX.h"
#include "game/View/Player/FillUpRangeItem.h"
#include "game/View/Player/Player.h"

namespace content {

using namespace engine;

namespace {

using Part = ModelKit::PartDef;

// The robot's origin is between its feet; it faces +z.
constexpr float kBodyY = 1.45f;
constexpr float kBodyHeight = 0.75f;
constexpr float kMountY = kBodyY + kBodyHeight / 2;
// Mount positions on the back plate, in mount order: front pair, middle pair, rear pair.
constexpr Vector3 kMounts[6] = {{-0.5f, 0, 0.55f}, {0.5f, 0, 0.55f},   {-0.5f, 0, 0},
                                {0.5f, 0, 0},      {-0.5f, 0, -0.55f}, {0.5f, 0, -0.55f}};
// The model is built in these units and shown a touch larger, to read well from the camera
// while the monsters that strike it from two units away stay clear of its hull.
constexpr float kModelScale = 1.05f;
// How far the robot's origin stands above the ground it rests on.
constexpr float kStanceLift = 0.15f;
// Pickups this near the robot are collected.
constexpr float kPickUpRadius = 4.5f;
// Width of the energy bars floating above the robot.
constexpr float kBarWidth = 1.9f;

// A flat-shaded armour material: its colour is in the plate texture and the material stays
// white, so a hit flash that tints the material and returns it to white keeps the paint.
std::shared_ptr<Material> Armour(const char* name, Color paint) {
  auto m = ModelKit::Lit(name, Color::White());
  m->MainTexture = SpriteArt::ArmourPlate(paint);
  return m;
}

void BuildHull(Transform* model) {
  static auto hull = Armour("RobotHull", Color::Rgb255(226, 230, 236));
  static auto trim = Armour("RobotTrim", Color::Rgb255(240, 150, 44));
  static auto dark = ModelKit::Lit("RobotDark", Color::Rgb255(58, 62, 72));
  static auto visor = ModelKit::Lit("RobotVisor", Color::Rgb255(40, 60, 70), Color::Rgb255(60, 210, 255));
  static auto beacon = ModelKit::Lit("RobotBeacon", Color::Rgb255(120, 20, 20), Color::Rgb255(255, 60, 40));

  ModelKit::Part("Hips", model, {.Position = {0, 1.0f, 0}, .Scale = {1.1f, 0.4f, 1.1f}}, dark);
  ModelKit::Part("Body", model, {.Position = {0, kBodyY, 0}, .Scale = {1.7f, kBodyHeight, 1.9f}}, hull);
  ModelKit::Part("BodyTrim", model, {.Position = {0, kBodyY - 0.22f, 0}, .Scale = {1.76f, 0.18f, 1.96f}}, trim);
  ModelKit::Part("Head", model, {.Position = {0, kBodyY + 0.4f, 1.0f}, .Scale = {0.9f, 0.55f, 0.7f}}, hull);
  ModelKit::Part("Visor", model, {.Position = {0, kBodyY + 0.45f, 1.36f}, .Scale = {0.72f, 0.2f, 0.04f}}, visor);
  ModelKit::Part(
      "Antenna", model,
      {.Type = PrimitiveType::Cylinder, .Position = {0.3f, kBodyY + 0.9f, 0.9f}, .Scale = {0.05f, 0.25f, 0.05f}}, dark);
  ModelKit::Part(
      "Beacon", model,
      {.Type = PrimitiveType::Sphere, .Position = {0.3f, kBodyY + 1.17f, 0.9f}, .Scale = {0.14f, 0.14f, 0.14f}},
      beacon);
  ModelKit::Part("Exhaust", model, {.Position = {0, kBodyY, -1.0f}, .Scale = {0.9f, 0.4f, 0.14f}}, dark);
}

// The six mount sockets on the back plate. They stand beside the mount nodes, not under
// them: whatever hangs under a mount is its weapon.
void BuildSockets(Transform* model) {
  static auto socket = ModelKit::Lit("RobotSocket", Color::Rgb255(70, 74, 86));
  static auto light = ModelKit::Lit("RobotSocketLight", Color::Rgb255(40, 70, 80), Color::Rgb255(40, 150, 190));
  GameObject* sockets = ModelKit::Node("Sockets", model, {0, kMountY, 0});
  for (int m = 0; m < 6; ++m) {
    Transform* s = sockets->GetTransform();
    const std::string n = std::to_string(m + 1);
    ModelKit::Part(("Socket" + n).c_str(), s,
                   {.Type = PrimitiveType::Cylinder,
                    .Position = kMounts[m] + Vector3{0, 0.05f, 0},
                    .Scale = {0.44f, 0.05f, 0.44f}},
                   socket);
    ModelKit::Part(
        ("SocketLight" + n).c_str(), s,
        {.Type = PrimitiveType::Cylinder, .Position = kMounts[m] + Vector3{0, 0.11f, 0}, .Scale = {0.2f, 0.02f, 0.2f}},
        light);
  }
}

// The three energy bars on a panel floating over the robot: HP2 trails behind a loss, HP3
// is the energy itself and HP eases up after a gain, drawn back to front in that order over
// one dark frame. The panel is 100 canvas units per unit of the model, so the bars keep
// their size in the world whatever the model's scale.
void BuildEnergyBars(Transform* armature) {
  constexpr float kUnitsPerMetre = 100;
  constexpr float kBarUnits = kBarWidth * kUnitsPerMetre;
  GameObject* info = ModelKit::Node("InfoUI", armature, {0, 4.8f, 0});
  info->AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
  Transform* i = info->GetTransform();
  // Tilted to face the camera looking down on the arena.
  i->SetLocalEulerAngles({60, 0, 0});
  i->SetLocalScale(Vector3::One() * (1 / kUnitsPerMetre));
  RectTransform::Of(info)->SetSizeDelta({kBarUnits + 12, 30});

  auto image = [&](const char* name, Vector2 size, Color colour) {
    GameObject* go = ModelKit::Node(name, i);
    RectTransform::Of(go)->SetSizeDelta(size);
    auto* img = go->AddComponent<Image>();
    img->Color = colour;
    img->RaycastTarget = false;
    return img;
  };
  image("Frame", {kBarUnits + 12, 30}, Color::Rgb255(24, 28, 36));
  const struct {
    const char* Name;
    Color Colour;
  } bars[] = {{"HP2", Color::Rgb255(255, 110, 70)}, {"HP3", Color::Rgb255(200, 255, 180)},
              {"HP", Color::Rgb255(84, 214, 92)}};
  for (const auto& bar : bars) {
    Image* img = image(bar.Name, {kBarUnits, 18}, bar.Colour);
    img->Type = ImageType::Filled;
    img->FillMethod = ImageFillMethod::Horizontal;
    img->FillOrigin = 0;
  }
}

// One burst of a death blast: particles flung out from the robot's body.
ParticleSystem* Burst(const char* name, Transform* parent, int count, Color from, Color to, float speedMin,
                      float speedMax, float sizeMin, float sizeMax, float lifetime, float gravity, uint32_t seed) {
  GameObject* go = ModelKit::Node(name, parent, {0, kBodyY, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->RandomSeed = seed;
  ps->Looping = false;
  ps->Duration = lifetime;
  ps->StartLifetime = {lifetime * 0.5f, lifetime};
  ps->StartSpeed = {speedMin, speedMax};
  ps->StartSize = {sizeMin, sizeMax};
  ps->StartColor = from;
  ps->GravityModifier = gravity;
  ps->SimulationSpace = ParticleSimulationSpace::World;
  ps->RateOverTime = 0;
  ps->Bursts.push_back({.Time = 0, .Count = count});
  ps->MaxParticles = count;
  ps->Shape = ParticleShape::Sphere;
  ps->Radius = 0.6f;
  ps->ColorOverLifetimeEnabled = true;
  ps->ColorOverLifetime = Gradient::Between(from, to);
  ps->SizeOverLifetimeEnabled = true;
  ps->SizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.3f);
  return ps;
}

// The robot's death: a white-hot flash, a fireball of sparks and a cloud of dark smoke, gone
// after 2.5 s.
std::shared_ptr<Template> DeathBlast() {
  static auto blast = std::make_shared<Template>(Template{"RobotDieBomb", [] {
    GameObject* root = GameObject::Create("RobotDieBomb");
    Transform* r = root->GetTransform();
    Burst("Flash", r, 14, Color::Rgb255(255, 250, 220), Color(1, 0.6f, 0.2f, 0), 1, 3, 2.2f, 3.4f, 0.35f, 0, 403);
    Burst("Fire", r, 80, Color::Rgb255(255, 236, 140), Color(1, 0.25f, 0.05f, 0), 5, 12, 0.6f, 1.3f, 1.1f, 0.6f,
          401);
    Burst("Smoke", r, 30, Color(0.25f, 0.24f, 0.26f, 0.9f), Color(0.1f, 0.1f, 0.12f, 0), 1.5f, 4, 0.9f, 1.8f,
          2.2f, -0.15f, 402);
    root->AddComponent<game::DestroyVFX>()->DestroyTime = 2.5f;
    return root;
  }});
  return blast;
}

// The renderers that flash red on a hit: those painted by their texture on a white
// material, which the flash's return to white leaves as they were.
void CollectFlashRenderers(Transform* t, std::vector<Ref<MeshRenderer>>& out) {
  if (auto* r = t->GetGameObject()->GetComponent<MeshRenderer>();
      r && r->SharedMaterial() && r->SharedMaterial()->MainColor == Color::White() &&
      r->SharedMaterial()->MainTexture)
    out.emplace_back(r);
  for (Transform* child : t->Children()) CollectFlashRenderers(child, out);
}

}  // namespace

GameObject* BuildRobot(Transform* holder) {
  static auto plateGlow = ModelKit::Lit("EquipPlateGlow", Color::Rgb255(60, 120, 40), Color::Rgb255(120, 255, 90));

  GameObject* robot = ModelKit::Node("Player", holder);
  robot->Tag = "Player";
  auto* player = robot->AddComponent<game::Player>();
  // Upright whatever it bumps into. The drag is light: each physics step takes a hundredth of
  // the walk the stick sets, so a held stick walks at (nearly) its full speed, and let go the
  // robot glides to rest on its drag and the ground's friction within a second and a half.
  robot->AddComponent<Rigidbody>(RigidbodyDef{.Mass = 5, .Drag = 0.5f, .Constraints = RigidbodyConstraints::FreezeRotation});
  // The body reaches a little below the robot's origin, and the model hangs that much lower,
  // so the origin stands just above the ground and the downward stance ray starts outside it.
  robot->AddComponent<CapsuleCollider>(1.1f, 2.8f, 1, Vector3{0, 1.4f - kStanceLift, 0});
  Transform* r = robot->GetTransform();

  GameObject* model = ModelKit::Node("Model", r, {0, -kStanceLift, 0});
  GameObject* alien = ModelKit::Node("alien robot", model->GetTransform());
  alien->GetTransform()->SetLocalScale({kModelScale, kModelScale, kModelScale});
  Transform* a = alien->GetTransform();
  BuildRobotLegs(r, a);
  BuildHull(a);
  BuildSockets(a);

  GameObject* armature = ModelKit::Node("Armature", a);
  GameObject* mounts = ModelKit::Node("EquipHoleList", armature->GetTransform(), {0, kMountY + 0.12f, 0});
  for (int m = 0; m < 6; ++m)
    ModelKit::Node(("EquipHole" + std::to_string(m + 1)).c_str(), mounts->GetTransform(), kMounts[m]);
  BuildEnergyBars(armature->GetTransform());

  // A lit ring round each mount that holds a weapon, shown in the bag.
  GameObject* plates = ModelKit::Node("EquipPlate", r, {0, kMountY - kStanceLift, 0});
  auto* plateList = plates->AddComponent<game::EquipPlate>();
  for (int m = 0; m < 6; ++m) {
    GameObject* plate = ModelKit::Part(("Plate" + std::to_string(m + 1)).c_str(), plates->GetTransform(),
                                       {.Type = PrimitiveType::Cylinder,
                                        .Position = kMounts[m] + Vector3{0, 0.03f, 0},
                                        .Scale = {0.52f, 0.03f, 0.52f}},
                                       plateGlow);
    plate->SetActive(false);
    plateList->PlateList.emplace_back(plate);
  }
  // A soft dark pool on the ground under the robot, which ties it to the floor.
  static auto shade = [] {
    auto m = ModelKit::Unlit("RobotShadow", Color(0.1f, 0.12f, 0.08f, 0.35f));
    m->Blend = BlendMode::Transparent;
    m->MainTexture = SpriteArt::Disc()->Texture;
    return m;
  }();
  GameObject* shadow = ModelKit::Part("Shadow", r,
                                      {.Type = PrimitiveType::Quad,
                                       .Position = {0, 0.03f - kStanceLift, 0},
                                       .Scale = {3.6f * kModelScale, 3.4f * kModelScale, 1},
                                       .EulerDegrees = {90, 0, 0}},
                                      shade);
  shadow->GetComponent<MeshRenderer>()->CastShadows = false;
  ModelKit::Node("VFXList", r);
  ModelKit::Node("DieAudio", r)->AddComponent<AudioSource>()->Clip = RobotSounds::Die();
  auto* hitAudio = ModelKit::Node("HitAudio", r)->AddComponent<AudioSource>();
  hitAudio->Clip = RobotSounds::Hit();
  player->HitAudio = hitAudio;
  player->DieBombFVX = DeathBlast();
  CollectFlashRenderers(a, player->ModelRendererList);

  // The pick-up range: pickups within it are collected and fly in.
  GameObject* range = ModelKit::Node("FillUpRange", r, {0, 1, 0});
  range->AddComponent<SphereCollider>(kPickUpRadius)->SetIsTrigger(true);
  range->AddComponent<game::FillUpRangeItem>();
  // The digging feet: gold ore opens once they have touched each of its active points.
  GameObject* dig = ModelKit::Node("DigColl", r, {0, 0.6f, 0});
  dig->Tag = "DigColl";
  dig->AddComponent<SphereCollider>(1.3f)->SetIsTrigger(true);

  // The robot's own lamp for the night scene: a warm pool of light around it.
  GameObject* light = ModelKit::Node("NightLight", r, {0, 4, 0});
  auto* lamp = light->AddComponent<Light>();
  lamp->Type = LightType::Point;
  lamp->LightColor = Color::Rgb255(255, 226, 170);
  lamp->Intensity = 1.6f;
  lamp->Range = 14;
  light->SetActive(false);
  player->NightLight = light;
  return robot;
}

}  // namespace content
