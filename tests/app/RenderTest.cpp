/*
 * Draws scenes through the real renderer into an offscreen picture and judges the pixels. A test
 * builds a scene, runs at least one frame so the objects settle, then calls Render and reads
 * colours at points worked out from the scene itself. The GL window and renderer are made once and
 * shared by the suite, while scene, render settings and screen size are set afresh for each test.
 * A renderer switch changed by one test therefore has to be put back by that test.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/PngFile.h"
#include "app/Desktop/Renderer.h"
#include "content/Demo/DemoScene.h"
#include "engine/Core/Core.h"
#include "engine/Render/Render.h"
#include "engine/UI/UI.h"

namespace {

// The size of each picture in these tests, and of the reference picture on disk, which no longer
// fits if either number changes.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct Rgb {
  int R, G, B;
};

// How two pictures of the same scene differ: the share of pixels off by more than a
// rasteriser's rounding, and the mean channel difference.
struct Difference {
  double FarOffShare = 0;
  double MeanChannel = 0;
};

// Both pictures need the same size and at least one pixel, four bytes each. A pixel that differs
// by 30 in red alone counts as far off and adds 30 to the sum, which is then shared among all
// colour channels.
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  Difference d;
  const size_t pixels = a.size() / 4;
  size_t farOff = 0;
  double sum = 0;
  for (size_t i = 0; i < pixels; ++i) {
    int worst = 0;
    // The fourth byte, alpha, is left out since it does not show in the picture.
    for (int c = 0; c < 3; ++c) {
      const int diff = std::abs(a[i * 4 + c] - b[i * 4 + c]);
      worst = std::max(worst, diff);
      sum += diff;
    }
    if (worst > 24) ++farOff;
  }
  d.FarOffShare = static_cast<double>(farOff) / pixels;
  d.MeanChannel = sum / (pixels * 3.0);
  return d;
}

// One offscreen GL context for the whole test program; a test skips when none exists.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    window_ = new desktop::GlWindow();
    desktop::GlWindow::Def def;
    def.Width = kWidth;
    def.Height = kHeight;
    def.Visible = false;
    def.VSync = false;
    // On failure the window object stays, so that SetUp can quote its error, and renderer_ stays
    // null, which is the sign to skip.
    if (!window_->Open(def)) return;
    renderer_ = new desktop::Renderer();
    if (!renderer_->Init()) {
      delete renderer_;
      renderer_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    // The renderer goes first, while the window that owns the GL context still exists. Deleting a
    // null pointer does nothing, so this also works when opening failed.
    delete renderer_;
    renderer_ = nullptr;
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context: " << window_->Error();
    // GL calls go to the context that is current on the thread, and another window in the same
    // program may have taken that place.
    window_->MakeCurrent();
    engine::Scene::Reset();
    engine::RenderSettings::Reset();
    // Screen points are worked out from this size, so it has to match the size passed to
    // RenderFrame.
    engine::Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    engine::Scene::Reset();
    engine::RenderSettings::Reset();
  }

  // The main camera, clearing to black, at `at` and turned by `turn`.
  static engine::Camera* BlackCamera(engine::Vector3 at, engine::Quaternion turn = engine::Quaternion::Identity()) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->Tag = "MainCamera";
    cam->GetTransform()->SetPosition(at);
    cam->GetTransform()->SetRotation(turn);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->ClearFlags = engine::CameraClear::SolidColor;
    camera->BackgroundColor = engine::Color::Black();
    return camera;
  }

  // Moves the scene on by fixed steps and not by the clock, so a slow machine still gets the same
  // half second of animation.
  std::vector<uint8_t> RenderDemo() {
    content::DemoScene::Build();
    // Half a second in, so the sparks are on their way.
    for (int i = 0; i < 30; ++i) engine::Scene::RunFrame(1.0f / 60.0f);
    return Render();
  }
  // Draws the scene as it stands without advancing it. Two calls in a row show the same moment,
  // which the tests that compare two ways of drawing rely on.
  static std::vector<uint8_t> Render() {
    // Errors stay recorded until they are read, one for each call. Emptying them first means that
    // the check below speaks only of this frame.
    while (glGetError() != GL_NO_ERROR) {
    }
    renderer_->RenderFrame(kWidth, kHeight);
    std::vector<uint8_t> px = renderer_->ReadPixels();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the frame made a GL call it should not";
    return px;
  }
  // The colour at a screen point (origin bottom-left, as the engine counts).
  static Rgb At(const std::vector<uint8_t>& px, engine::Vector2 screen) {
    // Row 0 of the picture is its top, so y is turned over: screen y 0 reads row 639 and y 639
    // reads row 0. Points outside are pulled to the nearest edge pixel, so an object off screen
    // yields an edge colour and no error.
    const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
    const int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
    const uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // UI objects give the centre of their screen rectangle. Other objects have their position
  // projected through the main camera, which has to exist by then.
  static engine::Vector2 ScreenOf(const char* name) {
    engine::GameObject* go = engine::Scene::FindObject(name);
    EXPECT_NE(go, nullptr) << name;
    // The expectation above records a failure but does not stop the function, so the null pointer
    // has to be caught here.
    if (!go) return {};
    if (auto* rt = go->GetComponent<engine::RectTransform>()) return rt->ScreenRect().Center();
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(go->GetTransform()->Position());
    return {p.x, p.y};
  }

  static desktop::GlWindow* window_;
  static desktop::Renderer* renderer_;
};

desktop::GlWindow* RenderTest::window_ = nullptr;
desktop::Renderer* RenderTest::renderer_ = nullptr;

TEST_F(RenderTest, DemoSceneMatchesReference) {
  std::vector<uint8_t> pixels = RenderDemo();
  // The picture is written before the comparison, so a failing run leaves it behind to be looked
  // at.
  const std::string actualPath = std::string(RA_TEST_OUTPUT_DIR) + "/demo_scene.png";
  ASSERT_TRUE(desktop::PngFile::Write(actualPath, kWidth, kHeight, pixels));
  const std::string referencePath = std::string(RA_SOURCE_DIR) + "/tests/app/reference/demo_scene.png";
  // With this variable set, the new picture replaces the reference and is then compared with
  // itself. Such a run shows that files can be written and read, not that the drawing is right.
  if (std::getenv("RA_UPDATE_REFERENCE")) {
    ASSERT_TRUE(desktop::PngFile::Write(referencePath, kWidth, kHeight, pixels));
  }
  int w = 0, h = 0;
  std::vector<uint8_t> reference;
  ASSERT_TRUE(desktop::PngFile::Read(referencePath, w, h, reference)) << referencePath;
  ASSERT_EQ(w, kWidth);
  ASSERT_EQ(h, kHeight);
  const Difference d = Compare(pixels, reference);
  // The picture has 230400 pixels, so fewer than 1152 may be far off. The mean check below catches
  // a slight shift of the whole picture, which this one would let through.
  EXPECT_LT(d.FarOffShare, 0.005) << "see " << actualPath;
  EXPECT_LT(d.MeanChannel, 1.5) << "see " << actualPath;
}

TEST_F(RenderTest, DemoSceneShowsEachThingInItsColour) {
  const std::vector<uint8_t> px = RenderDemo();
  // Which channel leads where each thing is drawn.
  enum class Lead { Red, Green, Blue, Yellow, White, Dark };
  struct Probe {
    const char* Object;
    Lead Expected;
  };
  // The points come from the objects' own places, so moving an object in the demo moves its probe
  // with it. The colour must still belong to whatever is drawn on top at that point.
  const Probe probes[] = {
      {"Tower", Lead::Blue},        {"Flash", Lead::White},       {"TopBar", Lead::Dark},
      {"GoBtn", Lead::Yellow},      {"Knob", Lead::White},        {"EnergyFrame", Lead::Green},
  };
  for (const Probe& p : probes) {
    const Rgb c = At(px, ScreenOf(p.Object));
    switch (p.Expected) {
      case Lead::Red: EXPECT_TRUE(c.R > c.G + 60 && c.R > c.B + 60) << p.Object; break;
      case Lead::Green: EXPECT_TRUE(c.G > c.R + 40 && c.G > c.B + 40) << p.Object; break;
      case Lead::Blue: EXPECT_TRUE(c.B > c.R + 40 && c.B > c.G + 20) << p.Object; break;
      case Lead::Yellow: EXPECT_TRUE(c.R > 200 && c.G > 160 && c.B < 100) << p.Object; break;
      case Lead::White: EXPECT_TRUE(c.R > 200 && c.G > 200 && c.B > 200) << p.Object; break;
      case Lead::Dark: EXPECT_TRUE(c.R < 90 && c.G < 90 && c.B < 110) << p.Object; break;
    }
  }
  // The sky shows beside the energy bar, between the top bar and the far wall.
  const Rgb sky = At(px, {kWidth * 0.05f, kHeight * 0.86f});
  // The sky only has to be strongly blue and bluer than it is red, which leaves room for a
  // gradient.
  EXPECT_GT(sky.B, 180);
  EXPECT_GT(sky.B, sky.R);
  // The picture is far from one flat colour.
  std::set<int> colours;
  // Keeps the top four bits of each channel and packs them into one number, so (0x12, 0x34, 0x56)
  // becomes 0x135. Near shades such as 200 and 205 fall together, and rounding noise cannot raise
  // the count much.
  for (size_t i = 0; i < px.size(); i += 4) colours.insert((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
  EXPECT_GT(colours.size(), 64u);
}

TEST_F(RenderTest, FilledImagesShowOnlyTheirFilledPart) {
  const std::vector<uint8_t> px = RenderDemo();
  const engine::Rect bar = engine::Scene::FindObject("EnergyFill")->GetComponent<engine::RectTransform>()->ScreenRect();
  const float y = bar.Center().y;
  // The two points lie at 30 and 90 percent of the bar, well to either side of the two thirds
  // where the fill ends.
  const Rgb filled = At(px, {bar.x + bar.width * 0.3f, y});
  const Rgb empty = At(px, {bar.x + bar.width * 0.9f, y});
  EXPECT_GT(filled.G, 180) << "the first two thirds are full";
  EXPECT_LT(empty.G, 80) << "the last third is empty";
}

TEST_F(RenderTest, LabelsAreDrawnAsGlyphs) {
  const std::vector<uint8_t> px = RenderDemo();
  const engine::Rect r = engine::Scene::FindObject("Gold")->GetComponent<engine::RectTransform>()->ScreenRect();
  // The right-aligned gold number: golden glyph pixels near the right edge of its rectangle.
  int golden = 0;
  // Walks the right 40 percent of the rectangle, pixel by pixel. A number aligned to the left or
  // missing would leave too few golden pixels here.
  for (int x = static_cast<int>(r.XMax() - r.width * 0.4f); x < static_cast<int>(r.XMax()); ++x)
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
      const Rgb c = At(px, {static_cast<float>(x), static_cast<float>(y)});
      golden += c.R > 200 && c.G > 150 && c.B < 120;
    }
  EXPECT_GT(golden, 50);
}

TEST_F(RenderTest, DisabledButtonsLookDisabled) {
  const std::vector<uint8_t> px = RenderDemo();
  auto* buy = engine::Scene::FindObject("BuyBtn")->GetComponent<engine::Button>();
  // Three pixels in from the corner, so the point belongs to the button and not to what lies
  // beside it.
  const engine::Vector2 corner = buy->GetComponent<engine::RectTransform>()->ScreenRect().Min() + engine::Vector2{3, 3};
  const Rgb dim = At(px, corner);
  buy->Interactable = true;
  // The button gets a frame to take on its enabled look before the second picture is drawn.
  engine::Scene::RunFrame(1.0f / 60.0f);
  const Rgb lit = At(Render(), corner);
  EXPECT_GT(lit.R + lit.G + lit.B, dim.R + dim.G + dim.B + 60);
}

TEST_F(RenderTest, InstancedAndOneByOneDrawTheSamePicture) {
  const std::vector<uint8_t> instanced = RenderDemo();
  // The counts describe the latest frame, so they have to be read before the next Render.
  const int instancedCalls = renderer_->Stats().DrawCalls;
  renderer_->SetInstancing(false);
  const std::vector<uint8_t> oneByOne = Render();
  const int oneByOneCalls = renderer_->Stats().DrawCalls;
  // The renderer is shared by the suite, so instancing is switched on again before any check that
  // could end the test.
  renderer_->SetInstancing(true);
  const Difference d = Compare(instanced, oneByOne);
  // Zero here means that no pixel differs by more than 24 in a channel; smaller rounding
  // differences are still allowed.
  EXPECT_EQ(d.FarOffShare, 0.0);
  // The demo's tiles and walls share meshes, so batching saves most calls.
  EXPECT_LT(instancedCalls * 2, oneByOneCalls);
}

TEST_F(RenderTest, AtNightTheGroundGlowsOnlyAroundThePointLight) {
  content::DemoScene::Build();
  // With the sun and the fog gone, only the ambient light and the lamp are left to colour the
  // ground, so the two pictures differ by the lamp alone.
  engine::Scene::FindObject("Sun")->SetActive(false);
  engine::RenderSettings::AmbientLight = engine::Color::Rgb255(24, 30, 70);
  engine::RenderSettings::Fog = false;
  engine::GameObject* glow = engine::Scene::FindObject("Glow");
  glow->GetTransform()->SetPosition({-3, 1, 1});
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> lit = Render();
  desktop::PngFile::Write(std::string(RA_TEST_OUTPUT_DIR) + "/night.png", kWidth, kHeight, lit);
  glow->SetActive(false);
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> dark = Render();

  auto ground = [](float x, float z) {
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint({x, 0.05f, z});
    return engine::Vector2{p.x, p.y};
  };
  auto brightness = [](Rgb c) { return c.R + c.G + c.B; };
  // The lamp hangs at (-3, 1, 1). The near point is about 1.1 units from it, the far one about
  // 7.1.
  const engine::Vector2 near = ground(-3, 0.5f), far = ground(4, 0);
  EXPECT_GT(brightness(At(lit, near)), brightness(At(dark, near)) + 60);
  EXPECT_EQ(brightness(At(lit, far)), brightness(At(dark, far))) << "beyond its range the light adds nothing";
  const Rgb ambient = At(dark, near);
  EXPECT_GT(ambient.B, ambient.R) << "the deep blue ambient rules in the dark";
}

TEST_F(RenderTest, EachCountOfLightsAddsUpItsLights) {
  // A grey face square to the camera; every sun shines straight onto it.
  BlackCamera({0, 0, -5});
  // The ambient light is kept at a tenth so that it can be added into the expected sums below.
  engine::RenderSettings::AmbientLight = engine::Color{0.1f, 0.1f, 0.1f, 1};
  engine::RenderSettings::Fog = false;
  auto material = std::make_shared<engine::Material>();
  material->MainColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
  engine::GameObject* face = engine::GameObject::Create("Face");
  face->GetTransform()->SetLocalScale({2, 2, 2});
  face->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cube), material);
  std::vector<engine::GameObject*> suns;
  // The first four add up to 1.1 and the last two would bring 0.2 more. A renderer that counted
  // all six would miss the expected value clearly.
  for (float intensity : {0.6f, 0.3f, 0.1f, 0.1f, 0.1f, 0.1f}) {
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->Intensity = intensity;
    suns.push_back(sun);
  }
  // A lamp a unit in front of the face, reaching four: it adds (1 - 1/4)^2 there.
  engine::GameObject* lamp = engine::GameObject::Create("Lamp");
  lamp->GetTransform()->SetPosition({0, 0, -2});
  auto* lampLight = lamp->AddComponent<engine::Light>();
  lampLight->Type = engine::LightType::Point;
  lampLight->Range = 4;

  struct Case {
    const char* Name;
    int Suns;  // the first this many
    bool Lamp;
    float Light;  // added up with the ambient 0.1
  };
  // Each sum starts from the ambient 0.1: a sun and the lamp give 0.1 + 0.6 + 0.5625 = 1.2625.
  // Going from six suns to none, and at the end back to one, shows that no light lingers from the
  // case before.
  const Case cases[] = {
      {"ambient alone", 0, false, 0.1f},
      {"one sun", 1, false, 0.7f},
      {"two suns", 2, false, 1.0f},
      {"six suns, of which the first four count", 6, false, 1.2f},
      {"the lamp alone", 0, true, 0.6625f},
      {"a sun and the lamp", 1, true, 1.2625f},
      {"one sun again", 1, false, 0.7f},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < suns.size(); ++i) suns[i]->SetActive(static_cast<int>(i) < c.Suns);
    lamp->SetActive(c.Lamp);
    engine::Scene::RunFrame(1.0f / 60.0f);
    const Rgb centre = At(Render(), {kWidth * 0.5f, kHeight * 0.5f});
    // The face reflects half the light, so one sun gives 0.5 × 0.7 × 255, about 89. The brightest
    // case reaches about 161, so full white never hides a wrong sum.
    const float expected = std::min(255.0f, 0.5f * c.Light * 255.0f);
    EXPECT_NEAR(centre.R, expected, 3.0f) << c.Name;
    // Face and lights are all grey or white, so a tint would point to channels being handled
    // differently.
    EXPECT_EQ(centre.R, centre.B) << c.Name;
  }
}

TEST_F(RenderTest, EdgesAreSmoothedAndFlatAreasKeptAsDrawn) {
  BlackCamera({0, 0, -3});
  auto material = std::make_shared<engine::Material>();
  // Without lighting, the square is one pure red, so an in-between value can only come from
  // blending at its edges.
  material->Shader = engine::ShaderKind::Unlit;
  material->MainColor = engine::Color::Red();
  // A red square turned a little, so each side crosses the pixel rows in steps.
  engine::GameObject* quad = engine::GameObject::Create("Quad");
  quad->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 20));
  quad->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  quad->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad), material);
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> px = Render();
  int between = 0;
  // Only the red channel is needed, since the picture runs from black to pure red. The comparison
  // adds one for each pixel that is neither.
  for (size_t i = 0; i < px.size(); i += 4) between += px[i] > 40 && px[i] < 215;
  // Its sides run about 4 x 140 pixels; a picture drawn with one sample a pixel has no
  // pixel between the two colours at all.
  EXPECT_GT(between, 250) << "the sides are blended";
  // Smoothing must not touch flat areas, so the middle and the background are checked for their
  // exact colours.
  const Rgb inside = At(px, {kWidth * 0.5f, kHeight * 0.5f});
  EXPECT_TRUE(inside.R == 255 && inside.G == 0 && inside.B == 0) << "inside: " << inside.R << " " << inside.G;
  const Rgb outside = At(px, {10, 10});
  EXPECT_TRUE(outside.R == 0 && outside.G == 0 && outside.B == 0) << "outside: " << outside.R;
}

TEST_F(RenderTest, DrawingLeavesTheSceneAsItWas) {
  content::DemoScene::Build();
  // A frame runs before the state is noted, so changes made by the scene's own start are not
  // blamed on the drawing.
  engine::Scene::RunFrame(1.0f / 60.0f);
  struct Seen {
    uint64_t Changes;
    bool OwnMaterial;
  };
  std::vector<Seen> before;
  const auto renderers = [] {
    std::vector<engine::MeshRenderer*> out;
    for (engine::Component* c : engine::Scene::AllComponents())
      if (auto* r = dynamic_cast<engine::MeshRenderer*>(c)) out.push_back(r);
    return out;
  };
  // Notes how often each transform has changed and whether the renderer holds a material of its
  // own. Both would give away a renderer that moved objects or made material copies while drawing.
  for (auto* r : renderers()) before.push_back({r->GetTransform()->ChangeCount(), r->HasOwnMaterial()});
  const size_t components = engine::Scene::AllComponents().size();
  Render();
  const auto after = renderers();
  // The loop below pairs the two lists by position, so a difference in length has to end the test
  // here.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(engine::Scene::AllComponents().size(), components);
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i]->GetTransform()->ChangeCount(), before[i].Changes);
    EXPECT_EQ(after[i]->HasOwnMaterial(), before[i].OwnMaterial);
  }
}

TEST_F(RenderTest, ChangedPixelsAndMeshesAreUploadedAgain) {
  BlackCamera({0, 0, -3});
  // The test keeps a pointer to the same texture that the material uses, so the repaint below
  // reaches the quad without assigning anything again.
  auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::Color::Red());
  auto material = std::make_shared<engine::Material>();
  material->Shader = engine::ShaderKind::Unlit;
  material->MainTexture = texture;
  engine::GameObject* quad = engine::GameObject::Create("Quad");
  quad->GetTransform()->SetLocalScale({3, 3, 1});
  quad->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad), material);
  engine::Scene::RunFrame(1.0f / 60.0f);
  const engine::Vector2 centre{kWidth * 0.5f, kHeight * 0.5f};
  EXPECT_GT(At(Render(), centre).R, 200);

  texture->Fill(engine::Color::Blue());
  // No scene frame runs between the repaint and this picture, so the change has to be noticed
  // during drawing.
  const Rgb repainted = At(Render(), centre);
  EXPECT_GT(repainted.B, 200);
  EXPECT_LT(repainted.R, 50);

  // A mesh of the game's own, reshaped: the quad shrinks to a sliver at the left.
  auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::Primitive(engine::PrimitiveType::Quad));
  quad->GetComponent<engine::MeshRenderer>()->MeshData = mesh;
  // The copy must look the same as before. That way the change seen at the end comes from the new
  // shape and not from swapping the mesh.
  EXPECT_GT(At(Render(), centre).B, 200);
  // The quad's x range of -0.5 to 0.5 becomes -0.45 to -0.35. Scaled by 3 it ends at -1.05, so
  // nothing covers the centre any more.
  for (auto& v : mesh->Vertices) v.x = v.x * 0.1f - 0.4f;
  // Writing into the vertex list tells nobody. Without this call the renderer would have no sign
  // that its uploaded copy is out of date.
  mesh->MarkChanged();
  EXPECT_LT(At(Render(), centre).B, 50);
}

TEST_F(RenderTest, OnlyWhatLiesWhollyOutOfViewIsLeftOut) {
  engine::Camera* camera = BlackCamera({0, 0, -10});
  auto cube = [](const char* name, engine::Vector3 at, engine::Vector3 scale, engine::Color c) {
    auto material = std::make_shared<engine::Material>();
    material->Shader = engine::ShaderKind::Unlit;
    material->MainColor = c;
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cube), material);
  };
  // The left edge of the view passes x = -3.25 at z = 0. The big block's centre lies beyond
  // it, its scaled body reaches across; a unit cube there would be out of view.
  cube("Block", {-5.5f, 0, 0}, {6, 2, 2}, engine::Color::Red());
  // The three green cubes are each out of view for a different reason: past the left side, behind
  // the camera at z = -10, and beyond its far limit.
  cube("FarLeft", {-9, 3, 0}, {1, 1, 1}, engine::Color::Green());
  cube("Behind", {0, 0, -14}, {1, 1, 1}, engine::Color::Green());
  cube("PastFar", {0, 0, 1200}, {1, 1, 1}, engine::Color::Green());
  cube("Ahead", {1, 0, 0}, {1, 1, 1}, engine::Color::Blue());
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> px = Render();
  // Both counts matter: drawing everything would give five instances, and testing only the centres
  // of objects would leave the red block out too.
  EXPECT_EQ(renderer_->Stats().Culled, 3);
  EXPECT_EQ(renderer_->Stats().MeshInstances, 2);
  // Pixel column 4 lies just inside the left edge. The block spans x from -8.5 to -2.5, so its
  // body covers that column although its centre is out of view.
  const Rgb edge = At(px, {4, kHeight * 0.5f});
  EXPECT_TRUE(edge.R > 200 && edge.G < 40 && edge.B < 40) << "the block across the edge is drawn";
  const engine::Vector3 ahead = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(At(px, {ahead.x, ahead.y}).B, 200);
  // Turned towards the cube on the left, the camera draws it.
  camera->GetTransform()->SetRotation(engine::Quaternion::Euler(0, -42, 0));
  // The cube lies 9 to the left and 10 ahead, an angle of about 42 degrees, so the turn puts it
  // near the middle. An object left out once must come back as soon as it is in view.
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> turned = Render();
  const engine::Vector3 farLeft = camera->WorldToScreenPoint({-9, 3, 0});
  EXPECT_GT(At(turned, {farLeft.x, farLeft.y}).G, 200);
}

TEST_F(RenderTest, SmallRoundPartsDrawTheirFullShapeWithFewerTriangles) {
  BlackCamera({0, 20, -14}, engine::Quaternion::Euler(55, 0, 0));
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->GetTransform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
  sun->AddComponent<engine::Light>()->Type = engine::LightType::Directional;
  auto material = std::make_shared<engine::Material>();
  material->MainColor = engine::Color::Rgb255(200, 120, 220);
  // Rows of balls, pills and posts from a few pixels across to a few dozen, as a battle
  // shows its creatures' eyes, limbs and bodies.
  std::vector<engine::MeshRenderer*> parts;
  const engine::PrimitiveType kinds[] = {engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
                                         engine::PrimitiveType::Cylinder};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 7; ++i) {
      // The size doubles with every second part and the odd ones are half as large again: 0.15,
      // 0.225, 0.3, 0.45, 0.6, 0.9 and 1.2. This covers a range of sizes on screen in small steps.
      const float size = 0.15f * static_cast<float>(1 << (i / 2)) * (i % 2 ? 1.5f : 1.0f);
      engine::GameObject* go = engine::GameObject::Create("Part");
      go->GetTransform()->SetPosition({-7.0f + 2.2f * i, 0, -3.0f + 5.0f * row});
      // The turns differ along the row and between rows, so the simpler shapes are seen from
      // several sides.
      go->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 20.0f * i, 30.0f * row));
      go->GetTransform()->SetLocalScale({size, size, size});
      parts.push_back(go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(kinds[row]), material));
    }
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> simpler = Render();
  // Read before the second Render, which replaces the numbers of this frame.
  const int simplerTriangles = renderer_->Stats().Triangles;
  desktop::PngFile::Write(std::string(RA_TEST_OUTPUT_DIR) + "/small_parts.png", kWidth, kHeight, simpler);
  // The same parts as meshes of their own, which are always drawn in full.
  for (engine::MeshRenderer* r : parts) r->MeshData = std::make_shared<const engine::Mesh>(*r->MeshData);
  const std::vector<uint8_t> full = Render();
  const int fullTriangles = renderer_->Stats().Triangles;
  desktop::PngFile::Write(std::string(RA_TEST_OUTPUT_DIR) + "/small_parts_full.png", kWidth, kHeight, full);
  EXPECT_LT(simplerTriangles * 2, fullTriangles);
  // The outlines match within a pixel or so and the faces shade much alike: few pixels are
  // covered in one picture alone, and the covered ones differ little on average.
  auto covers = [](const std::vector<uint8_t>& px, size_t i) { return px[i] + px[i + 1] + px[i + 2] > 30; };
  double covered = 0, coveredInOneOnly = 0, channelDifference = 0;
  for (size_t i = 0; i < full.size(); i += 4) {
    // Counts a pixel that only one of the pictures covers, which happens along outlines that do
    // not quite agree.
    if (covers(full, i) != covers(simpler, i)) ++coveredInOneOnly;
    // Shading is compared only where the full picture shows a part. The large black background
    // would otherwise pull the average towards zero and hide a difference.
    if (!covers(full, i)) continue;
    ++covered;
    for (int c = 0; c < 3; ++c) channelDifference += std::abs(full[i + c] - simpler[i + c]);
  }
  // Ends the test if almost nothing was drawn, since two empty pictures would agree perfectly and
  // the division below would have nothing to divide by.
  ASSERT_GT(covered, 3000);
  EXPECT_LT(coveredInOneOnly, covered * 0.04);
  EXPECT_LT(channelDifference / (covered * 3), 8.0);
}

TEST_F(RenderTest, WorldCanvasBarsShowTheirFillAtTheirPlaceInTheWorld) {
  // The camera faces a bar tilted like the robot's energy display, with a wall behind it
  // and a post in front of its left end.
  const engine::Quaternion tilt = engine::Quaternion::Euler(60, 0, 0);
  engine::Camera* camera = BlackCamera({}, tilt);
  engine::Transform* cam = camera->GetTransform();
  // Moving the camera four units back along its own view direction keeps the origin, where the
  // panel sits, in the middle of the picture.
  cam->SetPosition(cam->Forward() * -4.0f);
  const engine::Vector3 forward = cam->Forward();

  auto unlit = [](engine::Color c) {
    auto m = std::make_shared<engine::Material>();
    m->Shader = engine::ShaderKind::Unlit;
    m->MainColor = c;
    return m;
  };
  // Quads get the same tilt as the camera and the panel, so they stand parallel to the bar and
  // keep one depth over their whole face.
  auto quad = [&](const char* name, engine::Vector3 at, float size, engine::Color c) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetRotation(tilt);
    go->GetTransform()->SetLocalScale({size, size, 1});
    go->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Quad), unlit(c));
  };

  engine::GameObject* panel = engine::GameObject::Create("InfoUI");
  panel->AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
  panel->GetTransform()->SetRotation(tilt);
  // A hundred canvas units make one world unit, so the panel of 200 × 30 is 2 by 0.3 in the world.
  panel->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::RectTransform::Of(panel)->SetSizeDelta({200, 30});
  engine::GameObject* bar = engine::GameObject::Create("HP", panel->GetTransform());
  // The anchors span the parent and the extra size is zero, so the bar covers the whole panel.
  engine::RectTransform::Of(bar)->SetLayout({.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}});
  auto* image = bar->AddComponent<engine::Image>();
  image->Color = engine::Color::Red();
  image->Type = engine::ImageType::Filled;
  image->FillMethod = engine::ImageFillMethod::Horizontal;
  // The fill starts at the left, so it covers panel x from -100 to 0 and the rest stays
  // see-through.
  image->SetFillAmount(0.5f);

  // Takes a point in canvas units from the panel's middle and gives its place in the world, with
  // scale and tilt applied.
  auto planePoint = [&](float x, float y) {
    return panel->GetTransform()->TransformPoint({x, y, 0});
  };
  quad("Wall", forward * 1.0f, 6, engine::Color::Green());
  // A quarter of the way from the bar to the eye, on the line of sight to the bar's left end.
  const engine::Vector3 eye = cam->Position();
  // At three quarters of the distance, the post of 0.1 hides about 0.133 on the bar's plane. That
  // is roughly x from -92 to -78, so the probe at -70 still sees the fill.
  quad("Post", planePoint(-85, 0) + (eye - planePoint(-85, 0)) * 0.25f, 0.1f, engine::Color::Blue());
  engine::Scene::RunFrame(1.0f / 60.0f);
  const std::vector<uint8_t> px = Render();
  desktop::PngFile::Write(std::string(RA_TEST_OUTPUT_DIR) + "/world_canvas.png", kWidth, kHeight, px);

  enum class Seen { Bar, Wall, Post };
  struct Probe {
    const char* Case;
    engine::Vector3 World;
    Seen Expected;
  };
  // The points lie on both sides of the fill's end at 0, and one lies above the bar, whose top
  // edge is at y = 15.
  const Probe probes[] = {
      {"filled left half", planePoint(-40, 0), Seen::Bar},
      {"filled near its left end", planePoint(-70, 10), Seen::Bar},
      {"empty right half shows the wall behind", planePoint(40, 0), Seen::Wall},
      {"empty near the right end", planePoint(90, -10), Seen::Wall},
      {"the post in front hides the bar", planePoint(-85, 0), Seen::Post},
      {"above the bar", planePoint(-40, 40), Seen::Wall},
  };
  for (const Probe& p : probes) {
    const engine::Vector3 s = camera->WorldToScreenPoint(p.World);
    const Rgb c = At(px, {s.x, s.y});
    switch (p.Expected) {
      case Seen::Bar: EXPECT_TRUE(c.R > 200 && c.G < 60 && c.B < 60) << p.Case; break;
      case Seen::Wall: EXPECT_TRUE(c.G > 200 && c.R < 60 && c.B < 60) << p.Case; break;
      case Seen::Post: EXPECT_TRUE(c.B > 200 && c.R < 60 && c.G < 60) << p.Case; break;
    }
  }

  // Hidden behind the wall when the wall moves in front of it.
  engine::Scene::FindObject("Wall")->GetTransform()->SetPosition(forward * -0.5f);
  // The wall now stands 3.5 units from the camera and the bar 4. The probe at x = -40 showed red
  // before, so green there means that the bar is hidden by depth and not by drawing order.
  engine::Scene::RunFrame(1.0f / 60.0f);
  const engine::Vector3 s = camera->WorldToScreenPoint(planePoint(-40, 0));
  const Rgb hidden = At(Render(), {s.x, s.y});
  EXPECT_TRUE(hidden.G > 200 && hidden.R < 60) << "depth-tested against the world";
}

}  // namespace
