/*
 * Checks that a save with bad values is repaired instead of breaking the game, at two levels. The
 * first builds a SaveData in memory, breaks it, calls Mend and compares the record, the returned
 * count and the log lines. The second puts a file or something stranger at the save path, lets the
 * built world load it and looks at the data folder before and after a save. A LogCapture is opened
 * ahead of the call under test, because the expected lines are read back from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "engine/Core/Log.h"
#include "game/Model/SaveData/SaveData.h"
#include "tests/game/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::EquipConfigData;
using game::EquipData;
using game::GameModel;
using game::SaveData;

namespace {

// An owned item of an equipment id in a hole, as the bag makes it; the hole is marked.
std::shared_ptr<EquipData> Put(SaveData& save, int id, int hole, bool mark = true) {
  // The item gets a config of its own built from the id, so a case can own equipment such as 9999
  // that the table does not list. The expected log lines quote its name, as in "W1105".
  auto item = std::make_shared<EquipData>();
  item->config = std::make_shared<EquipConfigData>(EquipConfigData{id, "W" + std::to_string(id), 1, 1, 10, 0, 1.0f,
                                                                   30.0f, 0, 1});
  item->Level = 1;
  item->EquipType = 1;
  item->Hurt = 10;
  item->AttackTime = 1.0f;
  item->ArtID = "1";
  item->HoleID = hole;
  // Items keep the order of the calls, and cases below index into it: after Sound, index 2 is 1102
  // on mount 12 and index 3 is 1114 on mount 16.
  save.EquipDataList.push_back(item);
  // A hole outside 1 to 16 gets no mark. Otherwise an item in hole 17 would also add a bad key,
  // and Mend would report two problems where the case expects one. With mark false the hole keeps
  // its default state, which is how an item comes to sit in hole 7 while it is marked locked.
  if (mark && hole >= 1 && hole <= 16) save.HoleDataDic.Set(hole, 1);
  return item;
}

// A played save that is sound: items in storage and on mounts, some gold and counts, and
// both tutorials done, as every save writes them.
SaveData Sound() {
  SaveData save;
  // With the bag guide pending, mounts 12 and 16 may not hold items, and Mend would move 1102 and
  // 1114.
  save.IsHaveBagGuide = false;
  save.IsHaveMoveGuide = false;
  Put(save, 1101, 1);
  Put(save, 1103, 3);
  Put(save, 1102, 12);
  Put(save, 1114, 16);
  save.HoleDataDic.Set(5, 0);  // unlocked by an ad
  // Zero is the lowest gold that counts as sound, so it must come through unchanged.
  save.Money = 0;
  save.BuyCount = 4;
  save.NowScenesID = 2;
  save.MaxDiffLevel = 21;  // one past the night's last level: a run can end there
  save.MaxFusionID = 1114;
  save.CommonClockInDic.Set(1, 3);
  return save;
}

// Runs Mend directly on records in memory. Tables hands it the shared GameModel, whose tables
// decide which equipment ids are known.
class SaveMendTest : public GameTest {
 protected:
  GameModel* Tables() { return GameModel::Instance(); }
};

TEST_F(SaveMendTest, ASoundSaveIsLeftAsItIsWithoutALine) {
  // Takes a fresh record and a played one, by value so that Mend can work on them. Comparing the
  // JSON catches a changed field even when neither the count nor the log gives it away.
  for (SaveData save : {SaveData(), Sound()}) {
    const std::string before = save.ToJson();
    LogCapture log;
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0);
    EXPECT_EQ(save.ToJson(), before);
    EXPECT_TRUE(log.Lines().empty());
  }
}

// Break spoils one value of a sound record, so exactly one repair and one line are expected.
// Numbers go to the nearer bound: scene 7 becomes 2, scene 0 becomes 1. A key that is not a hole
// or a day is dropped, and an unknown MaxFusionID falls back to 1101.
TEST_F(SaveMendTest, EachValueOutsideItsMeaningIsSetToTheNearestSoundOneWithOneLine) {
  struct Case {
    const char* Name;
    std::function<void(SaveData&)> Break;
    std::function<void(const SaveData&)> Check;
    const char* Said;
  };
  const Case cases[] = {
      {"negative gold", [](SaveData& s) { s.Money = -5; }, [](const SaveData& s) { EXPECT_EQ(s.Money, 0); },
       "Money -5 is below 0; set to 0"},
      {"negative purchases", [](SaveData& s) { s.BuyCount = -1; }, [](const SaveData& s) { EXPECT_EQ(s.BuyCount, 0); },
       "BuyCount -1"},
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
    SaveData save = Sound();
    c.Break(save);
    LogCapture log;
    EXPECT_EQ(save.Mend(*Tables(), "/data/save.json"), 1);
    c.Check(save);
    // Ends the test on a wrong count, because the next lines read entry 0.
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
  int expected = 1;
  // The counter rises with the keys, so a leftover key or a gap fails where it appears. The final
  // 17 proves that 16 keys were walked; a map cut short after hole 5 would pass the loop alone.
  for (const auto& [hole, state] : save.HoleDataDic) EXPECT_EQ(hole, expected++);
  EXPECT_EQ(expected, 17);
}

// Sound fills storage holes 1 and 3, so 2 is the first free one and 4 the next. Lines about hole
// marks come before lines about moved items: once 9999 may not stay on mount 16, the hole is
// marked empty, then the item moves to hole 2. When two items claim a hole, the earlier in the
// list keeps it, so 1102 stays on 12 and 1105 leaves.
TEST_F(SaveMendTest, AnItemThatCannotStandMovesToTheFirstFreeStorageHoleOrIsKeptOut) {
  struct Case {
    const char* Name;
    std::function<std::shared_ptr<EquipData>(SaveData&)> Break;  // returns the item that cannot stand
    int Lands;                                                  // its hole afterwards, 0 = kept out of play
    std::vector<std::string> Said;                              // every line, in order
  };
  const Case cases[] = {
      {"hole 17 (crashed every start)", [](SaveData& s) { return Put(s, 1105, 17); }, 2,
       {"item of equipment 1105 \"W1105\" in hole 17: hole 17 is not a hole (1 to 16); moved to storage hole 2"}},
      {"hole 0", [](SaveData& s) { return Put(s, 1105, 0); }, 2, {"hole 0 is not a hole"}},
      {"hole -5", [](SaveData& s) { return Put(s, 1105, -5); }, 2, {"hole -5 is not a hole"}},
      {"a hole already taken", [](SaveData& s) { return Put(s, 1105, 12); }, 2,
       {"in hole 12: hole 12 already holds an item; moved to storage hole 2"}},
      {"a hole marked empty", [](SaveData& s) { return Put(s, 1105, 13, false); }, 2,
       {"in hole 13: hole 13 is marked empty; moved to storage hole 2"}},
      {"a hole marked locked", [](SaveData& s) { return Put(s, 1105, 7, false); }, 2, {"hole 7 is marked locked"}},
      {"an unknown id on a mount",
       [](SaveData& s) {
         // The mount is vacated first, or 9999 would also clash with 1114 and the case would mix
         // two reasons.
         s.EquipDataList.erase(s.EquipDataList.begin() + 3);  // 1114 leaves mount 16
         return Put(s, 9999, 16);
       },
       2,
       {"hole 16 is marked occupied but holds no item; marked empty",
        "item of equipment 9999 \"W9999\" in hole 16: equipment 9999 is not in Config/EquipConfig and cannot be worn; "
        "moved to storage hole 2"}},
      {"a gift mount while the bag tutorial is pending",
       [](SaveData& s) {
         // This affects both mounts that Sound fills, so 1114 has to move as well. In list order
         // 1102 takes hole 2 and 1114 takes hole 4.
         s.IsHaveBagGuide = true;
         return s.EquipDataList[2];  // 1102 on mount 12
       },
       2,
       {"hole 12 is marked occupied but holds no item; marked empty",
        "hole 16 is marked occupied but holds no item; marked empty",
        "in hole 12: mount 12 takes the first-run gift while the bag tutorial is pending; moved to storage hole 2",
        "in hole 16: mount 16 takes the first-run gift while the bag tutorial is pending; moved to storage hole 4"}},
      {"no storage hole free",
       [](SaveData& s) {
         // With holes 1 and 3 this fills 1 to 10, the whole of storage. Mount 13 is still empty,
         // but a displaced item is not put on a mount, so it leaves the list.
         for (int hole : {2, 4, 5, 6, 7, 8, 9, 10}) Put(s, 1101, hole);
         return Put(s, 1105, 17);
       },
       0, {"in hole 17: hole 17 is not a hole (1 to 16); no storage hole is free, kept out of play"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SaveData save = Sound();
    auto item = c.Break(save);
    LogCapture log;
    // In these cases a line stands for one repair, and a corrected hole mark counts as one too.
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), static_cast<int>(c.Said.size()));
    ASSERT_EQ(log.Lines().size(), c.Said.size());
    for (size_t i = 0; i < c.Said.size(); ++i)
      EXPECT_NE(log.Lines()[i].Text.find(c.Said[i]), std::string::npos) << log.Lines()[i].Text;
    // Compares shared pointers, so a moved item must still be the object that Break returned and
    // not a copy of it.
    const bool kept = std::find(save.EquipDataList.begin(), save.EquipDataList.end(), item) != save.EquipDataList.end();
    EXPECT_EQ(kept, c.Lands != 0);
    if (c.Lands) {
      EXPECT_EQ(item->HoleID, c.Lands);
    }
    // Every owned item stands alone in a hole marked occupied, and nothing else is marked so.
    std::vector<int> owners(17, 0);
    for (const auto& owned : save.EquipDataList) {
      // The range is asserted before HoleID is used as an index into the 17 owner slots.
      ASSERT_GE(owned->HoleID, 1);
      ASSERT_LE(owned->HoleID, 16);
      EXPECT_EQ(++owners[owned->HoleID], 1) << "hole " << owned->HoleID;
    }
    // Works in both directions: an occupied mark without an owner fails, and so does an owner in a
    // hole marked otherwise.
    for (const auto& [hole, state] : save.HoleDataDic) EXPECT_EQ(state == 1, owners[hole] == 1) << "hole " << hole;
    LogCapture again;
    EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0) << "mended once, the record is sound";
  }
}

// An unknown id is a reason to move an item only while it is worn. In storage hole 2 it is
// reported and left alone, so Mend returns 0 although it logs a line: the result counts repairs,
// not lines.
TEST_F(SaveMendTest, AnUnknownIdInStorageStaysWithALineAndWithoutTablesNoIdIsJudged) {
  SaveData save = Sound();
  Put(save, 9999, 2);
  const std::string before = save.ToJson();
  LogCapture log;
  EXPECT_EQ(save.Mend(*Tables(), "save.json"), 0);
  EXPECT_EQ(save.ToJson(), before);
  EXPECT_EQ(log.Count("equipment 9999 is not in Config/EquipConfig"), 1);

  // With the equipment table missing (reported on its own) every id would look unknown.
  GameModel noTables;
  // On a mount 9999 would normally be sent to storage, so hole 14 is a place where skipping the id
  // check makes a difference.
  SaveData worn = Sound();
  Put(worn, 9999, 14);
  const std::string wornBefore = worn.ToJson();
  EXPECT_EQ(worn.Mend(noTables, "save.json"), 0);
  EXPECT_EQ(worn.ToJson(), wornBefore);
}

// The whole road through the game: the file as it was is kept before the first save, a
// mended save loads cleanly the next time, and a sound save never leaves a copy.
class MendedSaveStartTest : public WorldTest {
 protected:
  // Lists the copies set aside beside the save. The prefix ends in a dot, so the save file itself
  // does not match, while names that go on with original- or unreadable- do.
  std::vector<std::string> Asides() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(DataDir)) {
      std::string name = e.path().filename().string();
      // Searching backwards from position 0 can match only at the start of the name.
      if (name.rfind("VRAK_1002_Save0.8.json.", 0) == 0) names.push_back(name);
    }
    return names;
  }
  // A fresh process with an empty data folder of its own.
  void Restart() {
    // Replaces the world the test framework has already set up. Its own TearDown then pairs with
    // this last SetUp.
    WorldTest::TearDown();
    WorldTest::SetUp();
  }
};

TEST_F(MendedSaveStartTest, AnItemOnHole17StartsTheGameInAStorageHoleAndTheOriginalIsKeptAtTheFirstSave) {
  SaveData crashing;
  // A pending bag tutorial would make mount 12 unsound too and move the item that has to stay worn
  // here.
  crashing.IsHaveBagGuide = false;
  Put(crashing, 1101, 12);
  Put(crashing, 1102, 17);
  const std::string text = crashing.ToJson();
  // The file must be there before BuildWorld, which loads it. Only hole 12 is rightly filled, so
  // storage hole 1 is free for the item from hole 17.
  WriteFile(SavePath(), text);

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

  // Until now the repair existed only in memory. This save overwrites the path, so the old text
  // has to be set aside before the new one is written.
  Manager->SaveGame();
  ASSERT_EQ(Asides().size(), 1u);
  EXPECT_EQ(Asides()[0].rfind("VRAK_1002_Save0.8.json.original-", 0), 0u) << Asides()[0];
  EXPECT_EQ(ReadFile(DataPath(Asides()[0])), text) << "kept byte for byte";
  EXPECT_TRUE(log.Contains("the original is kept as " + DataPath(Asides()[0])));
  Manager->SaveGame();
  EXPECT_EQ(Asides().size(), 1u) << "kept once";

  // Parses the file itself, because the repaired hole must be on disk and not only in the model.
  const std::string mended = ReadFile(SavePath());
  SaveData read;
  std::string error;
  ASSERT_TRUE(SaveData::FromJson(mended, read, error)) << error;
  EXPECT_EQ(read.EquipDataList[1]->HoleID, 1);
}

TEST_F(MendedSaveStartTest, ASoundSaveStartsAndSavesWithoutALineOrACopy) {
  SaveData sound = Sound();
  sound.IsHaveBagGuide = false;
  WriteFile(SavePath(), sound.ToJson());
  LogCapture log;
  BuildWorld();
  Host.Run(3);
  ASSERT_TRUE(Manager->IsGameStarted());
  // Repair warnings start with these words, so the search would catch one whatever its reason.
  EXPECT_FALSE(log.Contains("Save file"));
  Manager->SaveGame();
  EXPECT_TRUE(Asides().empty());
  EXPECT_EQ(Mount(16)->ChildCount(), 1u);
}

// None of these is a readable save, and a plain open of a FIFO for reading would block until a
// writer came. The entry is set aside and a new game is written at once, whereas a mended save
// waits for the first SaveGame.
TEST_F(MendedSaveStartTest, ASpecialFileAtTheSavePathIsKeptAsideLikeAnUnreadableSave) {
  struct Case {
    const char* Name;
    std::function<void(const std::string&)> Make;
    const char* Said;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "it is a FIFO, not a file"},
      {"dangling link", [this](const std::string& at) { std::filesystem::create_symlink(DataPath("gone"), at); },
       "it is a link that leads nowhere"},
      {"device link", [](const std::string& at) { std::filesystem::create_symlink("/dev/null", at); }, "it is a device"},
      {"folder", [](const std::string& at) { std::filesystem::create_directories(at + "/inside"); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Comes before Make, since SavePath lies in the data folder that this call renews.
    Restart();
    c.Make(SavePath());
    LogCapture log;
    BuildWorld();
    ASSERT_EQ(Asides().size(), 1u);
    EXPECT_EQ(Asides()[0].rfind("VRAK_1002_Save0.8.json.unreadable-", 0), 0u);
    EXPECT_EQ(log.Count(c.Said), 1);
    EXPECT_EQ(ReadFile(SavePath()), SaveData().ToJson()) << "a new game in a plain file";
    EXPECT_EQ(Model->Money, 100);
    // Writing through the dangling link would have created its target, so the link itself must
    // have been moved and not followed.
    EXPECT_FALSE(std::filesystem::exists(DataPath("gone")));
  }
}

}  // namespace
}  // namespace gametest
