#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/ScriptScenario.h"

namespace {

using scenario::ScriptRun;

class RobotWalkScenario : public scenario::ScriptScenario {
 protected:
  static float X(const ScriptRun& run, const std::string& state) {
    return run.State(state)["robot"]["position"]["x"].get<float>();
  }
  static float Time(const ScriptRun& run, const std::string& state) { return run.State(state)["time"].get<float>(); }
};

TEST_F(RobotWalkScenario, AHeldStickWalksAtFiveAndTheLetGoRobotSlowsToRest) {
  const ScriptRun run = PlayFile("walk-and-let-go.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  ASSERT_EQ(run.State("walked.json")["robot"]["IsDie"], false);

  // Two seconds of the stick held right: the robot's walking speed, within a few per cent.
  const float seconds = Time(run, "walked.json") - Time(run, "held.json");
  ASSERT_NEAR(seconds, 2.0f, 0.02f);
  const float speed = (X(run, "walked.json") - X(run, "held.json")) / seconds;
  EXPECT_NEAR(speed, 5.0f, 0.15f);

  // Let go, it keeps going but slower every quarter second, and stands still within two.
  const std::vector<std::string> after = {"walked.json", "let-go-0.25.json", "let-go-0.5.json"};
  float lastGain = 5.0f * 0.25f;
  for (size_t i = 1; i < after.size(); ++i) {
    const float gain = X(run, after[i]) - X(run, after[i - 1]);
    EXPECT_GT(gain, 0.0f) << after[i];
    EXPECT_LT(gain, lastGain) << after[i];
    lastGain = gain;
  }
  EXPECT_NEAR(X(run, "let-go-3.json"), X(run, "let-go-2.json"), 1e-3f) << "at rest two seconds after the let-go";
  EXPECT_LT(X(run, "let-go-2.json") - X(run, "walked.json"), 5.0f) << "it glides less than a second's walk";
}

}  // namespace
#endif
