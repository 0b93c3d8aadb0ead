/*
 * Plays a scripted first run once and checks the states it wrote at three moments: the start, the
 * first kill and the level rise.
 */
#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/ScriptScenario.h"

namespace {

using scenario::ScriptRun;

class BattleScenario : public scenario::ScriptScenario {};

TEST_F(BattleScenario, TheGiftWeaponsShootMonstersDownAndTheLevelRises) {
  const ScriptRun run = Play(ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/first-run-battle.script"));
  // Stops here on a failed run, since the states read below may then not have been written.
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& start = run.State("start.json");
  const auto& kill = run.State("first-kill.json");
  const auto& level = run.State("level.json");

  // Three blasters on the right-hand mounts, each in its mount.
  const auto& weapons = start["robot"]["weapons"];
  ASSERT_EQ(weapons.size(), 3u);
  // Holes are expected in list order as 12, 14, 16, so the same weapons reported in another order
  // fail.
  int hole = 12;
  for (const auto& w : weapons) {
    EXPECT_EQ(w["hole"], hole);
    EXPECT_EQ(w["EquipID"], 1101);
    EXPECT_EQ(w["mounted"], true);
    hole += 2;
  }
  EXPECT_EQ(start["model"]["DiffLevel"], 1);

  // The first monster down, shot while the robot stood still, has left its gold.
  EXPECT_GT(kill["pickups"].get<int>() + kill["model"]["NowMoney"].get<int>(), 0);
  EXPECT_EQ(kill["robot"]["IsDie"], false);

  // Exact, so the state must be taken before a second rise; the maximum below may be higher.
  EXPECT_EQ(level["model"]["DiffLevel"], 2);
  EXPECT_GE(level["model"]["MaxDiffLevel"].get<int>(), 2);
  EXPECT_GE(level["model"]["DestroyNum"].get<float>(), 10.0f);
  EXPECT_EQ(level["robot"]["IsDie"], false) << "the gift weapons hold the first wave off";
}

}  // namespace
#endif
