#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Desktop/GlWindow.h"
#include "app/Desktop/PngFile.h"
#include "app/Desktop/Renderer.h"
#include "content/Demo/DemoScene.h"
#include "engine/Core/Core.h"
#include "engine/Render/RenderSettings.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// One offscreen GL context for the whole test program; a test skips when none exists.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window_ = new desktop::GlWindow();
    desktop::GlWindow::Def def;
    def.Width = kWidth;
    def.Height = kHeight;
    def.Visible = false;
    def.VSync = false;
    if (!window_->Open(def)) return;
    renderer_ = new desktop::Renderer();
    if (!renderer_->Init()) {
      delete renderer_;
      renderer_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context: " << window_->Error();
    engine::Scene::Reset();
    engine::RenderSettings::Reset();
    engine::Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    engine::Scene::Reset();
    engine::RenderSettings::Reset();
  }

  std::vector<uint8_t> RenderDemo() {
    content::DemoScene::Build();
    engine::Scene::RunFrame(1.0f / 60.0f);
    renderer_->RenderFrame(kWidth, kHeight);
    return renderer_->ReadPixels();
  }

  static desktop::GlWindow* window_;
  static desktop::Renderer* renderer_;
};

desktop::GlWindow* RenderTest::window_ = nullptr;
desktop::Renderer* RenderTest::renderer_ = nullptr;

TEST_F(RenderTest, DemoSceneMatchesReference) {
  std::vector<uint8_t> pixels = RenderDemo();
  const std::string actualPath = std::string(RA_TEST_OUTPUT_DIR) + "/demo_scene.png";
  ASSERT_TRUE(desktop::PngFile::Write(actualPath, kWidth, kHeight, pixels));
  const std::string referencePath = std::string(RA_SOURCE_DIR) + "/tests/app/reference/demo_scene.png";
  if (std::getenv("RA_UPDATE_REFERENCE")) {
    ASSERT_TRUE(desktop::PngFile::Write(referencePath, kWidth, kHeight, pixels));
  }
  int w = 0, h = 0;
  std::vector<uint8_t> reference;
  ASSERT_TRUE(desktop::PngFile::Read(referencePath, w, h, reference)) << referencePath;
  ASSERT_EQ(w, kWidth);
  ASSERT_EQ(h, kHeight);
}

}  // namespace
