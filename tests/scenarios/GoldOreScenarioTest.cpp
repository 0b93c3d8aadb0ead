#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "tests/scenarios/ScriptScenario.h"

namespace {

using scenario::ScriptRun;

class GoldOreScenario : public scenario::ScriptScenario {};

// The robot walks from its start point into the nearest gold ore and digs its points: the
// ore pays its gold and score once, and flies off to the gold counter.
TEST_F(GoldOreScenario, TheRobotDigsTheNearestOreOpen) {
  // Where the run starts with this seed, and where the ore lies.
  const ScriptRun look = Play(R"(
    wait-until LoadTip.active==false 10s
    state {out}/start.json
  )");
  ASSERT_EQ(look.ExitCode, 0) << look.Error;
  const auto& robot = look.State("start.json")["robot"]["position"];
  const float fromX = robot["x"].get<float>(), fromZ = robot["z"].get<float>();
  engine::GameObject* ore = engine::Scene::FindObject("GoldOre1");
  ASSERT_NE(ore, nullptr);
  const engine::Vector3 at = ore->GetTransform()->Position();
  const float angle = std::atan2(at.x - fromX, at.z - fromZ) * engine::Mathf::Rad2Deg;
  const int stick = static_cast<int>(std::lround(angle < 0 ? angle + 360 : angle));

  const ScriptRun run = Play(R"(
    wait-until LoadTip.active==false 10s
    joystick )" + std::to_string(stick) + R"(
    wait-until model.NowMoney>=1 10s
    state {out}/paid.json
    wait 3s
    joystick off
    state {out}/after.json
  )");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& paid = run.State("paid.json")["model"];
  const auto& after = run.State("after.json")["model"];
  // The first ore pays 50 gold and 2 points, once, and the level waits for the next kill.
  EXPECT_EQ(paid["NowMoney"].get<int>(), 50);
  EXPECT_EQ(after["NowMoney"].get<int>(), 50);
  EXPECT_FLOAT_EQ(after["DestroyNum"].get<float>(), 2);
  EXPECT_EQ(after["DiffLevel"].get<int>(), 1);
  EXPECT_EQ(engine::Scene::FindObject("GoldOre1"), nullptr) << "the opened ore is still there";
}

}  // namespace
#endif
