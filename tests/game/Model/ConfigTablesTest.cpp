/*
 * Feeds rows of text cells to the GameModel loaders and checks the typed tables that come out, the
 * log lines for rows that are refused, and the ids that tie one table to another. Most tests call
 * a loader directly on a local model; those about files go through Init or Instance, which read
 * the tables under the resource root. Loading checks one row at a time, while
 * CheckConfigReferences runs afterwards on the filled tables, because an id can be judged only
 * once the table it points into is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "game/Model/ConfigCheck.h"
#include "game/Model/GameModel.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::CSVRows;
using game::GameModel;

namespace {

// Each test gets its own model, filled by nothing but the rows the test passes in.
class ConfigTablesTest : public GameTest {
 protected:
  GameModel Model;
};

TEST_F(ConfigTablesTest, EquipmentRowsParseByColumn) {
  // The cells are read by position: the fifth is Hurt, the sixth SpecialValue, the seventh
  // AttackTime, the eighth FireSpeed, the ninth FusionID and the tenth ArtID.
  Model.GetEquipConfig({{"1101", "Blaster", "1", "1", "10", "3", "1.5", "30", "1102", "12\r"}});
  auto row = *Model.EquipConfigDic.Find(1101);
  EXPECT_EQ(row->Name, "Blaster");
  EXPECT_EQ(row->Hurt, 10);
  EXPECT_EQ(row->SpecialValue, 3);
  EXPECT_FLOAT_EQ(row->AttackTime, 1.5f);
  EXPECT_FLOAT_EQ(row->FireSpeed, 30.0f);
  EXPECT_EQ(row->FusionID, 1102);
  // A CRLF table leaves a carriage return on the last cell; numbers still parse.
  EXPECT_EQ(row->ArtID, 12);
}

TEST_F(ConfigTablesTest, MonsterSpeedIsAWholeNumberCellReadAsFloat) {
  // The speed cell holds "3" without a decimal point and must still arrive as the float 3.0.
  Model.GetMonsterConfig({{"3", "Spitter", "1", "2", "35", "3", "6", "2.0", "15", "12", "15", "5", "2", "3"}});
  auto row = *Model.MonsterConfigDic.Find(3);
  EXPECT_EQ(row->MoveSpeed, 3.0f);
  EXPECT_EQ(row->HP, 35);
  EXPECT_FLOAT_EQ(row->AttackRange, 12.0f);
}

TEST_F(ConfigTablesTest, IdListsKeepTheirOrder) {
  // A cell without a bar is a list of one id, not an error.
  Model.GetRewardBoxConfig({{"1", "500", "7"}, {"2", "900", "3|4|5"}});
  EXPECT_EQ((*Model.RewardBoxConfigDic.Find(1))->EquipIDList, (std::vector<int>{7}));
  EXPECT_EQ((*Model.RewardBoxConfigDic.Find(2))->EquipIDList, (std::vector<int>{3, 4, 5}));
}

TEST_F(ConfigTablesTest, DifficultyRowsFileByScenesTypeThenLevelInAnyOrder) {
  CSVRows rows;
  for (int level = 1; level <= 20; ++level) {
    // Night and day rows interleaved: the loader must not rely on contiguous scene types.
    int scene = level <= 10 ? 1 : 2;
    // The second cell is the scene type, the third the level and the fourth the number to destroy,
    // ten times the level. Level 11 therefore needs 110, which the check below uses to see that
    // the right row sits under its key.
    rows.push_back({std::to_string(level), std::to_string(scene), std::to_string(level), std::to_string(level * 10),
                    "1.5", "1|2", "8", "1", "6", "0.5", "0.3", "0.2"});
  }
  // Puts level 16 of scene 2 among the rows of scene 1, and level 4 of scene 1 among those of
  // scene 2.
  std::swap(rows[3], rows[15]);
  Model.GetDifficultyLevelConfig(rows);
  ASSERT_EQ(Model.DifficultyLevelConfigDic.size(), 2u);
  EXPECT_EQ(Model.DifficultyLevelConfigDic.At(1).size(), 10u);
  EXPECT_EQ(Model.DifficultyLevelConfigDic.At(2).size(), 10u);
  EXPECT_EQ(Model.DifficultyLevelConfigDic.At(2).At(11)->NeedDestroyNum, 110);
  // A reset starts at the lowest level of the chosen scene. The levels of scene 2 run from 11 to
  // 20, so the start is 11 and not 1.
  Model.NowScenesID = 2;
  Model.ResetGame();
  EXPECT_EQ(Model.DiffLevel, 11);
}

TEST_F(ConfigTablesTest, AdIdTextKeepsItsCellUnchanged) {
  // Text cells are neither trimmed nor stripped of a carriage return, unlike number cells, which
  // parse in spite of one.
  Model.GetADModIDConfig({{"1", " ca-app-pub/1\r"}});
  EXPECT_EQ(*Model.ADModIDConfigDic.Find(1), " ca-app-pub/1\r");
}

TEST_F(ConfigTablesTest, MalformedRowsAreLoggedWithTheirPlaceAndSkipped) {
  struct Row {
    const char* Name;
    std::vector<std::string> Cells;
    const char* Logged;
  };
  const Row rows[] = {
      {"non-numeric cell", {"1102", "X", "1", "1", "ten", "0", "1", "1", "0", "1"}, "column 5"},
      {"missing cell", {"1103", "X", "1"}, "the cell is missing"},
      {"fractional id", {"1104.5", "X", "1", "1", "1", "0", "1", "1", "0", "1"}, "column 1"},
      {"nan decimal", {"1105", "X", "1", "1", "1", "0", "nan", "1", "0", "1"}, "column 7"},
      {"infinite decimal", {"1106", "X", "1", "1", "1", "0", "1", "inf", "0", "1"}, "column 8"},
      {"negative infinity", {"1107", "X", "1", "1", "1", "0", "-infinity", "1", "0", "1"}, "column 7"},
      {"decimal beyond a float", {"1108", "X", "1", "1", "1", "0", "1e39", "1", "0", "1"}, "column 7"},
      {"whole number beyond 32 bits", {"1109", "X", "1", "1", "2147483648", "0", "1", "1", "0", "1"}, "column 5"},
      {"id beyond 32 bits below", {"-2147483649", "X", "1", "1", "1", "0", "1", "1", "0", "1"}, "column 1"},
  };
  for (const Row& r : rows) {
    // A new capture for each row, so a message from an earlier row cannot satisfy these checks.
    LogCapture log;
    Model.GetEquipConfig({{"1101", "Ok", "1", "1", "1", "0", "1", "1", "0", "1"}, r.Cells});
    EXPECT_TRUE(log.Contains("Config/EquipConfig line 5")) << r.Name;
    EXPECT_TRUE(log.Contains(r.Logged)) << r.Name;
    EXPECT_EQ(Model.EquipConfigDic.size(), 1u) << r.Name;
  }
  LogCapture log;
  // The empty item between the two bars spoils the whole row. The loader does not keep a shortened
  // list of 3 and 4.
  Model.GetRewardBoxConfig({{"1", "5", "3||4"}});
  EXPECT_TRUE(log.Contains("joined by |"));
  EXPECT_EQ(Model.RewardBoxConfigDic.size(), 0u);
}

TEST_F(ConfigTablesTest, DuplicateKeysKeepTheFirstRow) {
  LogCapture log;
  // Both rows are well formed and differ in the reward number alone, so 200 shows that the later
  // row did not overwrite the earlier one.
  Model.GetClockInConfig({{"1", "2", "0", "200", "1", "1101", "0"}, {"1", "2", "0", "999", "1", "1101", "0"}});
  EXPECT_EQ((*Model.ClockInConfigDic.Find(1))->RewardNum, 200);
  EXPECT_TRUE(log.Contains("already in the table"));
}

// Every table reads its rows alike: a key it already holds is said with the table, the line
// and the key, the first row stays, and a row with a bad cell adds nothing, not even the
// scene type of a difficulty row.
TEST_F(ConfigTablesTest, EveryTableKeepsTheFirstRowOfAKeyAndSaysTheSecond) {
  // Load holds a pointer to a member function, which std::function calls with the model as its
  // first argument. Rows counts the entries of the one table that the loader fills; for the
  // difficulty table these are scene types, not levels.
  struct Row {
    const char* Table;
    std::function<void(GameModel&, const CSVRows&)> Load;
    std::vector<std::string> Cells;
    std::function<size_t(const GameModel&)> Rows;
    const char* Key;
  };
  const Row rows[] = {
      {"Config/EquipConfig", &GameModel::GetEquipConfig, {"1101", "A", "1", "1", "10", "0", "1", "30", "0", "1"},
       [](const GameModel& m) { return m.EquipConfigDic.size(); }, "1101"},
      {"Config/MonsterConfig", &GameModel::GetMonsterConfig,
       {"3", "A", "1", "2", "35", "3", "6", "2.0", "15", "12", "15", "5", "2", "3"},
       [](const GameModel& m) { return m.MonsterConfigDic.size(); }, "3"},
      {"Config/RewardBoxConfig", &GameModel::GetRewardBoxConfig, {"2", "500", "1101|1102"},
       [](const GameModel& m) { return m.RewardBoxConfigDic.size(); }, "2"},
      {"Config/DifficultyLevelConfig", &GameModel::GetDifficultyLevelConfig,
       {"7", "2", "4", "10", "1.5", "1|2", "20", "1", "3", "0.1", "0.2", "0.3"},
       [](const GameModel& m) { return m.DifficultyLevelConfigDic.size(); }, "2/4"},
      {"Config/AdConfig", &GameModel::GetADModIDConfig, {"5", "ca-app-pub-1"},
       [](const GameModel& m) { return m.ADModIDConfigDic.size(); }, "5"},
      {"Config/ClockInConfig", &GameModel::GetClockInConfig, {"1", "2", "0", "200", "1", "1101", "0"},
       [](const GameModel& m) { return m.ClockInConfigDic.size(); }, "1"},
      {"Config/TextConfig", &GameModel::GetTextConfig, {"9", "a", "b", "c", "d"},
       [](const GameModel& m) { return m.TextConfigDic ? m.TextConfigDic->size() : 0u; }, "9"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Table);
    GameModel model;
    std::vector<std::string> bad = r.Cells;
    // The first cell is a number in each of these tables, so one letter there spoils the row
    // whatever the table.
    bad[0] = "x";
    LogCapture log;
    r.Load(model, {bad, r.Cells, r.Cells});
    EXPECT_EQ(r.Rows(model), 1u) << "the bad row adds nothing";
    // The key is what the table files the row under. For the difficulty row that is scene and
    // level, "2/4", and not its first cell, 7.
    EXPECT_EQ(log.Count(std::string(r.Table) + " line 6: key " + r.Key + " is already in the table; row skipped"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
  }
  // The difficulty row of another scene type with a bad cell adds no scene type.
  GameModel model;
  LogCapture log;
  // The bad cell is the fourth, after the scene type 3 in the second. A loader that made the
  // scene's entry before reading the whole row would leave an empty scene behind.
  model.GetDifficultyLevelConfig({{"7", "3", "4", "x", "1.5", "1|2", "20", "1", "3", "0.1", "0.2", "0.3"}});
  EXPECT_TRUE(model.DifficultyLevelConfigDic.empty());
}

TEST_F(ConfigTablesTest, AMissingTableIsLoggedOnceAndTheNextStillLoads) {
  // A resource folder with every shipped table but the ad-id table.
  const std::string root = DataPath("Resources");
  std::filesystem::create_directories(root + "/Config");
  for (const char* t : {"EquipConfig", "MonsterConfig", "RewardBoxConfig", "DifficultyLevelConfig", "ClockInConfig"})
    std::filesystem::copy_file(std::string(RA_SOURCE_DIR) + "/assets/Resources/Config/" + t + ".csv",
                               root + "/Config/" + t + ".csv");
  // The root has to be set before Instance is called, since that call is what loads the tables
  // here.
  Resources::SetRoot(root);
  LogCapture log;
  GameModel* model = GameModel::Instance();
  EXPECT_EQ(log.Count("Text file not found."), 1);
  EXPECT_TRUE(log.Contains("Config/AdConfig")) << "the line names the table";
  EXPECT_TRUE(model->ADModIDConfigDic.empty());
  // The check-in table has its seven days although the ad-id table was missing, so one missing
  // file does not stop the loading of the others.
  EXPECT_EQ(model->ClockInConfigDic.size(), 7u);
}

TEST_F(ConfigTablesTest, TheShippedTablesWithCRLFLineEndsLoadTheSameNumbers) {
  GameModel lf;
  // Loads the shipped files as they are, before the root is moved, to serve as the reference for
  // the copies.
  lf.Init();
  // The same six tables saved with CRLF line ends: every row's last cell then ends in a
  // carriage return, whatever its type (int, decimal, id list or text).
  const std::string root = DataPath("Resources");
  std::filesystem::create_directories(root + "/Config");
  for (const char* t : {"EquipConfig", "MonsterConfig", "RewardBoxConfig", "DifficultyLevelConfig", "AdConfig",
                        "ClockInConfig"}) {
    std::string text = ReadFile(std::string(RA_SOURCE_DIR) + "/assets/Resources/Config/" + t + ".csv"), crlf;
    // Puts a carriage return before each line feed, so "a\nb" becomes "a\r\nb".
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(root + "/Config/" + t + ".csv", crlf);
  }
  // The second model must read the copies, so the resources are cleared and the root moved before
  // its Init. Otherwise the comparison could end up setting the shipped text against itself.
  Resources::Clear();
  Resources::SetRoot(root);
  LogCapture log;
  GameModel dos;
  dos.Init();
  EXPECT_TRUE(log.Lines().empty());

  // Sizes are compared before the rows of each table. The loops walk the keys of the first model
  // alone, so a row found just in the second would otherwise go unnoticed.
  ASSERT_EQ(dos.EquipConfigDic.size(), lf.EquipConfigDic.size());
  // Equipment rows are compared whole. The tables below are compared by chosen fields, among them
  // numbers, decimals and id lists.
  for (const auto& [id, row] : lf.EquipConfigDic) EXPECT_EQ(*dos.EquipConfigDic.At(id), *row) << id;
  ASSERT_EQ(dos.MonsterConfigDic.size(), lf.MonsterConfigDic.size());
  for (const auto& [id, row] : lf.MonsterConfigDic) {
    EXPECT_EQ(dos.MonsterConfigDic.At(id)->ArtID, row->ArtID) << id;
    EXPECT_EQ(dos.MonsterConfigDic.At(id)->MoveSpeed, row->MoveSpeed) << id;
  }
  ASSERT_EQ(dos.RewardBoxConfigDic.size(), lf.RewardBoxConfigDic.size());
  for (const auto& [box, row] : lf.RewardBoxConfigDic)
    EXPECT_EQ(dos.RewardBoxConfigDic.At(box)->EquipIDList, row->EquipIDList) << box;
  ASSERT_EQ(dos.DifficultyLevelConfigDic.size(), lf.DifficultyLevelConfigDic.size());
  for (const auto& [scene, levels] : lf.DifficultyLevelConfigDic) {
    ASSERT_EQ(dos.DifficultyLevelConfigDic.At(scene).size(), levels.size());
    for (const auto& [level, row] : levels) {
      const auto& other = dos.DifficultyLevelConfigDic.At(scene).At(level);
      EXPECT_EQ(other->Box3Odds, row->Box3Odds) << level;
      EXPECT_EQ(other->EnemyIDList, row->EnemyIDList) << level;
    }
  }
  ASSERT_EQ(dos.ClockInConfigDic.size(), lf.ClockInConfigDic.size());
  for (const auto& [day, row] : lf.ClockInConfigDic) EXPECT_EQ(dos.ClockInConfigDic.At(day)->AdRewardNum, row->AdRewardNum);
  ASSERT_EQ(dos.ADModIDConfigDic.size(), lf.ADModIDConfigDic.size());
  // Ad ids are text and keep their cell unchanged, so here the carriage return is expected to
  // remain.
  for (const auto& [id, text] : lf.ADModIDConfigDic) EXPECT_EQ(dos.ADModIDConfigDic.At(id), text + "\r") << id;
}

// Small consistent tables; each case breaks one reference between them.
class TableReferencesTest : public GameTest {
 protected:
  // Equipment 1101 merges into 1102, whose own merge result 0 means none. Box 1 holds both items,
  // the level of scene 1 spawns monster 1 with 6 as its elite, and the level of scene 2 has no
  // elites. Day 1 gives item 1101 and gold for the ad, day 2 gold and then item 1102 for the ad.
  // The 77 in the gold reward's item cell names no equipment and must not be reported.
  void Consistent(GameModel& m) {
    m.GetEquipConfig({{"1101", "A", "1", "1", "1", "0", "1", "1", "1102", "1"},
                      {"1102", "B", "1", "2", "1", "0", "1", "1", "0", "2"}});
    m.GetMonsterConfig({{"1", "M", "1", "1", "30", "4", "5", "1", "0", "2", "10", "0", "1", "1"},
                        {"6", "E", "1", "1", "90", "4", "5", "1", "0", "2", "10", "0", "1", "6"}});
    m.GetRewardBoxConfig({{"1", "500", "1101|1102"}});
    m.GetDifficultyLevelConfig({{"1", "1", "1", "10", "2", "1", "8", "1", "6", "0", "0", "0"},
                                {"2", "2", "2", "20", "2", "1|6", "8", "0", "0", "0", "0", "0"}});
    m.GetClockInConfig({{"1", "1", "1101", "0", "2", "0", "100"}, {"2", "2", "77", "50", "1", "1102", "0"}});
  }
};

TEST_F(TableReferencesTest, EveryDanglingIdIsOneLineNamingBothTablesAndTheRows) {
  // Break changes tables that are already filled, so the loaders' own row checks do not come into
  // it.
  struct Case {
    const char* Name;
    std::function<void(GameModel&)> Break;
    std::vector<std::string> Said;  // fragments of the one line logged
  };
  const Case cases[] = {
      {"merge result",
       [](GameModel& m) { (*m.EquipConfigDic.Find(1102))->FusionID = 1999; },
       {"Config/EquipConfig: merge result 1999", "equipment 1102", "not in Config/EquipConfig"}},
      {"reward box item",
       [](GameModel& m) { (*m.RewardBoxConfigDic.Find(1))->EquipIDList.push_back(4242); },
       {"Config/RewardBoxConfig: equipment 4242", "box 1", "not in Config/EquipConfig"}},
      {"free check-in item",
       [](GameModel& m) { (*m.ClockInConfigDic.Find(1))->RewardID = 5; },
       {"Config/ClockInConfig: equipment 5 named by RewardID of day 1"}},
      {"ad check-in item",
       [](GameModel& m) { (*m.ClockInConfigDic.Find(2))->AdRewardID = 6; },
       {"Config/ClockInConfig: equipment 6 named by AdRewardID of day 2"}},
      {"spawned monster, named by two levels",
       [](GameModel& m) {
         // Both levels name the same missing monster. The report is one line per missing id, with
         // the places that name it joined, so the expected count stays 1.
         m.DifficultyLevelConfigDic.At(1).At(1)->EnemyIDList.push_back(99);
         m.DifficultyLevelConfigDic.At(2).At(2)->EnemyIDList.push_back(99);
       },
       {"Config/DifficultyLevelConfig: monster 99 named by EnemyIDList of scene 1 level 1, scene 2 level 2",
        "not in Config/MonsterConfig"}},
      {"elite monster",
       [](GameModel& m) { m.DifficultyLevelConfigDic.At(1).At(1)->EliteEnemyID = 7; },
       {"monster 7 named by EliteEnemyID of scene 1 level 1"}},
      {"scene that is not one",
       [](GameModel& m) {
         // Loading again adds to the table instead of replacing it: scenes 1 and 2 keep their
         // levels, and scene 3 is the one thing to report.
         m.GetDifficultyLevelConfig({{"3", "3", "3", "30", "2", "1", "8", "0", "0", "0", "0", "0"}});
       },
       {"Config/DifficultyLevelConfig: scene 3 of levels 3 is not a scene"}},
      {"scene without levels",
       [](GameModel& m) {
         // Since loading adds rows, a table without scene 2 has to be built in a second model and
         // assigned over the first.
         GameModel day;
         day.GetDifficultyLevelConfig({{"1", "1", "1", "10", "2", "1", "8", "1", "6", "0", "0", "0"}});
         m.DifficultyLevelConfigDic = day.DifficultyLevelConfigDic;
       },
       {"scene 2 (night) has no levels"}},
      {"the item a new game gives",
       [](GameModel& m) {
         GameModel other;
         // A table with 1102 alone. Its merge result is 0, so it brings no dangling id of its own.
         other.GetEquipConfig({{"1102", "B", "1", "2", "1", "0", "1", "1", "0", "2"}});
         m.EquipConfigDic = other.EquipConfigDic;
         // The boxes and check-in days also name 1101. They are emptied so that its absence is
         // reported once, for the new game's item, and not again for each of them.
         m.RewardBoxConfigDic = {};
         m.ClockInConfigDic = {};
       },
       {"equipment 1101", "is missing"}},
  };
  {
    GameModel fine;
    // The baseline: the unbroken tables give no report, so the single line in each case below
    // comes from its own break.
    Consistent(fine);
    LogCapture log;
    EXPECT_EQ(game::CheckConfigReferences(fine), 0);
    EXPECT_TRUE(log.Lines().empty());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GameModel m;
    Consistent(m);
    c.Break(m);
    // Starts after the break, because a case may load tables itself and the count below is for the
    // check alone.
    LogCapture log;
    // The return value is the number of problems found, and the log must hold the same number of
    // lines.
    EXPECT_EQ(game::CheckConfigReferences(m), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
    for (const auto& said : c.Said) EXPECT_NE(log.Lines()[0].Text.find(said), std::string::npos) << log.Lines()[0].Text;
  }
}

TEST_F(TableReferencesTest, IdsThatAreNeverReadAreNotChecked) {
  GameModel m;
  Consistent(m);
  // A gold reward's item cell and the elite id of a level without elites are not used.
  (*m.ClockInConfigDic.Find(2))->RewardID = 12345;
  // Scene 2's level has its elite cell set to 0, which leaves EliteEnemyID unused. The same kind
  // of id on scene 1's level is an error in the cases above.
  m.DifficultyLevelConfigDic.At(2).At(2)->EliteEnemyID = 12345;
  LogCapture log;
  EXPECT_EQ(game::CheckConfigReferences(m), 0);
}

TEST_F(TableReferencesTest, TheShippedTablesPointOnlyAtRowsThatExist) {
  LogCapture log;
  GameModel* model = GameModel::Instance();
  EXPECT_EQ(game::CheckConfigReferences(*model), 0);
  // The text after << is evaluated only when the expectation fails, so taking the first line of an
  // empty log does no harm on a pass.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].Text;
}

// Pins the state a new model starts in, before a service or a scene has changed it. The flags for
// the rewarded and the interstitial ad start as loaded, the one for the rewarded interstitial does
// not.
TEST_F(ConfigTablesTest, InitialisationSetsTheFlags) {
  GameModel* model = GameModel::Instance();
  EXPECT_EQ(model->GameStage, GameModel::GameStageType::GameWaiting);
  EXPECT_FALSE(model->IsInitFireBase);
  EXPECT_FALSE(model->IsOpenFireBase);
  EXPECT_TRUE(model->RewardedADIsLoad);
  EXPECT_TRUE(model->InterstitialADIsLoad);
  EXPECT_FALSE(model->RewardedInterstitialADIsLoad);
  EXPECT_EQ(model->EnergyHPMAX, 100);
  // The text table stays null until GetTextConfig has run, so code that reads it must test the
  // pointer first, as the row counter for Config/TextConfig above does.
  EXPECT_EQ(model->TextConfigDic, nullptr);
}

}  // namespace
}  // namespace gametest
