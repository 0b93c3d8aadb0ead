#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Services/AnalyticsService.h"
#include "tests/scenarios/ScriptScenario.h"

namespace {

using engine::JsonText;
using scenario::ScriptRun;

class FirstRunScenario : public scenario::ScriptScenario {
 protected:
  static float Distance(const JsonText::Value& a, const JsonText::Value& b) {
    return std::hypot(a["x"].get<float>() - b["x"].get<float>(), a["z"].get<float>() - b["z"].get<float>());
  }
};

TEST_F(FirstRunScenario, MonstersWearTheRobotDownAndTheResultScreenFollowsItsDeath) {
  // The shipped ad configuration switches analytics on. The gift weapons hold the monsters
  // off for most of a minute: frames of 1/30 s play it in half the frames.
  const ScriptRun run =
      Play(ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/first-run-death.script"), 7, 1.0f / 30);
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& start = run.State("start.json");
  const auto& chase = run.State("chase.json");
  const auto& dead = run.State("dead.json");
  const auto& delay = run.State("delay.json");
  const auto& over = run.State("over.json");

  EXPECT_EQ(start["model"]["GameStage"], "GamePlaying");
  EXPECT_EQ(start["model"]["EnergyHP"], 100);
  EXPECT_EQ(start["robot"]["IsDie"], false);

  // Spawned 40 units out, the monsters have come in on the robot.
  ASSERT_FALSE(chase["monsters"].empty());
  float nearest = 1e9f;
  for (const auto& m : chase["monsters"])
    nearest = std::min(nearest, Distance(m["position"], chase["robot"]["position"]));
  EXPECT_LT(nearest, 30.0f);

  // Worn down to nothing; the run goes on for the delay, then the result screen opens.
  EXPECT_EQ(dead["robot"]["IsDie"], true);
  EXPECT_LE(dead["model"]["EnergyHP"].get<int>(), 0);
  EXPECT_EQ(delay["model"]["GameStage"], "GamePlaying");
  EXPECT_EQ(delay["screens"]["GameOverView"], false);
  EXPECT_EQ(over["model"]["GameStage"], "GameOver");
  EXPECT_EQ(over["screens"]["GameOverView"], true);
  const float delaySeconds = over["time"].get<float>() - dead["time"].get<float>();
  EXPECT_NEAR(delaySeconds, 1.5f, 0.05f);

  bool started = false, completed = false;
  for (const auto& e : engine::AnalyticsService::ReadEvents()) {
    if (e.Name == "match_started") started = std::get<std::string>(e.Value) == "map1";
    // The gift weapons may have raised the level before the robot fell.
    if (e.Name == "match_completed")
      completed = std::get<std::string>(e.Value) == "map" + std::to_string(dead["model"]["DiffLevel"].get<int>());
  }
  EXPECT_TRUE(started);
  EXPECT_TRUE(completed);
}

}  // namespace
#endif
