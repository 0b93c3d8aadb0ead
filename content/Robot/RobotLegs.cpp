#include "content/Robot/RobotLegs.h"

#include <string>

#include "content/Art/ModelKit.h"
#include "content/Art/SpriteArt.h"
#include "content/Sounds/Synth.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Render/MeshRenderer.h"
#include "game/ProceduralAnimation/LegRig.h"
#include "game/ProceduralAnimation/ProceduralBodyController.h"
#include "game/ProceduralAnimation/RobotWalker.h"
#include "game/ProceduralAnimation/StepEffects.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"

namespace content {

using namespace engine;

namespace {

using Part = ModelKit::PartDef;

// In the model's own units (it is shown a little larger), its origin on the ground between
// the feet. Legs in order: front left, front right, rear left, rear right.
constexpr float kSides[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr Vector3 kHip{0.6f, 1.05f, 0.6f};
// Where a foot rests, on the ground.
constexpr Vector3 kHome{1.3f, 0, 1.25f};
constexpr float kThigh = 0.95f;
constexpr float kShin = 1.3f;
// The knee bends out from the body and up.
constexpr float kKneeRise = 1.2f;

// A trot: the diagonal pairs step together, half a cycle apart.
const std::vector<float> kTrot{0, 0.5f, 0.5f, 0};

std::shared_ptr<Material> Armour(const char* name, Color paint) {
  auto m = ModelKit::Lit(name, Color::White());
  m->MainTexture = SpriteArt::ArmourPlate(paint);
  return m;
}

Vector3 Side(Vector3 v, int leg) { return {v.x * kSides[leg][0], v.y, v.z * kSides[leg][1]}; }

// The stepping tuned to the robot's walk of five units a second: three steps of each foot a
// second at a walk, quick swings, a knee-high lift.
Kestrin::proceduralAnimation* AddStepping(GameObject* walker) {
  auto* legs = walker->AddComponent<Kestrin::proceduralAnimation>();
  legs->layerMask = 1u << Layers::Register("Ground");
  legs->cycleSpeed = 1.5f;
  legs->stepSpeed = 7;
  legs->stepHeight = 0.7f;
  legs->stepDistance = 1.5f;
  legs->sphereCastRadius = 0.5f;
  legs->SetTimingsManually = true;
  legs->manualTimings = kTrot;
  return legs;
}

}  // namespace

const std::vector<std::shared_ptr<AudioClip>>& RobotStepSounds() {
  static const std::vector<std::shared_ptr<AudioClip>> clips = [] {
    using namespace Synth;
    std::vector<std::shared_ptr<AudioClip>> out;
    const float thud[4] = {120, 104, 136, 112};
    const float clank[4] = {980, 1160, 880, 1040};
    for (int i = 0; i < 4; ++i) {
      Sound s(0.2f, 40 + static_cast<uint32_t>(i));
      s.Add(Tone{.StartHz = thud[i], .EndHz = thud[i] * 0.45f, .Seconds = 0.16f, .Volume = 0.8f,
                 .Env = {.AttackSeconds = 0.002f, .DecaySeconds = 0.05f, .SustainLevel = 0.4f, .ReleaseSeconds = 0.1f}})
          .Add(Noise{.Seconds = 0.08f, .Volume = 0.55f, .CutoffHz = 1400, .EndCutoffHz = 250})
          .Add(Tone{.Shape = Wave::Triangle, .StartHz = clank[i], .EndHz = clank[i] * 0.9f, .Seconds = 0.07f,
                    .Volume = 0.12f,
                    .Env = {.AttackSeconds = 0.001f, .DecaySeconds = 0.02f, .SustainLevel = 0.3f,
                            .ReleaseSeconds = 0.04f}},
               0.004f)
          .Soften(2600);
      out.push_back(s.Clip("RobotStep" + std::to_string(i + 1), 0.7f));
    }
    return out;
  }();
  return clips;
}

std::shared_ptr<Template> StepDust() {
  static auto dust = std::make_shared<Template>(Template{"RobotStepDust", [] {
    GameObject* root = GameObject::Create("RobotStepDust");
    // The puff rises from the ground and spreads low around the foot.
    GameObject* puff = ModelKit::Node("Puff", root->GetTransform(), {0, 0.05f, 0});
    puff->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = puff->AddComponent<ParticleSystem>();
    ps->Looping = false;
    ps->Duration = 0.6f;
    ps->StartLifetime = {0.35f, 0.6f};
    ps->StartSpeed = {0.8f, 2.2f};
    ps->StartSize = {0.25f, 0.55f};
    ps->StartColor = Color(0.78f, 0.72f, 0.6f, 0.55f);
    ps->GravityModifier = 0.25f;
    ps->SimulationSpace = ParticleSimulationSpace::World;
    ps->RateOverTime = 0;
    ps->Bursts.push_back({.Time = 0, .Count = 9});
    ps->MaxParticles = 9;
    ps->Shape = ParticleShape::Cone;
    ps->Radius = 0.3f;
    ps->ConeAngleDegrees = 75;
    ps->ColorOverLifetimeEnabled = true;
    ps->ColorOverLifetime = Gradient::Between(Color(0.78f, 0.72f, 0.6f, 0.55f), Color(0.7f, 0.66f, 0.56f, 0));
    ps->SizeOverLifetimeEnabled = true;
    ps->SizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.4f);
    Destroy(root, 0.7f);
    return root;
  }});
  return dust;
}

void BuildRobotLegs(Transform* robot, Transform* model) {
  static auto frame = Armour("RobotLegFrame", Color::Rgb255(92, 98, 112));
  static auto joint = ModelKit::Lit("RobotJoint", Color::Rgb255(60, 64, 74));
  static auto foot = Armour("RobotFoot", Color::Rgb255(240, 150, 44));
  Transform* held = model->Parent();
  const float scale = model->LocalScale().x;

  // The walker stands where the model does; the leg targets hang under it.
  GameObject* walker = ModelKit::Node("Walker", robot, held ? held->LocalPosition() : Vector3{});
  walker->AddComponent<game::RobotWalker>();
  auto* legs = AddStepping(walker);
  auto* stepAudio = walker->AddComponent<AudioSource>();
  stepAudio->SetVolume(0.35f);
  auto* effects = walker->AddComponent<Kestrin::StepEffects>();
  effects->stepSVX = RobotStepSounds();
  effects->stepVFX = StepDust();

  // The model rides over its feet, rising a little as they lift.
  auto* body = model->GetGameObject()->AddComponent<Kestrin::ProceduralBodyController>(legs);
  body->height = 0;
  body->legsImpact = 0.4f;
  body->smartBodyPosition = false;
  body->sphereCastRadius = 0.5f;
  body->racastOffset = 3;
  body->raycastRange = 6;

  auto* rig = model->GetGameObject()->AddComponent<game::LegRig>();
  for (int i = 0; i < 4; ++i) {
    GameObject* target = ModelKit::Node(("LegTarget" + std::to_string(i + 1)).c_str(), walker->GetTransform(),
                                        Side(kHome, i) * scale);
    legs->legIktargets.emplace_back(target->GetTransform());

    Transform* l = ModelKit::Node(("Leg" + std::to_string(i + 1)).c_str(), model)->GetTransform();
    const Vector3 hip = Side(kHip, i);
    ModelKit::Part("Hip", l, {.Type = PrimitiveType::Sphere, .Position = hip, .Scale = {0.42f, 0.42f, 0.42f}}, joint);
    game::LegRig::Leg leg;
    leg.Target = target->GetTransform();
    leg.Hip = hip;
    leg.ThighLength = kThigh;
    leg.ShinLength = kShin;
    leg.BendHint = Vector3{kSides[i][0], kKneeRise, kSides[i][1]};
    leg.StrutThickness = 0.26f;
    leg.ShinThickness = 0.22f;
    leg.Thigh = ModelKit::Part("Thigh", l, {}, frame)->GetTransform();
    leg.Knee = ModelKit::Part("Knee", l, {.Type = PrimitiveType::Sphere, .Scale = {0.34f, 0.34f, 0.34f}}, joint)
                   ->GetTransform();
    leg.Shin = ModelKit::Part("Shin", l, {}, frame)->GetTransform();
    leg.Foot = ModelKit::Part("Foot", l, {.Scale = {0.5f, 0.16f, 0.55f}}, foot)->GetTransform();
    rig->Legs.push_back(leg);
  }
  // Standing on its feet from the first frame drawn.
  rig->Solve();
}

}  // namespace content
