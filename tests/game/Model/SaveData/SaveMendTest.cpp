/*
 * Runs SaveData::Mend over saves with values or items the game cannot play, and checks what it
 * changes, what it logs and the number of changes it returns. The first group works on records in
 * memory: a helper builds a sound save, a case breaks it, Mend repairs it in place, and usually a
 * second Mend must then find nothing to do. The second group writes a save file first, then builds
 * the world, so loading, mending, the tutorial gift and the next save are tested together.
 * LogCapture objects collect the lines of their scope, so they are opened just before the step
 * whose lines are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "engine/Core/Log.h"
#include "game/Model/SaveData/SaveData.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::EquipConfigData;
using game::EquipData;
using game::GameModel;
using game::SaveData;

namespace {

// The ends of the field types. Cases start from them because one more step there overflows, which
// is how a large gold total can turn negative in a save.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

// An owned item of an equipment id in a hole, as the bag makes it; the hole is marked.
std::shared_ptr<EquipData> Put(SaveData& save, int id, int hole, bool mark = true) {
  // The list and the caller share this one object, so a test can hold the returned pointer and
  // read the item's new hole after Mend has moved it.
  auto item = std::make_shared<EquipData>();
  // The configuration is made here and not looked up, so an item can carry an id the equipment
  // table lacks, such as 9999.
  item->config = std::make_shared<EquipConfigData>(EquipConfigData{id, "W" + std::to_string(id), 1, 1, 10, 0, 1.0f,
                                                                   30.0f, 0, 1});
  item->Level = 1;
  item->EquipType = 1;
  item->Hurt = 10;
  item->AttackTime = 1.0f;
  item->ArtID = "1";
  // Taken as given, with no range check, because many cases need an item in a hole such as 17, 0
  // or -5.
  item->HoleID = hole;
  save.EquipDataList.push_back(item);
  // A hole outside 1 to 16 is not marked, since key 17 in HoleDataDic would be a second thing to
  // mend and the change counts would be off by one. With mark false the item and its hole
  // disagree, which is how the "marked empty" and "marked locked" cases are made.
  if (mark && hole >= 1 && hole <= 16) save.HoleDataDic.Set(hole, 1);
  return item;
}

// A played save that is sound: items in storage and on mounts, some gold and counts, and
// both tutorials done, as every save writes them.
SaveData Sound() {
  // Starts from the default record, so whatever is not set below keeps its new-game value. The
  // four items leave storage holes 2, 4 and 5 and mounts 11, 13, 14 and 15 free; the expected
  // landing holes in later tests depend on exactly this layout.
  SaveData save;
  save.IsHaveBagGuide = false;
  save.IsHaveMoveGuide = false;
  Put(save, 1101, 1);
  Put(save, 1103, 3);
  Put(save, 1102, 12);
  Put(save, 1114, 16);
  save.HoleDataDic.Set(5, 0);  // unlocked by an ad
  // Zero is the lower bound itself and must count as sound; only gold below it is mended.
  save.Money = 0;
  save.BuyCount = 4;
  save.NowScenesID = 2;
  save.MaxDiffLevel = 21;  // one past the night's last level: a run can end there
  save.MaxFusionID = 1114;
  save.CommonClockInDic.Set(1, 3);
  return save;
}

class SaveMendTest : public GameTest {
 protected:
  // The loaded tables that Mend measures ids and levels against. Passing them in lets one test
  // hand over an empty GameModel instead.
  GameModel* Tables() { return GameModel::Instance(); }
};

// The most a save can soundly hold: gold stopped at its maximum, the counts and times at
// their bounds.
SaveData AtTheBounds() {
  // Builds on Sound(), so that only the numbers differ. Each bound is inclusive: BuyCount
  // 200000000 stays, while a larger count is set back to it.
  SaveData save = Sound();
  save.Money = kIntMax;
  save.BuyCount = 200000000;
  save.FusionCount = 200000000;
  save.DrawCount = 200000000;
  // The last second of the year 9999 in Unix time, the upper bound for the claim and spin times.
  save.CommonClockInTime = 253402300799;
  save.AdClockInTime = 0;
  save.CommonDrawTime = 253402300799;
  save.AdDrawTime = 1767225600;
  return save;
}

TEST_F(SaveMendTest, ASoundSaveIsLeftAsItIsWithoutALine) {
  // Each save is a copy because Mend works in place. The default record is included so that a new
  // game is not taken for a damaged one.
  for (SaveData save : {SaveData(), Sound(), AtTheBounds()}) {
    // The whole text is compared as well as the count, so a change that Mend makes without
    // counting it, or a reordered list or map, still shows.
    const std::string before = save.ToJson();
    LogCapture log;
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0);
    EXPECT_EQ(save.ToJson(), before);
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST_F(SaveMendTest, EachValueOutsideItsMeaningIsSetToTheNearestSoundOneWithOneLine) {
  // One row is one broken value. Break is applied to a fresh Sound() save, Check reads the value
  // after mending, and Said is a part of the one line expected for it.
  struct Case {
    const char* Name;
    std::function<void(SaveData&)> Break;
    std::function<void(const SaveData&)> Check;
    const char* Said;
  };
  // Numbers outside a range go to the nearer bound: level 999 becomes 21 and -3 becomes 1. Three
  // kinds differ. Gold near the least int is read as an overflow and becomes the maximum:
  // 2147483647 plus 5000 wraps to -2147478649, whereas -5 becomes 0. An unknown best merge has no
  // nearest value and falls back to 1101. A map key out of range is dropped with its entry, while
  // a bad state under a good key is only brought into range.
  const Case cases[] = {
      {"negative gold", [](SaveData& s) { s.Money = -5; }, [](const SaveData& s) { EXPECT_EQ(s.Money, 0); },
       "Money -5 is below 0; set to 0"},
      {"gold wrapped past the maximum by banking", [](SaveData& s) { s.Money = kIntMin + 4999; },
       [](const SaveData& s) { EXPECT_EQ(s.Money, kIntMax); },
       "Money -2147478649 wrapped past the most gold there is; set to 2147483647"},
      {"gold at the least int", [](SaveData& s) { s.Money = kIntMin; },
       [](const SaveData& s) { EXPECT_EQ(s.Money, kIntMax); }, "Money -2147483648 wrapped"},
      {"negative purchases", [](SaveData& s) { s.BuyCount = -1; }, [](const SaveData& s) { EXPECT_EQ(s.BuyCount, 0); },
       "BuyCount -1"},
      {"purchases whose next price overflows", [](SaveData& s) { s.BuyCount = kIntMax; },
       [](const SaveData& s) {
         EXPECT_EQ(s.BuyCount, 200000000);
         // Computed in 64 bits so that the check itself cannot overflow. At the bound the price is
         // 100 + 10 * 200000001 = 2000000110, still below 2147483647; from kIntMax purchases it
         // would not fit an int.
         EXPECT_LE(100 + 10 * (int64_t{s.BuyCount} + 1), kIntMax) << "the price after one more purchase";
       },
       "BuyCount 2147483647 is not 0 to 200000000; set to 200000000"},
      {"merges one short of wrapping", [](SaveData& s) { s.FusionCount = kIntMax; },
       [](const SaveData& s) { EXPECT_EQ(s.FusionCount, 200000000); }, "FusionCount 2147483647 is not 0 to 200000000"},
      {"spins one short of wrapping", [](SaveData& s) { s.DrawCount = kIntMax - 1; },
       [](const SaveData& s) { EXPECT_EQ(s.DrawCount, 200000000); }, "DrawCount 2147483646 is not 0 to 200000000"},
      {"a claim at the end of 64-bit time", [](SaveData& s) { s.CommonClockInTime = kLongMax; },
       [](const SaveData& s) { EXPECT_EQ(s.CommonClockInTime, 253402300799); },
       "CommonClockInTime 9223372036854775807 is not 0 to 253402300799; set to 253402300799"},
      {"a claim at the start of 64-bit time", [](SaveData& s) { s.AdClockInTime = kLongMin; },
       [](const SaveData& s) { EXPECT_EQ(s.AdClockInTime, 0); }, "AdClockInTime -9223372036854775808 is not 0 to"},
      {"a spin before 1970", [](SaveData& s) { s.CommonDrawTime = -1; },
       [](const SaveData& s) { EXPECT_EQ(s.CommonDrawTime, 0); }, "CommonDrawTime -1 is not 0 to 253402300799; set to 0"},
      {"a spin after the year 9999", [](SaveData& s) { s.AdDrawTime = int64_t{1} << 62; },
       [](const SaveData& s) { EXPECT_EQ(s.AdDrawTime, 253402300799); }, "AdDrawTime 4611686018427387904"},
      {"negative merges", [](SaveData& s) { s.FusionCount = -30; },
       [](const SaveData& s) { EXPECT_EQ(s.FusionCount, 0); }, "FusionCount -30"},
      {"negative spins", [](SaveData& s) { s.DrawCount = -2; }, [](const SaveData& s) { EXPECT_EQ(s.DrawCount, 0); },
       "DrawCount -2"},
      {"scene above night", [](SaveData& s) { s.NowScenesID = 7; },
       [](const SaveData& s) { EXPECT_EQ(s.NowScenesID, 2); }, "NowScenesID 7 is not 1 to 2; set to 2"},
      {"scene below day", [](SaveData& s) { s.NowScenesID = 0; },
       [](const SaveData& s) { EXPECT_EQ(s.NowScenesID, 1); }, "NowScenesID 0"},
      {"level beyond the tables", [](SaveData& s) { s.MaxDiffLevel = 999; },
       [](const SaveData& s) { EXPECT_EQ(s.MaxDiffLevel, 21); }, "MaxDiffLevel 999 is not 1 to 21; set to 21"},
      {"level below the first", [](SaveData& s) { s.MaxDiffLevel = -3; },
       [](const SaveData& s) { EXPECT_EQ(s.MaxDiffLevel, 1); }, "MaxDiffLevel -3"},
      {"best merge not in the table", [](SaveData& s) { s.MaxFusionID = 42; },
       [](const SaveData& s) { EXPECT_EQ(s.MaxFusionID, 1101); }, "MaxFusionID 42 is not in Config/EquipConfig"},
      {"hole key beyond 16", [](SaveData& s) { s.HoleDataDic.Set(17, 1); },
       [](const SaveData& s) { EXPECT_FALSE(s.HoleDataDic.Contains(17)); },
       "HoleDataDic key 17 is not a hole (1 to 16); entry dropped"},
      {"hole key 0", [](SaveData& s) { s.HoleDataDic.Set(0, 0); },
       [](const SaveData& s) { EXPECT_FALSE(s.HoleDataDic.Contains(0)); }, "HoleDataDic key 0"},
      {"hole state above 3", [](SaveData& s) { s.HoleDataDic.Set(6, 9); },
       [](const SaveData& s) { EXPECT_EQ(s.HoleDataDic.At(6), 3); }, "HoleDataDic hole 6 state 9 is not 0 to 3; set to 3"},
      {"hole state below 0", [](SaveData& s) { s.HoleDataDic.Set(2, -1); },
       [](const SaveData& s) { EXPECT_EQ(s.HoleDataDic.At(2), 0); }, "HoleDataDic hole 2 state -1"},
      {"check-in day 8", [](SaveData& s) { s.AdClockInDic.Set(8, 2); },
       [](const SaveData& s) { EXPECT_FALSE(s.AdClockInDic.Contains(8)); }, "AdClockInDic key 8 is not a day"},
      {"check-in state 0", [](SaveData& s) { s.CommonClockInDic.Set(4, 0); },
       [](const SaveData& s) { EXPECT_EQ(s.CommonClockInDic.At(4), 1); }, "CommonClockInDic day 4 state 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new save for each row keeps one broken value from leaking into the next, which is what
    // makes exactly one change and one line the right expectation.
    SaveData save = Sound();
    c.Break(save);
    LogCapture log;
    EXPECT_EQ(save.Mend(*Tables(), "/data/save.json"), 1);
    c.Check(save);
    // Must stop the test on failure, because the checks below read the first line by index.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].Text.find("Save file /data/save.json: "), std::string::npos) << log.Lines()[0].Text;
    EXPECT_NE(log.Lines()[0].Text.find(c.Said), std::string::npos) << log.Lines()[0].Text;
    // Mended once, the record is sound.
    LogCapture again;
    EXPECT_EQ(save.Mend(*Tables(), "/data/save.json"), 0);
  }
  // The maps keep their keys in order 1 to 16 after dropping others.
  SaveData save = Sound();
  save.HoleDataDic.Set(40, 0);
  save.HoleDataDic.Set(-2, 0);
  save.Mend(*Tables(), "save.json");
  // Counts along with the map: the first key must be 1, the next 2 and so on. A leftover -2 or 40,
  // or a missing hole, breaks the match or leaves the counter at something other than 17.
  int expected = 1;
  for (const auto& [hole, state] : save.HoleDataDic) EXPECT_EQ(hole, expected++);
  EXPECT_EQ(expected, 17);
}

// The order of the lines decides which ten are listed in full: gold, counts below 0, counts
// beyond the most, scene and times, best level, best merge, then the maps.
TEST_F(SaveMendTest, ManyValuesOutsideTheirMeaningAreSaidInOneOrderTheFirstTenInFull) {
  // The values are broken in nearly the reverse of the expected order, so the order of the lines
  // cannot come from the order of assignment. BuyCount is broken upwards between two negative
  // counts, which shows that counts below 0 are all said before one that is too high.
  SaveData save = Sound();
  save.AdClockInDic.Set(2, 0);
  save.CommonClockInDic.Set(8, 2);
  save.HoleDataDic.Set(17, 1);
  save.MaxFusionID = 42;
  save.MaxDiffLevel = 999;
  save.AdDrawTime = -1;
  save.CommonClockInTime = -1;
  save.NowScenesID = 9;
  save.DrawCount = -2;
  save.BuyCount = kIntMax;
  save.FusionCount = -1;
  save.Money = -5;
  LogCapture log;
  // Every value is mended and counted, including those whose lines are not listed. Twelve changes
  // give ten full lines and one closing line for the other 2, so 11 in all.
  EXPECT_EQ(save.Mend(*Tables(), "save.json"), 12);
  const char* said[] = {"Money -5 is below 0",
                        "FusionCount -1 is below 0",
                        "DrawCount -2 is below 0",
                        "BuyCount 2147483647 is not 0 to 200000000",
                        "NowScenesID 9 is not 1 to 2",
                        "CommonClockInTime -1 is not 0 to",
                        "AdDrawTime -1 is not 0 to",
                        "MaxDiffLevel 999 is not 1 to 21",
                        "MaxFusionID 42 is not in Config/EquipConfig",
                        "HoleDataDic key 17 is not a hole",
                        "2 more lines like these not listed (2 other values set within range)"};
  ASSERT_EQ(log.Lines().size(), std::size(said));
  for (size_t i = 0; i < std::size(said); ++i)
    EXPECT_NE(log.Lines()[i].Text.find(said[i]), std::string::npos) << i << ": " << log.Lines()[i].Text;
  // These two are the changes summed up in the closing line; they are checked here because no line
  // of their own shows that they were made.
  EXPECT_FALSE(save.CommonClockInDic.Contains(8));
  EXPECT_EQ(save.AdClockInDic.At(2), 1);
}

// Fills every storage hole that Sound() leaves free (locked ones included, as unlocked).
void FillStorage(SaveData& s) {
  // Holes 1 and 3 are missing because Sound() already uses them. Put marks each hole as occupied
  // and so overwrites a locked state; afterwards only mounts can be free.
  for (int hole : {2, 4, 5, 6, 7, 8, 9, 10}) Put(s, 1101, hole);
}

TEST_F(SaveMendTest, AnItemThatCannotStandMovesToAFreeHoleOrIsKeptInTheSaveNeverDropped) {
  struct Case {
    const char* Name;
    std::function<std::shared_ptr<EquipData>(SaveData&)> Break;  // returns the item that cannot stand
    int Lands;                                                  // its hole afterwards, 0 = kept out of play
    // Moving an item counts as one change, and clearing a mark on a hole that holds nothing counts
    // as another. Keeping an item out of play counts as none, although it gets a line.
    int Changes;
    std::vector<std::string> Said;  // every line, in order
  };
  // Storage is tried before the mounts, lowest hole first. Sound() fills hole 1, so the usual
  // landing place is hole 2; with storage full it is mount 11, the first free one.
  const Case cases[] = {
      {"hole 17 (crashed every start)", [](SaveData& s) { return Put(s, 1105, 17); }, 2, 1,
       {"item of equipment 1105 \"W1105\" in hole 17: hole 17 is not a hole (1 to 16); moved to storage hole 2"}},
      {"hole 0", [](SaveData& s) { return Put(s, 1105, 0); }, 2, 1, {"hole 0 is not a hole"}},
      {"hole -5", [](SaveData& s) { return Put(s, 1105, -5); }, 2, 1, {"hole -5 is not a hole"}},
      {"a hole already taken", [](SaveData& s) { return Put(s, 1105, 12); }, 2, 1,
       {"in hole 12: hole 12 already holds an item; moved to storage hole 2"}},
      {"a hole marked empty", [](SaveData& s) { return Put(s, 1105, 13, false); }, 2, 1,
       {"in hole 13: hole 13 is marked empty; moved to storage hole 2"}},
      {"a hole marked locked", [](SaveData& s) { return Put(s, 1105, 7, false); }, 2, 1, {"hole 7 is marked locked"}},
      {"an unknown id on a mount",
       [](SaveData& s) {
         // Takes away the known weapon so that the unknown id is the only item on mount 16. Put
         // marks the mount as occupied, and once the item may not be worn that mark is stale,
         // hence two changes: the mark cleared and the item moved.
         s.EquipDataList.erase(s.EquipDataList.begin() + 3);  // 1114 leaves mount 16
         return Put(s, 9999, 16);
       },
       2, 2,
       {"hole 16 is marked occupied but holds no item; marked empty",
        "item of equipment 9999 \"W9999\" in hole 16: equipment 9999 is not in Config/EquipConfig and cannot be worn; "
        "moved to storage hole 2"}},
      {"worn on a gift mount while the bag tutorial is pending: stays worn",
       [](SaveData& s) {
         s.IsHaveBagGuide = true;
         return s.EquipDataList[2];  // 1102 on mount 12
       },
       12, 0, {}},
      {"no storage hole free: the first free mount",
       [](SaveData& s) {
         FillStorage(s);
         return Put(s, 1105, 17);
       },
       11, 1, {"in hole 17: hole 17 is not a hole (1 to 16); moved to mount 11"}},
      {"no storage hole free and unknown: cannot be worn, kept in the save",
       [](SaveData& s) {
         // Mounts 11, 13, 14 and 15 are still free here, but an id that is not in the table cannot
         // be worn, so for this item they do not count as free.
         FillStorage(s);
         return Put(s, 9999, 13, false);
       },
       0, 0,
       {"item of equipment 9999 \"W9999\" in hole 13: hole 13 is marked empty; no hole is free, so it stays in the "
        "save as it is, out of play until a start finds a free hole for it"}},
      {"no hole free at all: kept in the save",
       [](SaveData& s) {
         FillStorage(s);
         // With mounts 12 and 16 worn from the start, these four fill the last holes, and even a
         // known weapon finds no place.
         for (int hole : {11, 13, 14, 15}) Put(s, 1101, hole);
         return Put(s, 1105, 17);
       },
       0, 0, {"in hole 17: hole 17 is not a hole (1 to 16); no hole is free, so it stays in the save as it is"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SaveData save = Sound();
    auto item = c.Break(save);
    // Both values are read before Mend, which takes items out of the list and changes HoleID in
    // the shared object; read afterwards they would prove nothing.
    const size_t owned = save.EquipDataList.size();
    const int holeBefore = item->HoleID;
    LogCapture log;
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), c.Changes);
    ASSERT_EQ(log.Lines().size(), c.Said.size());
    for (size_t i = 0; i < c.Said.size(); ++i)
      EXPECT_NE(log.Lines()[i].Text.find(c.Said[i]), std::string::npos) << log.Lines()[i].Text;
    // Compares pointers and not ids, so another item with the same equipment id cannot pass for
    // this one.
    const bool inPlay = std::find(save.EquipDataList.begin(), save.EquipDataList.end(), item) != save.EquipDataList.end();
    EXPECT_EQ(inPlay, c.Lands != 0);
    // In play plus kept out must equal what was owned before, whichever way the case ends.
    EXPECT_EQ(save.EquipDataList.size() + save.KeptOutEquipList.size(), owned) << "no item is dropped";
    if (c.Lands) {
      EXPECT_EQ(item->HoleID, c.Lands);
      EXPECT_TRUE(save.KeptOutEquipList.empty());
    } else {
      ASSERT_EQ(save.KeptOutEquipList.size(), 1u);
      EXPECT_EQ(save.KeptOutEquipList[0], item);
      EXPECT_EQ(item->HoleID, holeBefore) << "kept as it was";
      // Written back, last in the list, for a later start.
      SaveData read;
      std::string error;
      ASSERT_TRUE(SaveData::FromJson(save.ToJson(), read, error)) << error;
      ASSERT_EQ(read.EquipDataList.size(), owned);
      EXPECT_EQ(read.EquipDataList.back()->config->ID, item->config->ID);
      EXPECT_EQ(read.EquipDataList.back()->HoleID, holeBefore);
    }
    // Every item in play stands alone in a hole marked occupied, and nothing else is marked so.
    std::vector<int> owners(17, 0);
    for (const auto& inHole : save.EquipDataList) {
      ASSERT_GE(inHole->HoleID, 1);
      ASSERT_LE(inHole->HoleID, 16);
      EXPECT_EQ(++owners[inHole->HoleID], 1) << "hole " << inHole->HoleID;
    }
    // Checked in both directions: an occupied mark needs an item, and an item needs the mark.
    // Empty and locked holes must both have no owner.
    for (const auto& [hole, state] : save.HoleDataDic) EXPECT_EQ(state == 1, owners[hole] == 1) << "hole " << hole;
    LogCapture again;
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0) << "mended once, the record is sound";
  }
}

TEST_F(SaveMendTest, AnItemKeptOutIsPlacedByTheFirstStartThatFindsAHoleFree) {
  SaveData save = Sound();
  FillStorage(save);
  for (int hole : {11, 13, 14, 15}) Put(save, 1101, hole);
  // The kept item goes into the file with hole 3 still written on it, so the next start gives the
  // same reason before it moves the item.
  auto out = Put(save, 1105, 3);  // hole 3 already holds 1103
  {
    LogCapture log;
    save.Mend(*Tables(), "save.json");
  }
  ASSERT_EQ(save.KeptOutEquipList.size(), 1u);
  // The player empties a hole; the save written then holds the kept item as it was.
  save.EquipDataList.erase(std::find_if(save.EquipDataList.begin(), save.EquipDataList.end(),
                                        [](const auto& e) { return e->HoleID == 9; }));
  // The mark has to be cleared together with the item. Left at 1, it would be a second thing to
  // mend, and the start below would return 2 changes instead of 1.
  save.HoleDataDic.Set(9, 0);
  SaveData next;
  std::string error;
  ASSERT_TRUE(SaveData::FromJson(save.ToJson(), next, error)) << error;
  LogCapture log;
  EXPECT_EQ(next.Mend(*Tables(), "save.json"), 1);
  EXPECT_EQ(log.Count("in hole 3: hole 3 already holds an item; moved to storage hole 9"), 1);
  EXPECT_TRUE(next.KeptOutEquipList.empty());
  EXPECT_EQ(next.EquipDataList.back()->config->ID, 1105);
  EXPECT_EQ(next.EquipDataList.back()->HoleID, 9);
}

TEST_F(SaveMendTest, ASaveOfAHundredThousandItemsIsSaidInAFewLinesAndKeepsEveryItem) {
  SaveData save = Sound();
  const size_t sound = save.EquipDataList.size();
  for (int i = 0; i < 100000; ++i) Put(save, 1105, 17);
  LogCapture log;
  // Free: storage 2, 4 and 5 (unlocked), mounts 11, 13, 14 and 15.
  EXPECT_EQ(save.Mend(*Tables(), "save.json"), 7);
  ASSERT_EQ(log.Lines().size(), 11u);
  // The seventh line is the last move, so this also shows that the mounts are filled in rising
  // order, 11, 13, 14, 15.
  EXPECT_NE(log.Lines()[6].Text.find("moved to mount 15"), std::string::npos) << log.Lines()[6].Text;
  EXPECT_NE(log.Lines()[7].Text.find("no hole is free"), std::string::npos) << log.Lines()[7].Text;
  EXPECT_NE(log.Lines()[10].Text.find(
                "Save file save.json: 99990 more lines like these not listed (99990 items kept in the save out of play)"),
            std::string::npos)
      << log.Lines()[10].Text;
  EXPECT_EQ(save.EquipDataList.size(), sound + 7);
  EXPECT_EQ(save.KeptOutEquipList.size(), 99993u);
  // State 0 means empty, so this says that no usable hole was left over while items were kept out.
  // Holes that are still locked pass too.
  for (int hole = 1; hole <= 16; ++hole) EXPECT_NE(save.HoleDataDic.At(hole), 0) << "hole " << hole << " is filled";
}

TEST_F(SaveMendTest, AnUnknownIdInStorageStaysWithALineAndWithoutTablesNoIdIsJudged) {
  SaveData save = Sound();
  // In storage an unknown id is reported but left alone, since nothing there is worn: one line, no
  // change. The same id on a mount would be moved.
  Put(save, 9999, 2);
  const std::string before = save.ToJson();
  LogCapture log;
  EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0);
  EXPECT_EQ(save.ToJson(), before);
  EXPECT_EQ(log.Count("equipment 9999 is not in Config/EquipConfig"), 1);

  // With the equipment table missing (reported on its own) every id would look unknown.
  GameModel noTables;
  SaveData worn = Sound();
  // On a mount on purpose: with tables loaded this item would be moved off it. With an empty
  // equipment table Mend must not judge ids, or every worn weapon would be taken down.
  Put(worn, 9999, 14);
  const std::string wornBefore = worn.ToJson();
  EXPECT_EQ(worn.Mend(noTables, "save.json"), 0);
  EXPECT_EQ(worn.ToJson(), wornBefore);
}

// The whole road through the game: the file as it was is kept before the first save, a
// mended save loads cleanly the next time, and a sound save never leaves a copy.
class MendedSaveStartTest : public WorldTest {
 protected:
  std::vector<std::string> Asides() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(DataDir)) {
      std::string name = e.path().filename().string();
      // A prefix test. The dot at the end of the prefix leaves out the save file itself, so only
      // the copies put aside beside it are listed.
      if (name.rfind("VRAK_1002_Save0.8.json.", 0) == 0) names.push_back(name);
    }
    return names;
  }
  // A fresh process with an empty data folder of its own.
  void Restart() {
    // Runs the fixture's own pair by hand, in this order. The test framework has already called
    // SetUp before the test and calls TearDown after it, so the calls stay balanced however many
    // cases restart.
    WorldTest::TearDown();
    WorldTest::SetUp();
  }
};

TEST_F(MendedSaveStartTest, AnItemOnHole17StartsTheGameInAStorageHoleAndTheOriginalIsKeptAtTheFirstSave) {
  SaveData crashing;
  // With the bag tutorial marked as done, no gift weapons are added at the start, so the item
  // count below stays at 2.
  crashing.IsHaveBagGuide = false;
  Put(crashing, 1101, 12);
  Put(crashing, 1102, 17);
  const std::string text = crashing.ToJson();
  WriteFile(SavePath(), text);

  // Opened before BuildWorld because the save is loaded and mended there, before the first frame
  // runs.
  LogCapture log;
  BuildWorld();
  Host.Run(3);  // analytics off: the first frame starts the game, and a few are played
  ASSERT_TRUE(Manager->IsGameStarted());
  ASSERT_EQ(Model->EquipDataList.size(), 2u);
  EXPECT_EQ(Model->EquipDataList[1]->HoleID, 1);
  EXPECT_EQ(Model->HoleDataDic.At(1), 1);
  EXPECT_EQ(Mount(12)->ChildCount(), 1u) << "the sound item is still worn";
  EXPECT_EQ(log.Count("hole 17 is not a hole (1 to 16); moved to storage hole 1"), 1);
  EXPECT_EQ(ReadFile(SavePath()), text) << "nothing is written before the first save";
  EXPECT_TRUE(Asides().empty());

  Manager->SaveGame();
  // The copy appears only with the first save, at the moment the original would be overwritten.
  // Its content must equal the text written above, and the second save must not add another copy.
  ASSERT_EQ(Asides().size(), 1u);
  EXPECT_EQ(Asides()[0].rfind("VRAK_1002_Save0.8.json.original-", 0), 0u) << Asides()[0];
  EXPECT_EQ(ReadFile(DataPath(Asides()[0])), text) << "kept byte for byte";
  EXPECT_TRUE(log.Contains("the original is kept as " + DataPath(Asides()[0])));
  Manager->SaveGame();
  EXPECT_EQ(Asides().size(), 1u) << "kept once";

  const std::string mended = ReadFile(SavePath());
  SaveData read;
  std::string error;
  ASSERT_TRUE(SaveData::FromJson(mended, read, error)) << error;
  EXPECT_EQ(read.EquipDataList[1]->HoleID, 1);
}

// Hostile saves taken up by a start: what the player keeps in play, on the robot and in
// the next save.
TEST_F(MendedSaveStartTest, AHostileSaveStartsWithEveryItemKeptAndTheGiftOnlyOnFreeMounts) {
  struct Case {
    const char* Name;
    std::function<std::string()> Save;
    // InPlay and Saved differ only when an item is kept out: in the last case 16 items stand in
    // holes, and the next save holds 17.
    size_t InPlay;                       // owned items in holes after the start
    std::vector<std::pair<int, int>> Worn;  // mount -> equipment id it wears
    size_t Saved;                        // items in the next save
    const char* Said;                    // a line of the start, or ""
  };
  const auto fullStorage = [](SaveData& s) {
    // Ids 1102 to 1111, none of them the gift's 1101, so a gift weapon cannot be mistaken for an
    // owned one.
    for (int hole = 1; hole <= 10; ++hole) Put(s, 1101 + hole, hole);
  };
  const Case cases[] = {
      {"the fuzzer's save: bag tutorial flag misspelt (read as pending), three weapons worn on the gift mounts",
       [this] { return ReadFile(std::string(RA_SOURCE_DIR) + "/fuzz/seeds/fuzz_save_game/misspelt-bag-guide-three-worn.json"); },
       4, {{12, 1102}, {14, 1105}, {16, 1108}}, 4, ""},
      {"bag tutorial pending, storage full, three worn: they stay worn",
       [&] {
         SaveData s;
         fullStorage(s);
         // Gives a different id to each gift mount: 12 gets 1106, 14 gets 1107 and 16 gets 1108.
         // If the gift replaced a worn weapon, the id would show it.
         for (int hole : {12, 14, 16}) Put(s, 1100 + hole / 2, hole);
         return s.ToJson();
       },
       13, {{12, 1106}, {14, 1107}, {16, 1108}}, 13, ""},
      {"bag tutorial pending, two other mounts worn: the gift fills its three",
       [] {
         SaveData s;
         Put(s, 1103, 11);
         Put(s, 1104, 13);
         return s.ToJson();
       },
       5, {{11, 1103}, {12, 1101}, {13, 1104}, {14, 1101}, {16, 1101}}, 5, ""},
      {"every hole full and one more in hole 17: kept in the save",
       [&] {
         SaveData s;
         s.IsHaveBagGuide = false;
         fullStorage(s);
         for (int hole = 11; hole <= 16; ++hole) Put(s, 1101, hole);
         Put(s, 1114, 17);
         return s.ToJson();
       },
       16, {{11, 1101}, {16, 1101}}, 17, "no hole is free, so it stays in the save as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Has to come before the save is written, because the restart brings a new, empty data folder.
    Restart();
    WriteFile(SavePath(), c.Save());
    LogCapture log;
    BuildWorld();
    Host.Run(3);
    ASSERT_TRUE(Manager->IsGameStarted());
    EXPECT_EQ(Model->EquipDataList.size(), c.InPlay);
    for (const auto& [mount, id] : c.Worn) {
      // Exactly one child: 0 would mean the weapon is not shown, and 2 that something was hung on
      // top of it.
      EXPECT_EQ(Mount(mount)->ChildCount(), 1u) << "mount " << mount;
      const auto worn = std::find_if(Model->EquipDataList.begin(), Model->EquipDataList.end(),
                                     [&](const auto& e) { return e->HoleID == mount; });
      ASSERT_NE(worn, Model->EquipDataList.end()) << "mount " << mount;
      EXPECT_EQ((*worn)->config->ID, id) << "mount " << mount;
    }
    if (*c.Said) {
      EXPECT_EQ(log.Count(c.Said), 1);
    }
    Manager->SaveGame();
    SaveData next;
    std::string error;
    ASSERT_TRUE(SaveData::FromJson(ReadFile(SavePath()), next, error)) << error;
    EXPECT_EQ(next.EquipDataList.size(), c.Saved) << "no item is lost";
  }
}

TEST_F(MendedSaveStartTest, GoldWrappedPastTheMaximumStartsAtTheMaximumNotAtZero) {
  SaveData wrapped;
  wrapped.IsHaveBagGuide = false;
  wrapped.Money = std::numeric_limits<int>::min() + 3000;  // 2,147,483,647 banked with a run of 3,001
  WriteFile(SavePath(), wrapped.ToJson());
  LogCapture log;
  BuildWorld();
  // No frame is run first: the mended gold is already in the model once the world is built.
  EXPECT_EQ(Model->Money, std::numeric_limits<int>::max());
  EXPECT_EQ(log.Count("wrapped past the most gold there is"), 1);
}

TEST_F(MendedSaveStartTest, ASoundSaveStartsAndSavesWithoutALineOrACopy) {
  SaveData sound = Sound();
  sound.IsHaveBagGuide = false;
  WriteFile(SavePath(), sound.ToJson());
  LogCapture log;
  BuildWorld();
  Host.Run(3);
  ASSERT_TRUE(Manager->IsGameStarted());
  EXPECT_FALSE(log.Contains("Save file"));
  Manager->SaveGame();
  EXPECT_TRUE(Asides().empty());
  EXPECT_EQ(Mount(16)->ChildCount(), 1u);
}

TEST_F(MendedSaveStartTest, ASpecialFileAtTheSavePathIsKeptAsideLikeAnUnreadableSave) {
  struct Case {
    const char* Name;
    std::function<void(const std::string&)> Make;
    const char* Said;
  };
  // Each entry puts something other than a plain file at the save path. Opening a FIFO to read
  // blocks until a writer comes, so the start must look at the kind of file before it opens it.
  // The folder has a child, so it is not empty and a plain remove would fail on it. An ASSERT in a
  // lambda leaves only that lambda, not the test.
  const Case cases[] = {
      {"FIFO", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "it is a FIFO, not a file"},
      {"dangling link", [this](const std::string& at) { std::filesystem::create_symlink(DataPath("gone"), at); },
       "it is a link that leads nowhere"},
      {"device link", [](const std::string& at) { std::filesystem::create_symlink("/dev/null", at); }, "it is a device"},
      {"folder", [](const std::string& at) { std::filesystem::create_directories(at + "/inside"); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Restart();
    c.Make(SavePath());
    LogCapture log;
    BuildWorld();
    ASSERT_EQ(Asides().size(), 1u);
    EXPECT_EQ(Asides()[0].rfind("VRAK_1002_Save0.8.json.unreadable-", 0), 0u);
    EXPECT_EQ(log.Count(c.Said), 1);
    // No SaveGame call comes before this, so the start itself writes the new save once the special
    // file is out of the way.
    EXPECT_EQ(ReadFile(SavePath()), SaveData().ToJson()) << "a new game in a plain file";
    EXPECT_EQ(Model->Money, 100);
    // Writing through the dangling link would have created its target, so this shows that the link
    // itself was moved aside.
    EXPECT_FALSE(std::filesystem::exists(DataPath("gone")));
  }
}

}  // namespace
}  // namespace gametest
