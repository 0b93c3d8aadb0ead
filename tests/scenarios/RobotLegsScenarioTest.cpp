#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Script/GameReadout.h"
#include "content/MainScene.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Joystick.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"
#include "tests/scenarios/ScriptScenario.h"

namespace {

using engine::Vector3;
using Kestrin::proceduralAnimation;

struct LegFrame {
  bool Moving = false;
  Vector3 Foot, Home;
};
struct Frame {
  float Time = 0;
  bool Playing = false;
  Vector3 Velocity;
  std::vector<LegFrame> Legs;
};
struct Landing {
  float Time = 0;
  int Leg = -1;
  Vector3 At;
};
struct Plan {
  int Leg = -1;
  float Speed = 0;
  Vector3 Ahead;  // the planned target less the home point, along the walk
};

// Watches the robot's legs at the end of every frame, and hands the stick to the robot while
// a finger holds it, as the battle HUD does.
class LegWatch : public engine::Component {
 public:
  std::vector<Frame> Frames;
  std::vector<Landing> Landings;
  std::vector<Plan> Plans;

  void Update() override {
    game::Player* robot = Robot();
    engine::Joystick* stick = script::ActiveJoystick();
    if (robot && stick && stick->IsHeld()) robot->MoveAt(*stick);
  }

  void LateUpdate() override {
    proceduralAnimation* legs = Legs();
    if (!legs || legs->nbLegs == 0) return;
    if (!subscribed_) {
      subscribed_ = true;
      engine::Ref<proceduralAnimation> kept(legs);
      legs->OnStepFinished.AddListener([this, kept](engine::Object*, Vector3 at) {
        // The foot that has just landed there.
        int leg = -1;
        for (int i = 0; i < kept->nbLegs; ++i)
          if (Vector3::Distance(kept->lastLegPositions[i], at) < 1e-3f) leg = i;
        Landings.push_back({static_cast<float>(engine::Time::TimeSinceStart()), leg, at});
      });
    }
    Frame f;
    f.Time = static_cast<float>(engine::Time::TimeSinceStart());
    f.Playing = game::GameModel::Instance()->GameStage == game::GameModel::GameStageType::GamePlaying;
    f.Velocity = legs->velocity;
    for (int i = 0; i < legs->nbLegs; ++i) {
      f.Legs.push_back({legs->isLegMoving[i], legs->legIktargets[i]->Position(), legs->HomePoint(i)});
      const bool started = legs->isLegMoving[i] && (Frames.empty() || !Frames.back().Legs[i].Moving);
      const float speed = legs->velocity.Magnitude();
      if (started && speed > 0.1f) {
        const Vector3 ahead = legs->targetStepPosition[i] - legs->HomePoint(i);
        Plans.push_back({i, speed, Vector3{ahead.x, 0, ahead.z}});
        Plans.back().Ahead = Vector3{Vector3::Dot(ahead, legs->velocity / speed), 0, 0};
      }
    }
    Frames.push_back(std::move(f));
  }

 private:
  static game::Player* Robot() {
    return game::GameManager::Instance && game::GameManager::Instance->MainScenes
               ? game::GameManager::Instance->MainScenes->Player()
               : nullptr;
  }
  static proceduralAnimation* Legs() {
    game::Player* robot = Robot();
    return robot ? robot->GetGameObject()->GetComponentInChildren<proceduralAnimation>() : nullptr;
  }
  bool subscribed_ = false;
};

class RobotLegsScenario : public scenario::ScriptScenario {
 protected:
  LegWatch* Watch = nullptr;

  scenario::ScriptRun Walk() {
    return Play(ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/walk-circle.script"), 7,
                1.0f / 60.0f, [this] {
                  content::BuildMainScene();
                  Watch = engine::GameObject::Create("LegWatch")->AddComponent<LegWatch>();
                });
  }
};

TEST_F(RobotLegsScenario, TheRobotWalksACircleOnPinnedFeetSteppingAheadInAWalkingRhythm) {
  const scenario::ScriptRun run = Walk();
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  ASSERT_NE(Watch, nullptr);
  ASSERT_EQ(run.State("walked.json")["model"]["GameStage"], "GamePlaying");
  const auto& start = run.State("start.json")["robot"]["position"];
  const auto& walked = run.State("walked.json")["robot"]["position"];
  const float startTime = run.State("start.json")["time"].get<float>();
  const float walkedTime = run.State("walked.json")["time"].get<float>();
  // Ten seconds of walking at five units a second, round a circle (buildings and monsters
  // in the way may push it off its round).
  EXPECT_GT(Vector3::Distance({start["x"].get<float>(), 0, start["z"].get<float>()},
                              {walked["x"].get<float>(), 0, walked["z"].get<float>()}),
            0.0f);
  float path = 0;
  for (const Frame& now : Watch->Frames)
    if (now.Time >= startTime && now.Time <= walkedTime) path += now.Velocity.Magnitude() / 60.0f;
  EXPECT_GT(path, 30.0f);

  // No resting foot slides while the run is played (from the second frame of the run on: the
  // run begins during a frame, whose stepping has not yet seen it).
  int restingFrames = 0;
  for (size_t f = 2; f < Watch->Frames.size(); ++f) {
    const Frame& before = Watch->Frames[f - 1];
    const Frame& now = Watch->Frames[f];
    if (!Watch->Frames[f - 2].Playing || !before.Playing || !now.Playing) continue;
    for (size_t i = 0; i < now.Legs.size(); ++i) {
      if (before.Legs[i].Moving || now.Legs[i].Moving) continue;
      ++restingFrames;
      const Vector3 moved = now.Legs[i].Foot - before.Legs[i].Foot;
      ASSERT_LT(std::hypot(moved.x, moved.z), 1e-3f) << "leg " << i << " at " << now.Time << " s";
      ASSERT_LT(std::abs(moved.y), 1e-2f) << "leg " << i << " at " << now.Time << " s";
    }
  }
  EXPECT_GT(restingFrames, 1000);

  // At a walk every step is planned ahead of its home point along the way the robot goes.
  int walkingPlans = 0;
  for (const Plan& p : Watch->Plans) {
    if (p.Speed < 4) continue;
    ++walkingPlans;
    EXPECT_GT(p.Ahead.x, 0.5f) << "leg " << p.Leg << " at speed " << p.Speed;
  }
  EXPECT_GT(walkingPlans, 80);

  // Each foot lands about three times a second while walking (more slowly where something
  // holds the robot up); once the robot has come to rest its feet settle home and land no more.
  for (int leg = 0; leg < 4; ++leg) {
    std::vector<float> gaps;
    float last = -1;
    for (const Landing& l : Watch->Landings) {
      if (l.Leg != leg || l.Time < startTime + 1 || l.Time > walkedTime) continue;
      if (last >= 0) gaps.push_back(l.Time - last);
      last = l.Time;
    }
    ASSERT_GT(gaps.size(), 15u) << "leg " << leg;
    std::sort(gaps.begin(), gaps.end());
    EXPECT_NEAR(gaps[gaps.size() / 2], 1 / 3.0f, 0.03f) << "leg " << leg;
  }
  for (const Landing& l : Watch->Landings) EXPECT_GE(l.Leg, 0);
  // The diagonal pairs set off together: front left with rear right.
  int paired = 0, frontLeft = 0;
  for (size_t f = 1; f < Watch->Frames.size(); ++f) {
    const Frame& now = Watch->Frames[f];
    const Frame& before = Watch->Frames[f - 1];
    if (now.Time < startTime + 1 || now.Time > walkedTime || before.Legs[0].Moving || !now.Legs[0].Moving) continue;
    ++frontLeft;
    if (now.Legs[3].Moving && !before.Legs[3].Moving) ++paired;
  }
  EXPECT_GE(paired, frontLeft * 9 / 10);
  const float restTime = run.State("rest.json")["time"].get<float>();
  for (const Landing& l : Watch->Landings) EXPECT_LT(l.Time, restTime - 1) << "a landing at rest";
}

}  // namespace
#endif
