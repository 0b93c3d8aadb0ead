#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/scenarios/ScriptScenario.h"

namespace {

using engine::JsonText;
using scenario::ScriptRun;

// The loop between runs played through the screens with a finger: the state after each
// step holds the bag as the screen shows it and the save file as it stands on disk.
class BagScenario : public scenario::ScriptScenario {
 protected:
  // Hole -> equipment id, of the holes the screen shows an item in.
  static std::map<int, int> Shown(const JsonText::Value& state) {
    std::map<int, int> byHole;
    for (const auto& hole : state["bag"])
      if (hole["equip"].get<int>() != 0) byHole[hole["hole"].get<int>()] = hole["equip"].get<int>();
    return byHole;
  }
  static std::map<int, int> Saved(const JsonText::Value& state) {
    std::map<int, int> byHole;
    for (const auto& item : state["saved"]["EquipDataList"])
      byHole[item["HoleID"].get<int>()] = item["config"]["ID"].get<int>();
    return byHole;
  }
  // The save holds exactly what the screen shows: the items by hole, every hole's state
  // and the gold.
  static void ExpectSaveMatchesScreen(const JsonText::Value& state) {
    EXPECT_EQ(Saved(state), Shown(state));
    for (const auto& hole : state["bag"])
      EXPECT_EQ(state["saved"]["HoleDataDic"][std::to_string(hole["hole"].get<int>())].get<int>(), hole["state"].get<int>())
          << "hole " << hole["hole"];
    EXPECT_EQ(state["saved"]["Money"], state["model"]["Money"]);
  }
};

TEST_F(BagScenario, ANewGameReachesTheBagAndSavesTheGiftOnlyWhenTheResultScreenCloses) {
  const ScriptRun run = PlayFile("new-game-to-bag.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& inRun = run.State("run.json");
  const auto& result = run.State("result.json");
  const auto& bag = run.State("bag.json");
  const std::map<int, int> gift = {{12, 1101}, {14, 1101}, {16, 1101}};

  // The gift is worn from the first run on, but the save does not hold it yet.
  EXPECT_EQ(Shown(inRun), gift);
  EXPECT_EQ(inRun["robot"]["weapons"].size(), 3u);
  EXPECT_TRUE(Saved(inRun).empty());
  EXPECT_EQ(result["screens"]["GameOverView"], true);
  EXPECT_EQ(result["model"]["GameStage"], "GameOver");
  EXPECT_TRUE(Saved(result).empty());

  // Give-up banks the run gold ×1, closes the screen and opens the bag, saved.
  EXPECT_EQ(bag["screens"]["GameOverView"], false);
  EXPECT_EQ(bag["screens"]["BagWin"], true);
  EXPECT_EQ(bag["model"]["GameStage"], "GameWaiting");
  EXPECT_EQ(bag["model"]["NowMoney"], 0);
  EXPECT_EQ(bag["model"]["Money"].get<int>(), result["model"]["Money"].get<int>() + 57);
  EXPECT_EQ(Saved(bag), gift);
  ExpectSaveMatchesScreen(bag);
}

TEST_F(BagScenario, BuyUntilFullMergeWearAndPlayTheNextRun) {
  const ScriptRun run = PlayFile("bag-buy-merge-wear.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  // Each purchase costs 10 more and fills the next storage hole with the first weapon.
  int price = 100, money = 1000;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const auto& s = run.State("buy" + std::to_string(n) + ".json");
    money -= price;
    price += 10;
    EXPECT_EQ(s["model"]["Money"], money);
    EXPECT_EQ(s["model"]["BuyCount"], n);
    EXPECT_EQ(Shown(s)[n], 1101);
    ExpectSaveMatchesScreen(s);
  }
  // Once more with the open holes full: nothing bought, the unlock offer opens.
  const auto& full = run.State("full.json");
  EXPECT_EQ(full["model"]["Money"], money);
  EXPECT_EQ(full["model"]["BuyCount"], 4);
  EXPECT_EQ(full["screens"]["UnLockHoleTip"], true);
  EXPECT_EQ(Shown(full), Shown(run.State("buy4.json")));
  ExpectSaveMatchesScreen(full);

  // Two alike merge into the next weapon in the target hole; a new game's first merge
  // always offers the merge reward.
  const auto& merged = run.State("merged.json");
  EXPECT_EQ(Shown(merged).count(1), 0u);
  EXPECT_EQ(Shown(merged)[2], 1102);
  EXPECT_EQ(merged["screens"]["FusionRewardTip"], true);
  EXPECT_EQ(merged["model"]["FusionCount"], 0);
  ExpectSaveMatchesScreen(merged);

  // Worn on an empty mount: the robot carries it.
  const auto& worn = run.State("worn.json");
  EXPECT_EQ(Shown(worn)[11], 1102);
  EXPECT_EQ(Shown(worn).count(2), 0u);
  bool onMount = false;
  for (const auto& w : worn["robot"]["weapons"]) onMount |= w["hole"] == 11 && w["EquipID"] == 1102 && w["mounted"] == true;
  EXPECT_TRUE(onMount);
  ExpectSaveMatchesScreen(worn);

  const auto& chooser = run.State("chooser.json");
  EXPECT_EQ(chooser["screens"]["LevelChooseView"], true);
  EXPECT_EQ(chooser["screens"]["BagWin"], false);
  const auto& next = run.State("next-run.json");
  EXPECT_EQ(next["model"]["GameStage"], "GamePlaying");
  EXPECT_EQ(next["screens"]["LevelChooseView"], false);
  EXPECT_EQ(next["robot"]["IsDie"], false);
  EXPECT_EQ(next["model"]["EnergyHP"], 100);
  EXPECT_EQ(next["robot"]["weapons"].size(), 4u);
}

}  // namespace
#endif
