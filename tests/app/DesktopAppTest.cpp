/*
 * Opens the desktop application without a visible window, runs its frame loop and checks how the
 * loop ends. One test lets a fixed number of frames run out and reads back the screenshot; the
 * other has a component ask to quit. Scene and application state is shared by the whole process,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Desktop/DesktopApp.h"
#include "app/Desktop/PngFile.h"
#include "content/Demo/DemoScene.h"
#include "engine/Core/Core.h"
#include "engine/Render/RenderSettings.h"

namespace {

// Asks the application to quit in its third frame, as the game's quit button does.
class QuitOnThirdFrame : public engine::Component {
 public:
  void Update() override {
    // The counter goes up before the comparison, so the third Update call makes the request.
    if (++frames_ == 3) engine::Application::Quit();
  }

 private:
  int frames_ = 0;
};

// The whole front end as the game runs it, on SDL's offscreen driver and dummy sound.
class DesktopAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::Scene::Reset();
    engine::Application::Reset();
  }
  void TearDown() override {
    engine::Scene::Reset();
    engine::RenderSettings::Reset();
    engine::Application::Reset();
  }
};

TEST_F(DesktopAppTest, RunsTheFramesAskedForAndWritesTheLastOne) {
  const std::string shot = std::string(RA_TEST_OUTPUT_DIR) + "/desktop_shot.png";
  // A picture left by an earlier run would let the read below succeed even if this run wrote none.
  std::remove(shot.c_str());
  desktop::DesktopApp app;
  desktop::DesktopApp::Def def;
  def.Width = 270;
  def.Height = 480;
  def.Frames = 5;
  def.Screenshot = shot;
  def.Visible = false;
  if (!app.Open(def)) GTEST_SKIP() << "no OpenGL 3.3 context";
  content::DemoScene::Build();
  // Asks for up to 1000 frames a second, so that frame pacing adds little waiting.
  engine::Application::SetTargetFrameRate(1000);
  const int64_t before = engine::Time::FrameCount();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(engine::Time::FrameCount() - before, 5);
  EXPECT_EQ(engine::Screen::Width(), 270);
  EXPECT_EQ(engine::Screen::Height(), 480);

  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(desktop::PngFile::Read(shot, w, h, px));
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  // The demo's yellow GO button sits at the bottom right.
  const uint8_t* p = &px[(static_cast<size_t>(h - 30) * w + (w - 40)) * 4];
  EXPECT_GT(p[0], 200);
  EXPECT_GT(p[1], 160);
  EXPECT_LT(p[2], 100);
}

TEST_F(DesktopAppTest, StopsWhenTheGameQuits) {
  desktop::DesktopApp app;
  desktop::DesktopApp::Def def;
  def.Width = 90;
  def.Height = 160;
  def.Visible = false;
  if (!app.Open(def)) GTEST_SKIP() << "no OpenGL 3.3 context";
  engine::Application::SetTargetFrameRate(1000);
  engine::GameObject::Create("Quitter")->AddComponent<QuitOnThirdFrame>();
  // No frame count is set here, so the quit request has to end the run.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(engine::Time::FrameCount(), 3);
}

}  // namespace
