/*
 * Checks the configuration tables in the assets folder against what the game expects of them, so a
 * bad edit to a row fails here and not during play. The fixture takes the loaded GameModel before
 * each test and counts the errors logged meanwhile. One test reads the raw CSV text; the others
 * walk the parsed dictionaries and follow the ids from one table to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Core/Log.h"
#include "game/Model/GameModel.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class ShippedTablesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Must be open before Instance() is called, so that errors logged during that call are seen.
    // The capture ends with SetUp, so the number is kept in a member for the tests.
    LogCapture log;
    Model = GameModel::Instance();
    LoadErrors = 0;
    for (const auto& line : log.Lines())
      if (line.Level == LogLevel::Error) ++LoadErrors;
  }
  GameModel* Model = nullptr;
  int LoadErrors = 0;
};

TEST_F(ShippedTablesTest, EveryTableHasThreeHeaderLinesAndEndsEachDataLineWithALineFeed) {
  EXPECT_EQ(LoadErrors, 0);
  for (const char* t : {"EquipConfig", "MonsterConfig", "RewardBoxConfig", "DifficultyLevelConfig", "AdConfig", "ClockInConfig"}) {
    std::string text = ReadFile(std::string(RA_SOURCE_DIR) + "/assets/Resources/Config/" + t + ".csv");
    // Stops here on an empty text, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty()) << t;
    EXPECT_EQ(text.back(), '\n') << t;
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << t << ": a blank line";
    EXPECT_EQ(text.find('\r'), std::string::npos) << t;
    // Three header lines and at least one data row give at least four line feeds.
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4) << t << ": no data rows";
  }
}

TEST_F(ShippedTablesTest, EquipmentIsOneMergeChainOfStrongerWeapons) {
  const auto& equip = Model->EquipConfigDic;
  ASSERT_TRUE(equip.Contains(1101));
  std::set<int> seen, arts;
  // Starting values just below the first row: it must have level 1, and any damage from 0 up
  // passes.
  int id = 1101, level = 0, hurt = -1;
  // A FusionID of 0 marks the last weapon and ends the walk.
  while (id != 0) {
    ASSERT_TRUE(equip.Contains(id)) << "merge result " << id << " names no row";
    // Without this stop, a row that merges back into an earlier one would keep the loop running
    // for good.
    ASSERT_TRUE(seen.insert(id).second) << "the chain loops at " << id;
    const auto& row = equip.At(id);
    EXPECT_EQ(row->Type, 1) << id;
    EXPECT_EQ(row->Level, level + 1) << id;
    EXPECT_GT(row->Hurt, hurt) << id;
    EXPECT_GT(row->AttackTime, 0.0f) << id;
    arts.insert(row->ArtID);
    level = row->Level;
    hurt = row->Hurt;
    id = row->FusionID;
  }
  // Every step added a new id, so equal sizes mean the walk from 1101 reached each row of the
  // table.
  EXPECT_EQ(seen.size(), equip.size()) << "rows outside the chain";
  EXPECT_EQ(arts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(equip.size(), 14u) << "one weapon class per level";
  for (int prize : {1104, 1105, 1106, 1107}) EXPECT_TRUE(equip.Contains(prize)) << prize;
}

TEST_F(ShippedTablesTest, MonstersMixKindsStrikersAndShooters) {
  std::set<int> kinds;
  bool striker = false, shooter = false;
  for (const auto& [id, row] : Model->MonsterConfigDic) {
    // Types other than 1 and 2 are gathered under 0, so the set compared below is complete only if
    // the table has all three kinds.
    kinds.insert(row->Type == 1 || row->Type == 2 ? row->Type : 0);
    (row->FireSpeed > 0 ? shooter : striker) = true;
    EXPECT_GT(row->HP, 0) << id;
    EXPECT_GT(row->MoveSpeed, 0.0f) << id;
    EXPECT_GT(row->RewardDestroyNum, 0) << id;
    EXPECT_GT(row->AttackRange, 0.0f) << id;
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(striker);
  EXPECT_TRUE(shooter);
}

TEST_F(ShippedTablesTest, DayAndNightLevelsRiseAndTheirLastThresholdIsOutOfReach) {
  const auto& diff = Model->DifficultyLevelConfigDic;
  ASSERT_TRUE(diff.Contains(1));
  ASSERT_TRUE(diff.Contains(2));
  EXPECT_EQ(diff.size(), 2u);
  // The highest score a single kill can give, used below to judge whether the last threshold can
  // be reached.
  int bestScore = 0;
  for (const auto& [id, row] : Model->MonsterConfigDic) bestScore = std::max(bestScore, row->RewardDestroyNum);
  struct Scene {
    int Type, First, Last;
  };
  // Day has levels 1 to 10 and night 11 to 20. The numbering runs on, but each scene has its own
  // dictionary, and the size check rules out stray levels in it.
  for (Scene s : {Scene{1, 1, 10}, Scene{2, 11, 20}}) {
    const auto& levels = diff.At(s.Type);
    EXPECT_EQ(levels.size(), static_cast<size_t>(s.Last - s.First + 1));
    // Reset for each scene, so night's first threshold only has to be above 0 and may be lower
    // than day's last.
    int previous = 0;
    for (int level = s.First; level <= s.Last; ++level) {
      ASSERT_TRUE(levels.Contains(level)) << s.Type << "/" << level;
      const auto& row = levels.At(level);
      EXPECT_GT(row->NeedDestroyNum, previous) << level;
      previous = row->NeedDestroyNum;
      EXPECT_GT(row->MakeTime, 0.0f);
      EXPECT_FALSE(row->EnemyIDList.empty());
      for (int monster : row->EnemyIDList) EXPECT_TRUE(Model->MonsterConfigDic.Contains(monster)) << level;
      EXPECT_TRUE(Model->MonsterConfigDic.Contains(row->EliteEnemyID)) << level;
    }
    // A thousand kills of the best-scoring monster do not complete the last level.
    EXPECT_GT(levels.At(s.Last)->NeedDestroyNum, 1000 * bestScore);
  }
}

TEST_F(ShippedTablesTest, CheckInWeekMixesEquipmentAndGold) {
  const auto& days = Model->ClockInConfigDic;
  ASSERT_EQ(days.size(), 7u);
  bool item = false, gold = false;
  for (int day = 1; day <= 7; ++day) {
    ASSERT_TRUE(days.Contains(day));
    const auto& row = days.At(day);
    // Each day has two rewards, a plain one and one for an ad, and both are held to the same
    // rules.
    for (auto [type, id, num] : {std::tuple{row->RewardType, row->RewardID, row->RewardNum},
                                 std::tuple{row->AdRewardType, row->AdRewardID, row->AdRewardNum}}) {
      // Type 1 is equipment, where the id must name a row; any other type is taken as gold, where
      // only the amount matters.
      if (type == 1) {
        item = true;
        EXPECT_TRUE(Model->EquipConfigDic.Contains(id)) << "day " << day;
      } else {
        gold = true;
        EXPECT_GT(num, 0) << "day " << day;
      }
    }
  }
  EXPECT_TRUE(item);
  EXPECT_TRUE(gold);
}

TEST_F(ShippedTablesTest, RewardBoxesAndAdIds) {
  ASSERT_EQ(Model->RewardBoxConfigDic.size(), 3u);
  for (int box = 1; box <= 3; ++box) {
    ASSERT_TRUE(Model->RewardBoxConfigDic.Contains(box));
    // An id missing from the equipment table would let a box offer a weapon that has no
    // configuration.
    for (int id : Model->RewardBoxConfigDic.At(box)->EquipIDList) EXPECT_TRUE(Model->EquipConfigDic.Contains(id));
  }
  EXPECT_FALSE(Model->ADModIDConfigDic.empty());
}

}  // namespace
}  // namespace gametest
