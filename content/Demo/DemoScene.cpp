#include "content/Demo/DemoScene.h"

#include <memory>

#include "engine/Core/Core.h"
#include "engine/Render/Render.h"

namespace content {

namespace {
using namespace engine;

std::shared_ptr<Material> Lit(Color c, Color emission = Color::Black()) {
  auto m = std::make_shared<Material>();
  m->MainColor = c;
  m->EmissionColor = emission;
  return m;
}

GameObject* Solid(const char* name, PrimitiveType type, Vector3 pos, Vector3 scale, std::shared_ptr<Material> m,
                  Vector3 euler = {}) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetLocalPosition(pos);
  go->GetTransform()->SetLocalScale(scale);
  go->GetTransform()->SetLocalEulerAngles(euler);
  go->AddComponent<MeshRenderer>(Mesh::Primitive(type), std::move(m));
  return go;
}
}  // namespace

void DemoScene::Build() {
  auto sky = std::make_shared<Material>();
  sky->Shader = ShaderKind::Sky;
  sky->SkyTop = Color::Rgb255(92, 150, 222);
  sky->SkyHorizon = Color::Rgb255(214, 232, 240);
  sky->SkyBottom = Color::Rgb255(120, 110, 92);
  RenderSettings::Skybox = sky;
  RenderSettings::AmbientLight = Color::Rgb255(96, 100, 116);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag = "MainCamera";
  camera->GetTransform()->SetLocalPosition({0, 8, -11});
  camera->GetTransform()->SetLocalEulerAngles({22, 0, 0});
  auto* cam = camera->AddComponent<Camera>();
  cam->FieldOfView = 60;

  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetLocalEulerAngles({50, -35, 0});
  auto* sunLight = sun->AddComponent<Light>();
  sunLight->LightColor = Color::Rgb255(255, 236, 200);
  sunLight->Intensity = 0.95f;

  // Sandy-green floor with darker tiles in a checker.
  Solid("Ground", PrimitiveType::Plane, {0, 0, 30}, {10, 1, 10}, Lit(Color::Rgb255(170, 182, 112)));
  auto tile = Lit(Color::Rgb255(140, 156, 92));
  for (int x = -6; x <= 6; ++x)
    for (int z = -4; z <= 8; ++z)
      if ((x + z) % 2 == 0) Solid("Tile", PrimitiveType::Cube, {x * 2.0f, 0.0f, z * 2.0f}, {1.9f, 0.04f, 1.9f}, tile);

  auto stone = Lit(Color::Rgb255(150, 146, 138));
  for (int i = -5; i <= 5; ++i) Solid("Wall", PrimitiveType::Cube, {i * 2.0f, 0.6f, 12.0f}, {1.9f, 1.2f, 1.0f}, stone);

  auto crate = Lit(Color::Rgb255(196, 120, 64));
  Solid("Crate", PrimitiveType::Cube, {-3.5f, 0.75f, 3}, {1.5f, 1.5f, 1.5f}, crate, {0, 25, 0});
  Solid("Crate", PrimitiveType::Cube, {-2.0f, 0.5f, 5.5f}, {1, 1, 1}, crate, {0, -15, 0});
  Solid("Tower", PrimitiveType::Cube, {3.5f, 1.5f, 6}, {2, 3, 2}, Lit(Color::Rgb255(88, 132, 196)), {0, 10, 0});
  Solid("Ball", PrimitiveType::Sphere, {1.5f, 0.8f, 1.5f}, {1.6f, 1.6f, 1.6f}, Lit(Color::Rgb255(220, 64, 60)));
  Solid("Ball", PrimitiveType::Sphere, {-0.5f, 0.5f, 7}, {1, 1, 1}, Lit(Color::Rgb255(240, 200, 48)));
  Solid("Pillar", PrimitiveType::Cylinder, {5.5f, 1, 2}, {0.8f, 1, 0.8f}, Lit(Color::Rgb255(120, 196, 120)));
  // A monster caught mid-flash: its emission lifts it towards white.
  Solid("Flash", PrimitiveType::Capsule, {-1, 1, 0.5f}, {0.9f, 0.9f, 0.9f},
        Lit(Color::Rgb255(150, 80, 190), Color::Rgb255(150, 150, 150)));

  GameObject* glow = GameObject::Create("Glow");
  glow->GetTransform()->SetLocalPosition({0.5f, 1.2f, 4});
  auto* point = glow->AddComponent<Light>();
  point->Type = LightType::Point;
  point->LightColor = Color::Rgb255(120, 200, 255);
  point->Intensity = 1.5f;
  point->Range = 5;
}

}  // namespace content
