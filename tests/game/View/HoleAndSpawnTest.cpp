/*
 * Checks the bag's holes, the weapons worn from them, and what the manager spawns into the stage.
 * Tests act through Manager or Robot and then compare the places that must agree: the Model's
 * equipment list and hole states, the bag items, and the robot's mounts and plates. Spawned
 * monsters and pickups are read back as the last child of their list, so each check has to follow
 * its own spawn before another is added. Each test builds its own world first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Navigation/NavMesh.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/Bag/EquipPlate.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;

namespace {

// Holes 1 to 10 are storage and 11 to 16 are the robot's mounts. In the hole states, 0 is free, 1
// is filled, 2 is locked and 3 is equip-locked.
class HoleAndSpawnTest : public WorldTest {
 protected:
  void SetHoles(std::initializer_list<std::pair<int, int>> states) {
    for (auto [hole, state] : states) Model->HoleDataDic.Set(hole, state);
  }
  // Returns the first weapon under the mount that is not waiting to be destroyed, or null if there
  // is none. A replaced weapon stays a child until the end of the frame, so taking the first child
  // blindly could return the old one.
  ProbeWeapon* WeaponIn(int holeID) const {
    for (Transform* t : Mount(holeID)->Children())
      if (!t->GetGameObject()->IsDestroyPending()) return t->GetGameObject()->GetComponent<ProbeWeapon>();
    return nullptr;
  }
  // Plates exist for mounts alone, so hole 11 is index 0 and hole 16 is index 5. A storage hole id
  // would index out of range.
  bool PlateShown(int holeID) const { return Robot()->EquipPlate->PlateList[holeID - 11]->ActiveSelf(); }
};

TEST_F(HoleAndSpawnTest, HoleSearchesWalkStorageHolesInIdOrder) {
  BuildWorld();
  struct Row {
    const char* Name;
    std::vector<std::pair<int, int>> States;
    // The expected ids of the first free and the first locked storage hole, with 0 for none. In
    // the equip-locked row, hole 10 is the one storage hole with state 0 and none has state 2,
    // giving 10 and 0.
    int Null, Lock;
  };
  const Row rows[] = {
      {"a new game", {}, 1, 5},
      {"four purchases in a new game", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0, 5},
      {"storage full or locked, mounts empty",
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 1}, {9, 1}, {10, 1}},
       0, 6},
      {"an equip-locked hole is neither free nor locked",
       {{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 0}},
       10, 0},
      {"the first of several free holes", {{1, 1}, {2, 0}, {3, 1}, {4, 0}}, 2, 5},
  };
  for (const Row& r : rows) {
    // Each row starts again from a new game's states, with holes 5 to 10 locked and the rest free,
    // so nothing carries over from the row before. The mounts stay free, which shows that the
    // searches do not reach them.
    for (int hole = 1; hole <= 16; ++hole) Model->HoleDataDic.Set(hole, hole >= 5 && hole <= 10 ? 2 : 0);
    for (auto [hole, state] : r.States) Model->HoleDataDic.Set(hole, state);
    EXPECT_EQ(Manager->GetNullHoleID(), r.Null) << r.Name;
    EXPECT_EQ(Manager->GetLockHoleID(), r.Lock) << r.Name;
  }
}

TEST_F(HoleAndSpawnTest, HoleIdsMatchTheirPlaceInTheBag) {
  BuildWorld();
  for (int hole = 1; hole <= 16; ++hole) EXPECT_EQ(Manager->GetBagItem(hole)->HoleID, hole);
}

TEST_F(HoleAndSpawnTest, AddEquipOnAMountWearsTheWeaponAtOnce) {
  BuildWorldWithStage();
  Manager->AddEquip(Manager->GetBagItem(12), 1101);
  ASSERT_EQ(Model->EquipDataList.size(), 1u);
  auto item = Model->EquipDataList[0];
  EXPECT_EQ(item->HoleID, 12);
  EXPECT_EQ(Model->HoleDataDic.At(12), 1);
  ASSERT_NE(WeaponIn(12), nullptr);
  // The weapon, the bag item and the Model's list must all refer to the same equipment object, not
  // to equal copies.
  EXPECT_EQ(WeaponIn(12)->Equip, item);
  EXPECT_TRUE(PlateShown(12));
  EXPECT_TRUE(Manager->GetBagItem(12)->BagBG2->ActiveSelf());
  EXPECT_EQ(Manager->GetBagItem(12)->Equip->Data, item);
}

TEST_F(HoleAndSpawnTest, AddEquipInStorageWearsNothing) {
  BuildWorldWithStage();
  Manager->AddEquip(Manager->GetBagItem(1), 1101);
  EXPECT_EQ(Model->HoleDataDic.At(1), 1);
  EXPECT_FALSE(Manager->GetBagItem(1)->BagBG2->ActiveSelf());
  for (int hole = 11; hole <= 16; ++hole) EXPECT_EQ(WeaponIn(hole), nullptr);
}

TEST_F(HoleAndSpawnTest, SwitchBetweenStorageAndAMountWearsTheOtherWeapon) {
  BuildWorldWithStage();
  Manager->AddEquip(Manager->GetBagItem(2), 1103);
  Manager->AddEquip(Manager->GetBagItem(13), 1101);
  // The list keeps the order of adding, so entry 0 is the item in storage hole 2 and entry 1 is
  // the one on mount 13.
  auto stored = Model->EquipDataList[0];
  auto worn = Model->EquipDataList[1];
  Manager->SwitchEquip(Manager->GetBagItem(2), Manager->GetBagItem(13));
  EXPECT_EQ(stored->HoleID, 13);
  EXPECT_EQ(worn->HoleID, 2);
  // This holds before the next step, while the old weapon may still hang under the mount, because
  // WeaponIn passes over objects pending destruction.
  EXPECT_EQ(WeaponIn(13)->Equip, stored);
  EXPECT_EQ(Manager->GetBagItem(2)->Equip->Data, worn);
  EXPECT_FALSE(Manager->GetBagItem(2)->BagBG2->ActiveSelf());
  Host.Step();
  EXPECT_EQ(Mount(13)->ChildCount(), 1) << "the replaced weapon is gone at the end of the frame";
}

TEST_F(HoleAndSpawnTest, MovingAndRemovingItemsEmptyTheirHoles) {
  BuildWorldWithStage();
  Manager->AddEquip(Manager->GetBagItem(11), 1102);
  auto item = Model->EquipDataList[0];
  // The destination comes first and the source second: the item moves from mount 11 to storage
  // hole 4.
  Manager->ChangeEquipHole(Manager->GetBagItem(4), Manager->GetBagItem(11));
  EXPECT_EQ(item->HoleID, 4);
  EXPECT_EQ(Model->HoleDataDic.At(11), 0);
  EXPECT_EQ(Model->HoleDataDic.At(4), 1);
  EXPECT_EQ(WeaponIn(11), nullptr);
  EXPECT_FALSE(PlateShown(11));
  EXPECT_FALSE(Manager->GetBagItem(11)->BagBG2->ActiveSelf());
  Manager->SubEquip(Manager->GetBagItem(4), item);
  EXPECT_TRUE(Model->EquipDataList.empty());
  EXPECT_EQ(Model->HoleDataDic.At(4), 0);
  EXPECT_EQ(Manager->GetBagItem(4)->Equip->Data, nullptr);
}

TEST_F(HoleAndSpawnTest, TakingOffAnEmptyMountLeavesItsPlate) {
  BuildWorldWithStage();
  // Index 3 is hole 14. The plate is shown by hand with no weapon on the mount, so a change to it
  // could come only from TakeOffWeapon.
  Robot()->EquipPlate->PlateList[3]->SetActive(true);
  Robot()->TakeOffWeapon(14);
  EXPECT_TRUE(PlateShown(14));
}

TEST_F(HoleAndSpawnTest, PlayerInitAtWearsEveryMountedItem) {
  BuildWorldWithStage();
  // The items go straight into the Model's list without AddEquip, so nothing is worn until InitAt
  // reads the list. Hole 1 is storage and hole 12 is left out.
  for (int hole : {1, 11, 16}) {
    auto item = std::make_shared<game::EquipData>();
    item->InitData(Model->EquipConfigDic.At(1101), *Manager->GetBagItem(hole));
    Model->EquipDataList.push_back(item);
  }
  Robot()->InitAt();
  EXPECT_NE(WeaponIn(11), nullptr);
  EXPECT_NE(WeaponIn(16), nullptr);
  EXPECT_EQ(WeaponIn(12), nullptr);
}

TEST_F(HoleAndSpawnTest, MonstersComeFromSuccessiveQuartersFortyUnitsAway) {
  BuildWorldWithStage();
  const Vector3 robot{3, 0.5f, -7};
  Robot()->GetTransform()->SetPosition(robot);
  struct Quarter {
    float From, To;
    int Counter;
  };
  // Counter is the ComeID after the spawn, and the quarter starts at 90 * ((Counter - 1) % 4)
  // degrees: 2 gives 90, 4 gives 270, and 5 wraps round to 0.
  const Quarter quarters[] = {{90, 180, 2}, {180, 270, 3}, {270, 360, 4}, {0, 90, 5}, {90, 180, 6}};
  for (const Quarter& q : quarters) {
    Manager->AddMonster(1);
    Transform* list = Stage()->MonsterList();
    Transform* monster = list->GetChild(list->ChildCount() - 1);
    Vector3 offset = monster->Position() - robot;
    EXPECT_NEAR(offset.y, 0, 1e-4f);
    EXPECT_NEAR(std::sqrt(offset.x * offset.x + offset.z * offset.z), 40, 1e-3f);
    // Yaw runs from +z towards +x, so an offset of (40, 0, 0) is 90 degrees. atan2 gives -90 for
    // (-40, 0, 0), which the next line turns into 270.
    float yaw = std::atan2(offset.x, offset.z) * Mathf::Rad2Deg;
    if (yaw < 0) yaw += 360;
    EXPECT_GE(yaw, q.From - 1e-3f);
    EXPECT_LE(yaw, q.To + 1e-3f);
    auto* item = monster->GetGameObject()->GetComponent<game::MonsterItem>();
    EXPECT_EQ(item->ComeID, q.Counter);
    EXPECT_EQ(item->data->HP, 30.0f);
    EXPECT_EQ(item->data->MaxHp, 30.0f);
  }
  EXPECT_EQ(Manager->ComeID, 6);
}

// A robot by the stage's walls: the point 40 units out in many directions lies beyond them,
// off the walkable surface, where a monster could never walk and would hold its place in
// the spawner's count for good. Every monster comes in on the surface instead, still 40
// units away where the surface allows it.
TEST_F(HoleAndSpawnTest, MonstersNearTheWallsComeInOnTheWalkableSurface) {
  BuildWorldWithStage();
  const float y = 0.5f;
  struct Case {
    const char* Name;
    float Half;  // the walkable square's half side
    Vector3 Robot;
    bool FortyAway;
  };
  const Case cases[] = {
      {"in the middle", 50, {0, y, 0}, true},
      {"beside the east wall", 50, {47, y, 3}, true},
      {"in the north-west corner", 50, {-48, y, 48}, true},
      {"on a square too small for 40 units", 15, {5, y, -5}, false},
  };
  for (const Case& c : cases) {
    const float h = c.Half;
    // Four corners and two triangles make a flat square at the robot's height.
    ASSERT_TRUE(NavMesh::Build({{-h, y, -h}, {-h, y, h}, {h, y, h}, {h, y, -h}}, {0, 1, 2, 0, 2, 3})) << c.Name;
    Robot()->GetTransform()->SetPosition(c.Robot);
    // Spawns move on a quarter each time, so eight of them try every direction twice, including
    // those that point through a wall.
    for (int i = 0; i < 8; ++i) {
      Manager->AddMonster(1);
      Transform* list = Stage()->MonsterList();
      const Vector3 at = list->GetChild(list->ChildCount() - 1)->Position();
      EXPECT_LE(std::abs(at.x), h + 1e-3f) << c.Name << ", spawn " << i;
      EXPECT_LE(std::abs(at.z), h + 1e-3f) << c.Name << ", spawn " << i;
      EXPECT_NEAR(at.y, y, 1e-4f) << c.Name;
      const float flat = std::hypot(at.x - c.Robot.x, at.z - c.Robot.z);
      if (c.FortyAway) {
        EXPECT_NEAR(flat, 40, 1e-3f) << c.Name << ", spawn " << i;
      }
    }
  }
  // The mesh is reached through static functions and belongs to no world, so it would otherwise
  // stay in place for later tests.
  NavMesh::Clear();
}

TEST_F(HoleAndSpawnTest, NoMoreThanAHundredMonsters) {
  BuildWorldWithStage();
  for (int i = 0; i < 99; ++i) Manager->AddMonster(2);
  EXPECT_EQ(Stage()->MonsterList()->ChildCount(), 99);
  Manager->AddMonster(2);
  EXPECT_EQ(Stage()->MonsterList()->ChildCount(), 100);
  // A refused spawn must leave the counter alone as well, or the next monster would skip a
  // quarter.
  const int counter = Manager->ComeID;
  Manager->AddMonster(2);
  EXPECT_EQ(Stage()->MonsterList()->ChildCount(), 100);
  EXPECT_EQ(Manager->ComeID, counter);
}

TEST_F(HoleAndSpawnTest, ElitesFollowTheCurrentRow) {
  BuildWorldWithStage();
  Model->NowScenesID = 1;
  Model->DiffLevel = 1;
  // The row is shared with the Model, so changing it here changes what AddEliteMonster reads. The
  // scene and level set above make it the current row.
  auto row = Model->DifficultyLevelConfigDic.At(1).At(1);
  row->EliteEnemyNum = 0;
  Manager->AddEliteMonster();
  EXPECT_EQ(Stage()->MonsterList()->ChildCount(), 0);
  row->EliteEnemyNum = 3;
  Manager->AddEliteMonster();
  EXPECT_EQ(Stage()->MonsterList()->ChildCount(), 3);
}

TEST_F(HoleAndSpawnTest, PickupsByType) {
  BuildWorldWithStage();
  struct Row {
    int Type;
    const char* Name;
  };
  // Type 1 gives the dollar. The unknown types 7 and 0 fall back to the battery, just as type 2
  // does.
  for (Row r : {Row{1, "Dollar"}, Row{2, "Battery"}, Row{7, "Battery"}, Row{0, "Battery"}}) {
    Manager->AddFillReward(r.Type, 25, {1, 2, 3});
    Transform* list = Stage()->VFXList();
    Transform* pickup = list->GetChild(list->ChildCount() - 1);
    EXPECT_EQ(pickup->GetGameObject()->Name, r.Name) << r.Type;
    EXPECT_EQ(pickup->Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(pickup->GetGameObject()->GetComponent<game::FillRewardItem>()->RewardNum, 25);
  }
}

TEST_F(HoleAndSpawnTest, RunGoldAndRewardBoxes) {
  BuildWorld();
  Manager->AddGold(15, 1);
  // The second argument differs between the two calls but does not change the sum: 15 + 5 = 20.
  Manager->AddGold(5, 9);
  EXPECT_EQ(Model->NowMoney, 20);
  struct Row {
    int Box, Key;
  };
  // Boxes 1 to 3 use their own row, while ids without one, such as 0 and 9, draw from row 3.
  for (Row r : {Row{1, 1}, Row{2, 2}, Row{3, 3}, Row{0, 3}, Row{9, 3}}) {
    const auto& ids = Model->RewardBoxConfigDic.At(r.Key)->EquipIDList;
    // Repeated draws give a stray id more chances to show up. The check is that each id belongs to
    // the row, not that every id of the row turns up.
    for (int draw = 0; draw < 20; ++draw) {
      int id = Manager->GetOpenRewardBoxEquipID(r.Box);
      EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << r.Box;
    }
  }
}

}  // namespace
}  // namespace gametest
