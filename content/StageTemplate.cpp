/*
 * Builds a plain stage of ground, start points, day and night lights and a music source, and
 * provides it as a template. BuildStage assembles the tree under one root and gives the
 * ScenesManager its pointers. StageTemplate looks in the resource registry first and registers a
 * new template only when none is found.
 */
#include "content/StageTemplate.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Resources/Resources.h"
#include "game/View/ScenesItem/ScenesManager.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kStagePath = "Prefab/Scenes/Scene1";

std::shared_ptr<Material> Colored(const char* name, Color c) {
  auto m = std::make_shared<Material>();
  m->Name = name;
  m->MainColor = c;
  return m;
}

GameObject* Child(const char* name, Transform* parent, Vector3 localPosition = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(localPosition);
  return go;
}

GameObject* BuildStage() {
  // Ground and sky materials are statics, so all stages built here share them.
  static auto groundMaterial = Colored("StageGround", Color::Rgb255(96, 110, 84));
  static auto daySky = [] {
    auto m = Colored("DaySky", Color::White());
    m->Shader = ShaderKind::Sky;
    return m;
  }();

  GameObject* root = GameObject::Create("Scene1");
  auto* stage = root->AddComponent<game::ScenesManager>();
  Transform* t = root->GetTransform();

  GameObject* ground = Child("Ground", t);
  ground->SetLayerName("Ground");
  // The plane primitive is 10 units wide, so this makes a ground of 200 × 200 units.
  ground->GetTransform()->SetLocalScale({20, 1, 20});
  ground->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Plane), groundMaterial);

  const Vector3 startPoints[] = {{0, 0, 0}, {-12, 0, 8}, {12, 0, -8}};
  int n = 1;
  for (Vector3 p : startPoints) stage->StartPointList.emplace_back(Child(("StartPoint" + std::to_string(n++)).c_str(), t, p));

  GameObject* day = Child("DayLight", t, {0, 30, 0});
  day->GetTransform()->SetLocalEulerAngles({50, -30, 0});
  day->AddComponent<Light>()->Intensity = 1.0f;
  GameObject* night = Child("NightLight", t, {0, 30, 0});
  night->GetTransform()->SetLocalEulerAngles({60, 20, 0});
  auto* moon = night->AddComponent<Light>();
  moon->LightColor = Color{0.45f, 0.55f, 0.9f, 1};
  moon->Intensity = 0.35f;
  // Night starts switched off, leaving the day light as the active one.
  night->SetActive(false);

  GameObject* music = Child("BGM", t);
  auto* bgm = music->AddComponent<AudioSource>();
  // The source is set to loop, but no clip is assigned to it here.
  bgm->Loop = true;

  stage->DayLight = day;
  stage->NightLight = night;
  stage->BGM = bgm;
  stage->SkyBox = daySky;
  return root;
}

}  // namespace

std::shared_ptr<Template> StageTemplate() {
  // Repeated calls return the template already registered under the path, so whichever was
  // registered first stays in use.
  if (auto registered = Resources::Load<Template>(kStagePath)) return registered;
  auto stage = std::make_shared<Template>(Template{kStagePath, BuildStage});
  Resources::Register<Template>(kStagePath, stage);
  return stage;
}

}  // namespace content
