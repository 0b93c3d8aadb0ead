/*
 * Drives a filled image and checks the strip hung under it: after each frame the strip's width
 * must follow the fill while its left end stays where it is. The fixture resets the scene before
 * and after each test, so no objects carry over.
 */
#include <gtest/gtest.h>

#include "content/Art/FillStrip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"

namespace {

using namespace engine;

class FillStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    GameObject* bar = GameObject::Create("HP");
    Bar = bar->AddComponent<Image>();
    Bar->Type = ImageType::Filled;
    GameObject* strip = GameObject::Create("Strip", bar->GetTransform());
    strip->GetTransform()->SetLocalScale({2, 0.2f, 1});
    strip->AddComponent<content::FillStrip>()->FullWidth = 2;
    Strip = strip->GetTransform();
  }
  void TearDown() override { Scene::Reset(); }

  Image* Bar = nullptr;
  Transform* Strip = nullptr;
  HeadlessHost Host{1.0f / 60.0f};
};

TEST_F(FillStripTest, TheStripGrowsFromTheBarsLeftEndWithItsFill) {
  struct Row {
    float Fill;
    float Width;
  };
  // Zero fill expects a sliver of 0.002, not nothing, and the last row goes back to full to show
  // the strip regrows.
  const Row rows[] = {{1, 2}, {0.25f, 0.5f}, {0.5f, 1}, {0, 0.002f}, {1, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Fill);
    Bar->SetFillAmount(row.Fill);
    Host.Step();
    EXPECT_NEAR(Strip->LocalScale().x, row.Width, 1e-5f);
    // Position is the strip's centre, so a fill of 0.25 gives width 0.5 and centre -0.75, and the
    // left end is -0.75 - 0.25 = -1.
    EXPECT_NEAR(Strip->LocalPosition().x - Strip->LocalScale().x / 2, -1, 1e-5f) << "left end stays put";
    EXPECT_FLOAT_EQ(Strip->LocalScale().y, 0.2f);
  }
}

}  // namespace
