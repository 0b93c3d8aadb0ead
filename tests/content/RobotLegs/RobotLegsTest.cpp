#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Robot/LegRig.h"
#include "content/Robot/Robot.h"
#include "content/Robot/RobotLegs.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Model/GameModel.h"
#include "game/ProceduralAnimation/StepEffects.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "tests/game/GameTestFixture.h"

namespace gametest {

using namespace engine;
using content::LegRig;
using content::SolveTwoBone;

TEST(TwoBoneLegTest, TheKneeBendsTowardTheHintWithBothBonesAtTheirLength) {
  const struct {
    const char* Name;
    Vector3 Target, Hint;
    Vector3 Ankle;  // where the ankle ends
    bool Reached;
  } cases[] = {
      {"within reach", {1, -1.2f, 0.3f}, {1, 1, 0}, {1, -1.2f, 0.3f}, true},
      {"straight below, bent forward", {0, -1.5f, 0}, {0, 0, 1}, {0, -1.5f, 0}, true},
      {"beyond reach: stretched toward it", {0, -5, 0}, {1, 1, 0}, {0, -2.25f + 1e-3f, 0}, false},
      {"too near to fold to: pushed out", {0.1f, 0, 0}, {0, 1, 0}, {0.35f + 1e-3f, 0, 0}, true},
      {"a hint along the leg", {0, -1.5f, 0}, {0, -1, 0}, {0, -1.5f, 0}, true},
  };
  const Vector3 hip{0, 0, 0};
  for (const auto& c : cases) {
    const content::TwoBonePose pose = SolveTwoBone(hip, c.Target, 0.95f, 1.3f, c.Hint);
    EXPECT_NEAR(Vector3::Distance(pose.Ankle, c.Ankle), 0, 1e-3f) << c.Name;
    EXPECT_NEAR(Vector3::Distance(hip, pose.Knee), 0.95f, 1e-3f) << c.Name;
    EXPECT_NEAR(Vector3::Distance(pose.Knee, pose.Ankle), 1.3f, 1e-3f) << c.Name;
    EXPECT_EQ(pose.Reached, c.Reached) << c.Name;
    // The knee stands off the hip-ankle line on the hint's side of it.
    const Vector3 along = (pose.Ankle - hip).Normalized();
    const Vector3 off = pose.Knee - hip - along * Vector3::Dot(pose.Knee - hip, along);
    const Vector3 side = c.Hint - along * Vector3::Dot(c.Hint, along);
    if (side.Magnitude() > 1e-4f) {
      EXPECT_GT(Vector3::Dot(off, side), 0) << c.Name;
    }
  }
}

// The player's robot alone on a wide floor of the "Ground" layer, in a run.
class RobotLegsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::GameModel::Instance()->GameStage = game::GameModel::GameStageType::GamePlaying;
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayerName("Ground");
    floor->AddComponent<BoxCollider>(Vector3{200, 1, 200}, Vector3{0, -0.5f, 0});
    Robot = content::BuildRobot(GameObject::Create("Holder")->GetTransform());
    Robot->GetTransform()->SetPosition({0, 0.15f, 0});
    Legs = Robot->GetComponentInChildren<Kestrin::proceduralAnimation>();
    Rig = Robot->GetComponentInChildren<LegRig>();
  }
  // Each leg's foot part stands on its target, whatever the legs are doing.
  void ExpectFeetOnTargets(const std::string& when) {
    for (const LegRig::Leg& leg : Rig->Legs) {
      Transform* model = Rig->GetTransform();
      const Vector3 sole = model->TransformPoint(leg.Foot->LocalPosition() - Vector3{0, Rig->FootLift, 0});
      EXPECT_LT(Vector3::Distance(sole, leg.Target->Position()), 0.02f) << when;
      EXPECT_NEAR(Vector3::Distance(leg.Hip, leg.Knee->LocalPosition()), leg.ThighLength, 1e-3f) << when;
    }
  }
  GameObject* Robot = nullptr;
  Kestrin::proceduralAnimation* Legs = nullptr;
  LegRig* Rig = nullptr;
};

TEST_F(RobotLegsTest, FourRiggedLegsStepOnTheGroundWithSoundsAndDust) {
  ASSERT_NE(Legs, nullptr);
  ASSERT_NE(Rig, nullptr);
  ASSERT_EQ(Legs->legIktargets.size(), 4u);
  EXPECT_EQ(Rig->Legs.size(), 4u);
  EXPECT_NE(Legs->GetLayerMask() & Layers::GetMask({"Ground"}), 0u);
  auto* effects = Legs->GetComponent<Kestrin::StepEffects>();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->stepSVX.size(), 4u);
  for (size_t i = 1; i < effects->stepSVX.size(); ++i) EXPECT_NE(effects->stepSVX[i], effects->stepSVX[0]);
  ASSERT_NE(effects->stepVFX, nullptr);

  Host.Step();
  ExpectFeetOnTargets("standing");
  // Setting off from a standstill to +x, every foot keeps on its target through its steps.
  auto* body = Robot->GetComponent<Rigidbody>();
  int landings = 0;
  Legs->OnStepFinished.AddListener([&](Object*, Vector3) { ++landings; });
  for (int f = 0; f < 90; ++f) {
    body->SetVelocity({5, 0, 0});
    Host.Step();
    ExpectFeetOnTargets("walking, frame " + std::to_string(f));
  }
  // Turning right round, the legs cannot follow their feet while the body spins, but they
  // are on them again a third of a second after the turn.
  for (int f = 0; f < 60; ++f) {
    body->SetVelocity({-5, 0, 0});
    Host.Step();
    if (f >= 40) ExpectFeetOnTargets("turned, frame " + std::to_string(f));
  }
  EXPECT_GT(landings, 20);
}

TEST_F(RobotLegsTest, TheStepDustGoesBySoonAfter) {
  GameObject* dust = Instantiate(*content::StepDust(), {3, 0, 3}, Quaternion::Identity());
  Ref<GameObject> kept(dust);
  Host.RunSeconds(0.5);
  EXPECT_TRUE(kept);
  Host.RunSeconds(0.5);
  EXPECT_FALSE(kept);
}

TEST_F(RobotLegsTest, SetDownElsewhereTheRobotStandsOnItsFeetThereAtOnce) {
  Host.RunSeconds(0.5);
  auto* body = Robot->GetComponent<Rigidbody>();
  body->SetVelocity({5, 0, 0});
  Host.RunSeconds(0.3);
  Robot->GetTransform()->SetPosition({40, 0.15f, -30});
  Host.Step();
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(Vector3::Distance(Legs->legIktargets[i]->Position(), Legs->HomePoint(i)), 0.05f) << "leg " << i;
    EXPECT_FALSE(Legs->isLegMoving[i]) << "leg " << i;
  }
  ExpectFeetOnTargets("set down");
}

}  // namespace gametest
