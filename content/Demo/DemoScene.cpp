/*
 * Builds one fixed showcase scene from small helpers. Build sets the global render settings first,
 * then places the camera, lights and solids, and ends with the sparks and the UI. In the 3D part,
 * Lit makes a material and Solid puts a primitive with it into the world. In the UI part, Panel
 * and Label both go through Element, which gives an object its parent, layer and layout. The UI
 * has a camera of its own that draws over the main one and finds its objects by the layer "UI".
 */
#include "content/Demo/DemoScene.h"

#include <memory>

#include <cmath>

#include "engine/Core/Core.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Render/Render.h"
#include "engine/UI/UI.h"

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
// A white disc with a soft rim, for the joystick and round gauges.
std::shared_ptr<Sprite> Disc() {
  const int size = 64;
  auto tex = std::make_shared<Texture2D>(size, size);
  tex->Name = "Disc";
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance of the pixel's centre from the middle of the texture, as a share of the radius
      // 32. The added half pixel keeps the disc symmetric, since the middle lies between pixels 31
      // and 32.
      const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
      // Alpha is 1 up to d = 15/16, a radius of 30 pixels, and falls to 0 over the last two. At x
      // = 63, y = 31, d is about 0.984 and alpha about 0.25; in the corners 1 - d is negative and
      // the clamp makes it 0.
      tex->SetPixel(x, y, {1, 1, 1, Mathf::Clamp01((1.0f - d) * 16.0f)});
    }
  return Sprite::FromTexture(tex);
}

GameObject* Element(const char* name, Transform* parent, const RectTransform::Layout& layout) {
  GameObject* go = GameObject::Create(name, parent);
  // The UI camera's mask holds this layer alone, so an element left on another one would not show
  // there.
  go->SetLayerName("UI");
  RectTransform::Of(go)->SetLayout(layout);
  return go;
}

Image* Panel(const char* name, Transform* parent, const RectTransform::Layout& layout, Color c) {
  auto* image = Element(name, parent, layout)->AddComponent<Image>();
  image->Color = c;
  return image;
}

Text* Label(const char* name, Transform* parent, const RectTransform::Layout& layout, const char* text, int size,
            Color c, TextAnchor anchor = TextAnchor::MiddleCenter) {
  auto* label = Element(name, parent, layout)->AddComponent<Text>();
  label->SetText(text);
  label->FontSize = size;
  label->Color = c;
  label->Style = FontStyle::Bold;
  label->Alignment = anchor;
  // The text lies over its button's face; left as a raycast target it could take the press in the
  // face's place.
  label->RaycastTarget = false;
  return label;
}

// Anchor and pivot are both the lower right corner, so `at` is the offset of the button's own
// corner from the parent's, with x negative to go inwards. GO at {-60, 80} is 150 high and ends at
// 230, which leaves 30 units below BUY at 260.
Button* MakeButton(const char* name, Transform* parent, Vector2 at, const char* text, Color c, bool interactable) {
  Image* face = Panel(name, parent,
                      {.AnchorMin = {1, 0}, .AnchorMax = {1, 0}, .Pivot = {1, 0}, .AnchoredPosition = at,
                       .SizeDelta = {380, 150}},
                      c);
  auto* button = face->GetGameObject()->AddComponent<Button>();
  button->Interactable = interactable;
  Label("Label", face->GetTransform(), {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}}, text, 64,
        Color::Rgb255(40, 30, 20));
  return button;
}

void BuildUi() {
  GameObject* uiCameraGo = GameObject::Create("UICamera");
  uiCameraGo->GetTransform()->SetPosition({0, 0, -100});
  auto* uiCamera = uiCameraGo->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  uiCamera->OrthographicSize = 9.6f;
  // Clearing depth alone keeps the main camera's picture and stops the 3D scene from hiding the
  // UI; the Depth of 1 below has this camera drawn later.
  uiCamera->ClearFlags = CameraClear::DepthOnly;
  uiCamera->CullingMask = 1u << Layers::Register("UI");
  uiCamera->Depth = 1;

  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->SetLayerName("UI");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->WorldCamera = uiCamera;
  canvas->PlaneDistance = 100;
  // Gives the canvas its size before the elements anchored to it are made.
  canvas->UpdateLayout();
  Transform* root = canvasGo->GetTransform();

  // Top bar: level on the left, gold on the right.
  Image* bar = Panel("TopBar", root,
                     {.AnchorMin = {0, 1}, .AnchorMax = {1, 1}, .Pivot = {0.5f, 1}, .SizeDelta = {0, 220}},
                     Color(0.08f, 0.1f, 0.16f, 0.72f));
  Label("Level", bar->GetTransform(),
        {.AnchorMin = {0, 0}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {50, 0}, .SizeDelta = {-100, 0}},
        "LEVEL 3", 72, Color::White(), TextAnchor::MiddleLeft);
  Text* gold = Label("Gold", bar->GetTransform(),
                     {.AnchorMin = {0.5f, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {-50, 0}, .SizeDelta = {-100, 0}},
                     "1250", 84, Color::Rgb255(255, 212, 64), TextAnchor::MiddleRight);
  gold->OutlineColor = Color::Rgb255(60, 36, 0);
  gold->OutlineWidth = 4;

  // The energy bar, two thirds full.
  Image* frame = Panel("EnergyFrame", root,
                       {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .Pivot = {0.5f, 1},
                        .AnchoredPosition = {0, -260}, .SizeDelta = {760, 56}},
                       Color(0.1f, 0.1f, 0.12f, 0.85f));
  // The size delta of -12 leaves a border of 6 units inside the frame: 760 by 56 gives a fill of
  // 748 by 44, of which 0.65 shows about 486 units.
  Image* fill = Panel("EnergyFill", frame->GetTransform(),
                      {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {-12, -12}}, Color::Rgb255(90, 220, 90));
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  fill->SetFillAmount(0.65f);

  // A cooldown gauge, filled round to seven tenths.
  auto disc = Disc();
  Image* gauge = Panel("Cooldown", root,
                       {.AnchorMin = {1, 0.5f}, .AnchorMax = {1, 0.5f}, .Pivot = {1, 0.5f},
                        .AnchoredPosition = {-60, 120}, .SizeDelta = {200, 200}},
                       Color::Rgb255(255, 150, 40));
  gauge->Sprite = disc;
  gauge->Type = ImageType::Filled;
  gauge->FillMethod = ImageFillMethod::Radial360;
  gauge->FillOrigin = 2;
  gauge->SetFillAmount(0.7f);

  MakeButton("GoBtn", root, {-60, 80}, "GO", Color::Rgb255(255, 204, 40), true);
  MakeButton("BuyBtn", root, {-60, 260}, "BUY 100", Color::Rgb255(120, 200, 255), false);

  // The joystick: a ring where the thumb rests and its knob.
  Image* area = Panel("JoystickArea", root,
                      {.AnchorMin = {0, 0}, .AnchorMax = {0, 0}, .Pivot = {0, 0}, .AnchoredPosition = {60, 60},
                       .SizeDelta = {400, 400}},
                      Color::Clear());
  Image* ring = Panel("Ring", area->GetTransform(), {.SizeDelta = {360, 360}}, Color(1, 1, 1, 0.3f));
  ring->Sprite = disc;
  Image* knob = Panel("Knob", ring->GetTransform(), {.SizeDelta = {150, 150}}, Color(1, 1, 1, 0.85f));
  knob->Sprite = disc;
  // The stick sits on the clear 400 unit area, which leaves a margin of 20 around the 360 ring;
  // the ring and the knob are handed over as the parts it works with.
  auto* stick = area->GetGameObject()->AddComponent<Joystick>();
  stick->Background = ring->GetRectTransform();
  stick->Handle = knob->GetRectTransform();
}

// Sparks rising from the red ball, as from a monster going down.
void BuildSparks() {
  GameObject* go = GameObject::Create("Sparks");
  go->GetTransform()->SetLocalPosition({1.5f, 1.2f, 1.5f});
  // Turns the cone's axis from forward to straight up.
  go->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  // A fixed seed gives the same spray on each run, so rendered pictures can be compared.
  ps->RandomSeed = 1234;
  ps->Looping = false;
  ps->Duration = 2;
  ps->StartLifetime = {1.5f, 2.5f};
  ps->StartSpeed = {1.5f, 3.5f};
  ps->StartSize = {0.2f, 0.4f};
  ps->StartColor = Color::Rgb255(255, 190, 60);
  ps->GravityModifier = 0.3f;
  ps->SimulationSpace = ParticleSimulationSpace::World;
  // No steady emission: the 40 sparks come in one burst at time 0. Duration does not cut their
  // lives, which run up to 2.5 s.
  ps->RateOverTime = 0;
  ps->Bursts.push_back({.Time = 0, .Count = 40});
  ps->Shape = ParticleShape::Cone;
  ps->ConeAngleDegrees = 35;
  ps->Radius = 0.3f;
  ps->ColorOverLifetimeEnabled = true;
  // Multiplied with the start colour, this begins near (255, 171, 28) and ends at alpha 0, so
  // sparks fade out instead of vanishing.
  ps->ColorOverLifetime = Gradient::Between(Color::Rgb255(255, 230, 120), Color(1, 0.3f, 0.1f, 0));
}
}  // namespace

void DemoScene::Build() {
  auto sky = std::make_shared<Material>();
  sky->Shader = ShaderKind::Sky;
  sky->SkyTop = Color::Rgb255(92, 150, 222);
  sky->SkyHorizon = Color::Rgb255(214, 232, 240);
  sky->SkyBottom = Color::Rgb255(190, 200, 180);
  // The render settings are static, so they replace whatever was set before and stay in force
  // after Build returns.
  RenderSettings::Skybox = sky;
  // Haze takes the far ground into the horizon.
  RenderSettings::Fog = true;
  RenderSettings::FogColor = sky->SkyHorizon;
  // The wall stands 23 units ahead of the camera in z, just short of the fog's start, so the haze
  // is left for the ground beyond the arena.
  RenderSettings::FogStart = 25;
  RenderSettings::FogEnd = 80;
  RenderSettings::AmbientLight = Color::Rgb255(96, 100, 116);

  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag = "MainCamera";
  camera->GetTransform()->SetLocalPosition({0, 7, -11});
  camera->GetTransform()->SetLocalEulerAngles({16, 0, 0});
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
  // Tiles lie 2 apart and are 1.9 wide. A tile is 0.04 thick and centred on the ground, so its top
  // is 0.02 above it and the two surfaces don't flicker. The test for even holds for negative sums
  // too, as -9 % 2 is -1 and -8 % 2 is 0.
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

  BuildSparks();
  BuildUi();
}

}  // namespace content
