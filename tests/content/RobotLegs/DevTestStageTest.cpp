/*
 * Builds the development stage afresh for each test, finds its objects by name and runs the host
 * frame by frame to see how they behave. One test takes the loose objects through breaking, a key
 * press and several seconds of time, in an order its checks depend on. The other follows the
 * walking strider for 360 frames and compares its feet and body around each step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/TestStage/DevTestStage.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/Rigidbody.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "game/SceneLabelGizmo.h"
#include "game/View/BuildTest.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

class DevTestStageTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::DevTestStage::Build();
  }
  static GameObject* Find(const char* name) { return Scene::FindObject(name); }
};

TEST_F(DevTestStageTest, TheStagesTryOutsWorkWhereTheyArePlaced) {
  // Held as a Ref because the wreck is expected to be destroyed during the test: the Ref then
  // reads as false, where a raw pointer would dangle.
  Ref<GameObject> wreck(Find("Wreck"));
  ASSERT_TRUE(wreck);
  GameObject* crate = Find("Crate5");
  ASSERT_NE(crate, nullptr);
  // Taken before the first step, so the later check compares the settled crate with the height it
  // was placed at.
  const float crateY = crate->GetTransform()->Position().y;
  auto* tower = Find("Tower")->GetComponent<Destructible>();
  ASSERT_NE(tower, nullptr);
  Host.Step();
  tower->Break(tower->GetTransform()->Position(), 5, 3);

  Input::SetKey(KeyCode::Space, true);
  Host.Step();
  Input::SetKey(KeyCode::Space, false);
  Host.RunSeconds(1);
  // The crates are solid and heavy now: the upper ones settle onto the lower.
  EXPECT_TRUE(crate->GetComponent<Rigidbody>()->UseGravity());
  EXPECT_NEAR(crate->GetTransform()->Position().y, crateY, 0.1f);
  // Together with the second already run this is 3.1 seconds after the key was let go; the next
  // wait makes it 5.2, by when the tower has to be whole again.
  Host.RunSeconds(2.1);
  EXPECT_FALSE(wreck);
  Host.RunSeconds(2.1);
  EXPECT_FALSE(tower->IsBroken());

  const auto marker = Find("Marker")->GetComponent<game::SceneLabelGizmo>()->GetMarker();
  EXPECT_TRUE(Vector3::Exactly(marker.Centre, Find("Marker")->GetTransform()->Position()));

  // The crate on the ramp stands square to it.
  const Vector3 rampUp = Find("Ramp")->GetTransform()->Up();
  EXPECT_LT(Vector3::Angle(Find("RampCrate")->GetTransform()->Up(), rampUp), 1.0f);
}

TEST_F(DevTestStageTest, TheStriderWalksItsCircleOnFeetThatStayPutWithItsBodyAboveThem) {
  GameObject* strider = Find("Strider");
  ASSERT_NE(strider, nullptr);
  auto* legs = strider->GetComponent<Kestrin::proceduralAnimation>();
  Transform* body = strider->GetTransform()->Find("Body");
  Host.Step();
  int landings = 0;
  legs->OnStepFinished.AddListener([&](Object*, Vector3) { ++landings; });
  std::vector<Vector3> before(4);
  for (int f = 0; f < 360; ++f) {
    for (int i = 0; i < 4; ++i) before[i] = legs->legIktargets[i]->Position();
    // A copy, because the step changes the flags. A foot is held to its place only if it was not
    // moving both before and after the step, so the frame in which it lands is skipped.
    std::vector<bool> wasMoving = legs->isLegMoving;
    Host.Step();
    for (int i = 0; i < 4; ++i) {
      if (wasMoving[i] || legs->isLegMoving[i]) continue;
      const Vector3 moved = legs->legIktargets[i]->Position() - before[i];
      ASSERT_LT(std::hypot(moved.x, moved.z), 1e-3f) << "leg " << i << " frame " << f;
    }
    // The body rides about its height over the floor, over the middle of its feet.
    Vector3 mean;
    for (int i = 0; i < 4; ++i) mean += legs->legIktargets[i]->Position() / 4;
    ASSERT_NEAR(body->Position().y, 1.0f, 0.4f) << "frame " << f;
    ASSERT_LT(std::hypot(body->Position().x - mean.x, body->Position().z - mean.z), 1.0f) << "frame " << f;
  }
  EXPECT_GT(landings, 20);
}

}  // namespace gametest
