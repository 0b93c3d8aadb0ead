/*
 * Checks the run state held by the game model: the score that raises the difficulty level, the
 * reset at the start of a run, the creation of the singleton and the update event. The level tests
 * build a world with a stage first and then swap in a small table through UseLevels, because
 * completing a level puts elite monsters on the stage, where MonstersOfKind counts them. The reset
 * and event tests work on GameModel::Instance() without building a world.
 */
#include <gtest/gtest.h>

#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::DifficultyLevelConfigData;
using game::GameModel;

namespace {

// With the defaults a row asks for no elites, so completing it adds none unless a test passes
// eliteNum.
std::shared_ptr<DifficultyLevelConfigData> Level(int scene, int level, int need, int eliteNum = 0, int eliteID = 1) {
  auto row = std::make_shared<DifficultyLevelConfigData>();
  row->ScenesType = scene;
  row->DiffLevel = level;
  row->NeedDestroyNum = need;
  row->EliteEnemyNum = eliteNum;
  row->EliteEnemyID = eliteID;
  row->EnemyIDList = {1};
  return row;
}

class GameModelTest : public WorldTest {
 protected:
  // Day levels 1 to 3 completed at 10, 20 and 30.
  void UseLevels() {
    // Drops whatever rows the map held, so the three set below are the only ones a lookup can
    // find.
    Model->DifficultyLevelConfigDic = {};
    auto& day = Model->DifficultyLevelConfigDic[1];
    // Levels 1 and 2 ask for different numbers of different kinds, so a count on the stage tells
    // which row was used.
    day.Set(1, Level(1, 1, 10, 2, 6));
    day.Set(2, Level(1, 2, 20, 3, 7));
    day.Set(3, Level(1, 3, 30));
    Model->NowScenesID = 1;
    Model->DiffLevel = 1;
    Model->MaxDiffLevel = 1;
    Model->DestroyNum = 0;
  }
  int MonstersOfKind(int id) const {
    int n = 0;
    // Children without a MonsterItem component are passed over; the rest match by the ID of their
    // config row.
    for (Transform* t : Stage()->MonsterList()->Children())
      if (auto* m = t->GetGameObject()->GetComponent<game::MonsterItem>(); m && m->data->config->ID == id) ++n;
    return n;
  }
};

TEST_F(GameModelTest, TheLevelRisesWhenTheScoreReachesTheThreshold) {
  BuildWorldWithStage();
  struct Row {
    float Start;
    int Add;
    int Level;
  };
  // Level 1 completes at 10: 8 + 2 meets it exactly and rises, 8 + 1 = 9 does not, 9.5 + 1 = 10.5
  // does, and adding 0 to 0 changes nothing.
  for (Row r : {Row{8, 2, 2}, Row{8, 1, 1}, Row{9.5f, 1, 2}, Row{0, 0, 1}}) {
    UseLevels();
    Model->DestroyNum = r.Start;
    Model->AddDestroyNum(r.Add);
    EXPECT_EQ(Model->DiffLevel, r.Level) << r.Start << " + " << r.Add;
    EXPECT_FLOAT_EQ(Model->DestroyNum, r.Start + r.Add);
  }
}

TEST_F(GameModelTest, OneCallRaisesOneLevelAndTheNextCatchesUp) {
  BuildWorldWithStage();
  UseLevels();
  // 25 is past both 10 and 20, but one call compares with the current level only, so it goes from
  // 1 to 2. Adding 0 then compares 25 with level 2's 20 and goes to 3.
  Model->AddDestroyNum(25);
  EXPECT_EQ(Model->DiffLevel, 2);
  EXPECT_EQ(Model->MaxDiffLevel, 2);
  Model->AddDestroyNum(0);
  EXPECT_EQ(Model->DiffLevel, 3);
  EXPECT_EQ(Model->MaxDiffLevel, 3);
}

TEST_F(GameModelTest, ElitesBelongToTheLevelBeingLeft) {
  BuildWorldWithStage();
  UseLevels();
  // This completes level 1, whose row asks for two of kind 6. Kind 7 comes from level 2's row and
  // must wait until the score reaches 20.
  Model->AddDestroyNum(10);
  EXPECT_EQ(MonstersOfKind(6), 2);
  EXPECT_EQ(MonstersOfKind(7), 0);
  Model->AddDestroyNum(10);
  EXPECT_EQ(MonstersOfKind(7), 3);
}

TEST_F(GameModelTest, TheBestLevelNeverFalls) {
  BuildWorldWithStage();
  UseLevels();
  Model->MaxDiffLevel = 15;
  Model->AddDestroyNum(10);
  EXPECT_EQ(Model->DiffLevel, 2);
  EXPECT_EQ(Model->MaxDiffLevel, 15);
}

TEST_F(GameModelTest, PastTheLastLevelTheScoreStillCounts) {
  BuildWorldWithStage();
  UseLevels();
  // The table has no row 4, so there is no threshold to compare with, and the score must still go
  // from 0 to 5.
  Model->DiffLevel = 4;
  Model->AddDestroyNum(5);
  EXPECT_EQ(Model->DiffLevel, 4);
  EXPECT_FLOAT_EQ(Model->DestroyNum, 5);
}

TEST_F(GameModelTest, TheScenesLastLevelIsNeverCompleted) {
  BuildWorldWithStage();
  UseLevels();
  // The last row now asks for elites, so completing it by mistake would show on the stage as well
  // as in the level.
  Model->DifficultyLevelConfigDic[1].Set(3, Level(1, 3, 30, 2, 6));
  Model->DiffLevel = 3;
  Model->DestroyNum = 25;
  Model->AddDestroyNum(10);
  Model->AddDestroyNum(10);
  EXPECT_EQ(Model->DiffLevel, 3);
  EXPECT_EQ(Model->MaxDiffLevel, 1);
  EXPECT_EQ(MonstersOfKind(6), 0);
  EXPECT_FLOAT_EQ(Model->DestroyNum, 45);
}

TEST_F(GameModelTest, ResetGameStartsAtTheScenesFirstLevel) {
  GameModel* model = GameModel::Instance();
  model->MaxDiffLevel = 7;
  model->NowMoney = 40;
  model->DestroyNum = 12;
  model->EnergyHP = 3;
  model->NowScenesID = 2;
  model->ResetGame();
  // The first level depends on the scene, 11 for scene 2 and 1 for scene 1, so NowScenesID must be
  // set before ResetGame.
  EXPECT_EQ(model->DiffLevel, 11);
  EXPECT_EQ(model->DestroyNum, 0);
  EXPECT_EQ(model->EnergyHP, 100);
  EXPECT_EQ(model->MaxDiffLevel, 7);
  EXPECT_EQ(model->NowMoney, 40);
  model->NowScenesID = 1;
  model->ResetGame();
  EXPECT_EQ(model->DiffLevel, 1);
}

TEST_F(GameModelTest, ItemsAndMonstersAreMadeFromTheirRows) {
  BuildWorld();
  auto row = std::make_shared<game::EquipConfigData>();
  *row = {.ID = 1112, .Name = "X", .Type = 1, .Level = 12, .Hurt = 9, .SpecialValue = 4, .AttackTime = 0.5f,
          .FireSpeed = 7, .FusionID = 0, .ArtID = 12};
  game::EquipData item;
  item.InitData(row, *Manager->GetBagItem(3));
  EXPECT_EQ(item.ArtID, "12");
  EXPECT_FALSE(item.IsFusion);
  EXPECT_EQ(item.HoleID, 3);
  EXPECT_EQ(item.Level, 12);
  EXPECT_EQ(item.Hurt, 9);
  // Compares pointers: the item shares its row rather than holding a copy.
  EXPECT_EQ(item.config, row);

  auto monsterRow = std::make_shared<game::MonsterConfigData>();
  monsterRow->HP = 35;
  game::MonsterData monster;
  monster.InitData(monsterRow);
  EXPECT_EQ(monster.HP, 35.0f);
  EXPECT_EQ(monster.MaxHp, 35.0f);
}

// A model whose initialisation reads its own singleton.
struct ProbeModel : game::Model<ProbeModel> {
  void Init() override {
    ++InitRuns;
    // If the pointer were stored only after Init, this call would find none and start another
    // creation from inside the first.
    SeenDuringInit = Instance();
  }
  int InitRuns = 0;
  ProbeModel* SeenDuringInit = nullptr;
};

TEST_F(GameModelTest, TheSingletonIsStoredBeforeItsInitialisationRuns) {
  ProbeModel* first = ProbeModel::Instance();
  EXPECT_EQ(first->SeenDuringInit, first);
  EXPECT_EQ(ProbeModel::Instance(), first);
  EXPECT_EQ(first->InitRuns, 1);
  ProbeModel::ResetInstance();
}

TEST_F(GameModelTest, UpdateEventCallsThoseSubscribedWhenItStarts) {
  GameModel* model = GameModel::Instance();
  model->CallUpdateEvent();
  std::vector<std::string> calls;
  auto first = [&](game::Model<>& m) {
    EXPECT_EQ(&m, model);
    calls.push_back("first");
  };
  model->AddUpdateEvent(first);
  model->AddUpdateEvent([&](game::Model<>&) {
    calls.push_back("second");
    // Two calls are recorded by this point in both rounds, so each round adds one "late". It is
    // first heard in the round after, which is why the second round ends with one and not two.
    if (calls.size() < 3) model->AddUpdateEvent([&](game::Model<>&) { calls.push_back("late"); });
  });
  // The same callable subscribed twice is called twice, each time at its own place in the order.
  model->AddUpdateEvent(first);
  model->CallUpdateEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
  calls.clear();
  model->CallUpdateEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "late"}));
}

}  // namespace
}  // namespace gametest
