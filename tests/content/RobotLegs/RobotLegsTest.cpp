#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
#include "game/ProceduralAnimation/LegRig.h"
#include "game/ProceduralAnimation/StepEffects.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::LegRig;
using game::SolveTwoBone;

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
    const game::TwoBonePose pose = SolveTwoBone(hip, c.Target, 0.95f, 1.3f, c.Hint);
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
  // Each leg's foot part stands on its target, whatever the legs are doing; the legs that
  // `trailing` names may fall short of theirs by up to `slack`.
  void ExpectFeetOnTargets(const std::string& when, const std::vector<bool>& trailing = {}, float slack = 0) {
    for (size_t i = 0; i < Rig->Legs.size(); ++i) {
      const LegRig::Leg& leg = Rig->Legs[i];
      Transform* model = Rig->GetTransform();
      const Vector3 sole = model->TransformPoint(leg.Foot->LocalPosition() - Vector3{0, Rig->FootLift, 0});
      const float within = i < trailing.size() && trailing[i] ? slack : 0.02f;
      EXPECT_LT(Vector3::Distance(sole, leg.Target->Position()), within) << when << ", leg " << i;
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
  // Setting off from a standstill to +x, a foot whose timer has not yet come round stays
  // pinned where it stood, and its leg stretches after it, a little short of it at worst;
  // once a leg has taken its first step its foot keeps on its target through every step.
  auto* body = Robot->GetComponent<Rigidbody>();
  int landings = 0;
  Legs->OnStepFinished.AddListener([&](Object*, Vector3) { ++landings; });
  std::vector<bool> waiting(4, true), wasMoving(4, false);
  for (int f = 0; f < 90; ++f) {
    body->SetVelocity({5, 0, 0});
    Host.Step();
    for (int i = 0; i < 4; ++i) {
      if (wasMoving[i] && !Legs->isLegMoving[i]) waiting[i] = false;
      wasMoving[i] = Legs->isLegMoving[i];
    }
    ExpectFeetOnTargets("walking, frame " + std::to_string(f), waiting, 0.4f);
  }
  EXPECT_EQ(waiting, std::vector<bool>(4, false)) << "every leg has stepped";
  // Turning right round, the legs cannot follow their feet while the walk reverses, but they
  // are on them again a third of a second after the turn.
  for (int f = 0; f < 60; ++f) {
    body->SetVelocity({-5, 0, 0});
    Host.Step();
    if (f >= 40) ExpectFeetOnTargets("turned, frame " + std::to_string(f));
  }
  EXPECT_GT(landings, 20);
}

TEST_F(RobotLegsTest, AFootStepsOnlyWhenItsOwnTimerComesRound) {
  Host.Step();
  auto* body = Robot->GetComponent<Rigidbody>();
  const float dt = Host.FrameSeconds();
  // Setting off from a standstill, walking on, then turning right round: the feet stray far
  // from their homes, yet each timer only runs on at the walk's rate and restarts as its leg
  // steps.
  for (int f = 0; f < 150; ++f) {
    const std::vector<float> before = Legs->footTimings;
    body->SetVelocity({f < 90 ? 5.0f : -5.0f, 0, 0});
    Host.Step();
    const float rate = Legs->cycleSpeed / Legs->clampDevider;  // cycleSpeed × (1 + s)
    for (int i = 0; i < 4; ++i) {
      const float due = before[i] + dt * rate;
      const std::string when = "frame " + std::to_string(f) + ", leg " + std::to_string(i);
      if (due >= Legs->cycleLimit) {
        EXPECT_EQ(Legs->footTimings[i], 0.0f) << when;
        EXPECT_TRUE(Legs->isLegMoving[i]) << when;
      } else {
        EXPECT_NEAR(Legs->footTimings[i], due, 1e-4f) << when;
      }
    }
  }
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
