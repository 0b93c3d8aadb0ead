/*
 * Checks where the ad banner sits, then takes one reward ad from request to close in the running
 * game. Objects are found by name in the scene, and results are read from their world corners,
 * their active state and two callback counters. Frames are stepped after the request and after the
 * click, before the outcome is read.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Services/MobileAds.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;

namespace {

class AdScreenTest : public WorldTest {
 protected:
  static GameObject* Find(const char* name) { return Scene::FindObject(name); }
  // Corner 1 is a top corner and corner 0 a bottom one, so y grows upwards.
  static float Top(GameObject* go) { return RectTransform::Of(go)->WorldCorners()[1].y; }
  static float Bottom(GameObject* go) { return RectTransform::Of(go)->WorldCorners()[0].y; }
};

// In the game: the banner runs along the bottom edge under the joystick, and a shown ad
// covers the whole screen until its close button ends it, without the reward.
TEST_F(AdScreenTest, TheBannerSitsUnderTheJoystickAndTheCardsCloseButtonEndsTheAd) {
  BuildWorld();
  Host.SetFrameSeconds(0.1f);
  Host.RunSeconds(7);
  GameObject* banner = Find("AdBanner");
  GameObject* stick = Find("MoveJoystick");
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(stick, nullptr);
  EXPECT_TRUE(banner->ActiveInHierarchy());
  GameObject* canvas = Find("UICanvas");
  EXPECT_FLOAT_EQ(Bottom(banner), Bottom(canvas));
  EXPECT_LE(Top(banner), Bottom(stick));

  // The callbacks hold these counters by reference and count calls, so a second refusal would fail
  // the test too.
  int rewards = 0, refusals = 0;
  game::GoogleManager::Instance->ShowRewardAd([&] { ++rewards; }, [&] { ++refusals; });
  Host.Step();
  Host.Step();
  GameObject* card = Find("AdCard");
  ASSERT_TRUE(card->ActiveInHierarchy());
  const auto corners = RectTransform::Of(card)->WorldCorners();
  const auto screen = RectTransform::Of(canvas)->WorldCorners();
  EXPECT_EQ(corners, screen);
  // Runs the button's handlers directly; no touch is simulated, so the button's hit area plays no
  // part.
  card->GetTransform()->Find("CloseBtn")->GetGameObject()->GetComponent<Button>()->OnClick.Invoke();
  Host.Step();
  Host.Step();
  EXPECT_FALSE(card->ActiveInHierarchy());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace gametest
