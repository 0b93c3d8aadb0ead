/*
 * Builds a scene entirely from code: light, camera and ground first, then the wreck, tower, marker
 * and strider through one helper each. Materials are function-local statics, so a second build
 * reuses them while its objects are made anew. The strider has the densest wiring. Its root
 * carries the circle walk and the stepping component, the body hangs under that root, and the leg
 * targets are shared: the stepping component lists them and the leg rig on the body holds the same
 * transforms.
 */
#include "content/TestStage/DevTestStage.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Robot/RobotLegs.h"
#include "content/TestStage/CircleWalk.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/RenderSettings.h"
#include "game/BoomTest.h"
#include "game/Model/GameModel.h"
#include "game/PhysicsRecorder.h"
#include "game/ProceduralAnimation/GroundAlliment.h"
#include "game/ProceduralAnimation/LegRig.h"
#include "game/ProceduralAnimation/ProceduralBodyController.h"
#include "game/ProceduralAnimation/StepEffects.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "game/SceneLabelGizmo.h"
#include "game/View/BuildTest.h"

namespace content {

using namespace engine;

namespace {

constexpr float kRampDegrees = 15;
// Used for both the ramp and the crate on it, so that moving the ramp takes the crate along.
constexpr Vector3 kRampAt{8, 0, 6};

// The layer name set here has to match the one from which the strider's and the ramp crate's layer
// masks are made; a surface on another layer would fall outside those masks.
GameObject* Ground(const char* name, Vector3 at, Vector3 size, Vector3 euler, const std::shared_ptr<Material>& m) {
  GameObject* go = ModelKit::Part(name, nullptr, {.Position = at, .Scale = size, .EulerDegrees = euler}, m);
  go->SetLayerName("Ground");
  go->AddComponent<BoxCollider>();
  return go;
}

// Crates stacked in a wreck that stands still until the key drops them.
void BuildWreck() {
  static auto wood = ModelKit::Lit("TestCrate", Color::Rgb255(196, 120, 64));
  GameObject* wreck = ModelKit::Node("Wreck", nullptr, {-6, 0, 4});
  wreck->AddComponent<game::ToggleAndDestroyParent>();
  wreck->AddComponent<game::PhysicsRecorder>();
  Transform* w = wreck->GetTransform();
  GameObject* layer = ModelKit::Node("Stack", w);
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the column and the whole division picks the row, with small gaps between
    // crates. Crate 5 has i = 4: column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so it sits at (0, 1.52,
    // 0).
    const Vector3 at{(i % 3 - 1) * 1.05f, 0.5f + (i / 3) * 1.02f, 0};
    // The bottom row hangs directly under the wreck and the top row under the nested "Stack" node,
    // so the wreck has children at two depths.
    GameObject* crate = ModelKit::Part(("Crate" + std::to_string(i + 1)).c_str(),
                                       i < 3 ? w : layer->GetTransform(), {.Position = at}, wood);
    // With its collider off and gravity off, a crate stays where it is put although it already has
    // a rigidbody.
    crate->AddComponent<BoxCollider>()->SetEnabled(false);
    crate->AddComponent<Rigidbody>(RigidbodyDef{.Mass = 1, .UseGravity = false});
  }
}

void BuildTower() {
  static auto stone = ModelKit::Lit("TestTower", Color::Rgb255(88, 132, 196));
  // Half of the height 3 is 1.5, so the tower's foot stands at y = 0, which is also the floor's
  // top: -0.5 plus half its thickness of 1.
  GameObject* tower = ModelKit::Part("Tower", nullptr, {.Position = {-6, 1.5f, -4}, .Scale = {2, 3, 2}}, stone);
  tower->AddComponent<BoxCollider>();
  tower->AddComponent<Destructible>();
  tower->AddComponent<game::BuildTest>();
}

void BuildMarker() {
  GameObject* marker = ModelKit::Node("Marker", nullptr, {0, 0, -6});
  auto* label = marker->AddComponent<game::SceneLabelGizmo>();
  label->labelText = "spawn";
}

// A four-legged strider: its feet step under a root that walks the circle; its body rides
// over them, follows their mean and tilts to the ground under them.
void BuildStrider() {
  static auto shell = ModelKit::Lit("StriderShell", Color::Rgb255(226, 230, 236));
  static auto limb = ModelKit::Lit("StriderLimb", Color::Rgb255(92, 98, 112));
  static auto joint = ModelKit::Lit("StriderJoint", Color::Rgb255(60, 64, 74));
  static auto sole = ModelKit::Lit("StriderFoot", Color::Rgb255(240, 150, 44));
  // The start matches the walk's angle of 0: round a centre at the origin, (sin 0, 0, cos 0) * 5
  // is (0, 0, 5), so the first update does not make the strider jump. Changing the radius means
  // moving this point too.
  GameObject* root = ModelKit::Node("Strider", nullptr, {0, 0, 5});
  auto* walk = root->AddComponent<CircleWalk>();
  walk->Radius = 5;
  walk->Speed = 3;
  auto* legs = root->AddComponent<Kestrin::proceduralAnimation>();
  // The shift turns the layer's index into a mask with that one bit set.
  legs->layerMask = 1u << Layers::Register("Ground");
  legs->stepHeight = 0.6f;
  legs->stepDistance = 1;
  legs->cycleSpeed = 1.5f;
  legs->sphereCastRadius = 0.4f;
  root->AddComponent<AudioSource>()->SetVolume(0.3f);
  auto* effects = root->AddComponent<Kestrin::StepEffects>();
  effects->stepSVX = RobotStepSounds();
  effects->stepVFX = StepDust();

  GameObject* body = ModelKit::Node("Body", root->GetTransform(), {0, 1, 0});
  // The body controller takes the stepping component as an argument, so the root's components must
  // exist before the body gets its own.
  auto* follow = body->AddComponent<Kestrin::ProceduralBodyController>(legs);
  // Equal to the body node's starting y, so the ride height and the built pose agree.
  follow->height = 1;
  follow->legsImpact = 0.4f;
  follow->bodyOrientation = true;
  follow->sphereCastRadius = 0.4f;
  ModelKit::Part("Shell", body->GetTransform(), {.Scale = {1.2f, 0.5f, 1.4f}}, shell);
  auto* rig = body->AddComponent<game::LegRig>();
  // Signs of x and z for each leg. Leg 2 has {1, 1}: its target is at (1.1, 0, 1.1) and its hip at
  // (0.5, 0, 0.5), so the feet stand wider than the hips.
  const float sides[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    const float sx = sides[i][0], sz = sides[i][1];
    GameObject* target =
        ModelKit::Node(("LegTarget" + std::to_string(i + 1)).c_str(), root->GetTransform(), {sx * 1.1f, 0, sz * 1.1f});
    // The target hangs under the root rather than the body, so the body's tilting does not drag
    // the feet along.
    legs->legIktargets.emplace_back(target->GetTransform());
    Transform* l = ModelKit::Node(("Leg" + std::to_string(i + 1)).c_str(), body->GetTransform())->GetTransform();
    game::LegRig::Leg leg;
    leg.Target = target->GetTransform();
    leg.Hip = {sx * 0.5f, 0, sz * 0.5f};
    // Thigh and shin reach 1.9 together, while hip to target is about 1.31 in the starting pose
    // (0.6 across, 1 down, 0.6 along), which leaves the knee room to bend.
    leg.ThighLength = 0.8f;
    leg.ShinLength = 1.1f;
    leg.BendHint = {sx, 1.2f, sz};
    leg.StrutThickness = 0.16f;
    leg.ShinThickness = 0.13f;
    ModelKit::Part("Hip", l, {.Type = PrimitiveType::Sphere, .Position = leg.Hip, .Scale = {0.26f, 0.26f, 0.26f}},
                   joint);
    // Unlike the hip, the thigh, knee, shin and foot get no position here; their transforms go
    // into the leg for the rig to place.
    leg.Thigh = ModelKit::Part("Thigh", l, {}, limb)->GetTransform();
    leg.Knee = ModelKit::Part("Knee", l, {.Type = PrimitiveType::Sphere, .Scale = {0.2f, 0.2f, 0.2f}}, joint)
                   ->GetTransform();
    leg.Shin = ModelKit::Part("Shin", l, {}, limb)->GetTransform();
    leg.Foot = ModelKit::Part("Foot", l, {.Scale = {0.3f, 0.1f, 0.34f}}, sole)->GetTransform();
    // The rig stores a copy, so the leg's fields must be filled in before this line.
    rig->Legs.push_back(leg);
  }
  rig->AnkleLift = 0.12f;
  rig->FootLift = 0.05f;
  // Comes last because it works from the four legs and both lifts set above.
  rig->Solve();
}

}  // namespace

void DevTestStage::Build() {
  RenderSettings::AmbientLight = Color::Rgb255(96, 100, 116);
  game::GameModel::Instance()->GameStage = game::GameModel::GameStageType::GamePlaying;

  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag = "MainCamera";
  camera->GetTransform()->SetPosition({0, 14, -14});
  camera->GetTransform()->SetEulerAngles({42, 0, 0});
  camera->AddComponent<Camera>()->FieldOfView = 60;
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles({50, -35, 0});
  sun->AddComponent<Light>()->Intensity = 0.95f;

  static auto floor = ModelKit::Lit("TestFloor", Color::Rgb255(170, 182, 112));
  static auto ramp = ModelKit::Lit("TestRamp", Color::Rgb255(150, 146, 138));
  Ground("Floor", {0, -0.5f, 0}, {40, 1, 40}, {}, floor);
  // Measured straight up, the tilted ramp's top is 0.5 / cos 15°, about 0.52, above its centre.
  // The crate's offset of 0.48 therefore puts its origin some 0.04 below the surface; a change to
  // the ramp's thickness or angle calls for a new offset.
  Ground("Ramp", kRampAt, {6, 1, 6}, {kRampDegrees, 0, 0}, ramp);
  static auto wood = ModelKit::Lit("TestRampCrate", Color::Rgb255(180, 140, 90));
  // The crate's origin is at its bottom, just into the ramp's top, where its unit ray reaches.
  GameObject* crate = ModelKit::Node("RampCrate", nullptr, kRampAt + Vector3{0, 0.48f, 0});
  ModelKit::Part("Box", crate->GetTransform(), {.Position = {0, 0.5f, 0}}, wood);
  crate->AddComponent<Kestrin::GroundAlliment>()->layerMask = 1u << Layers::Register("Ground");

  BuildWreck();
  BuildTower();
  BuildMarker();
  BuildStrider();
}

}  // namespace content
