#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/ScriptScenario.h"

namespace scenario {
namespace {

#ifdef RA_HAS_SCRIPT

class SoakLoop : public ScriptScenario {};

// Four passes of the whole loop (tools/soak/soak.py writes the script; `make soak` plays an
// hour of it): each run starts clean, banks what the save file then holds, and the scene
// holds no more after four runs than after one.
TEST_F(SoakLoop, RunAfterRunTheGameBanksWhatItSavesAndHoldsNoMore) {
  const ScriptRun run = PlayFile("soak-loop.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const char* outcomes[] = {"reward", "close", "fail", "nofill"};
  int firstObjects = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(std::string("run ") + std::to_string(i) + ", ads " + outcomes[i]);
    const auto& start = run.State("run" + std::to_string(i) + "-start.json");
    const auto& bag = run.State("run" + std::to_string(i) + "-bag.json");
    ASSERT_FALSE(start.is_null());
    ASSERT_FALSE(bag.is_null());
    EXPECT_TRUE(start["monsters"].empty());
    EXPECT_EQ(start["projectiles"], 0);
    EXPECT_EQ(start["pickups"], 0);
    ASSERT_TRUE(bag["saved"].is_object()) << "the save file is readable in the bag";
    EXPECT_EQ(bag["saved"]["Money"], bag["model"]["Money"]);
    const int objects = start["counts"]["objects"].get<int>();
    if (i == 0) firstObjects = objects;
    EXPECT_LE(objects, firstObjects + 20);
    EXPECT_LE(start["counts"]["routines"].get<int>(), 8);
    EXPECT_LE(start["counts"]["tweens"].get<int>(), 8);
  }
  // The rewarded ad banked more than the run's gold; giving up banked it once: what the
  // result screen found, plus at most the gold still lying where the dead robot collects it.
  const auto& over0 = run.State("run0-over.json");
  EXPECT_GT(run.State("run0-bag.json")["model"]["Money"].get<int>(),
            over0["model"]["Money"].get<int>() + over0["model"]["NowMoney"].get<int>());
  const auto& over3 = run.State("run3-over.json");
  const int banked = run.State("run3-bag.json")["model"]["Money"].get<int>() - over3["model"]["Money"].get<int>();
  EXPECT_GE(banked, over3["model"]["NowMoney"].get<int>());
  EXPECT_LE(banked, over3["model"]["NowMoney"].get<int>() + over3["pickupGold"].get<int>());
}

#endif

}  // namespace
}  // namespace scenario
