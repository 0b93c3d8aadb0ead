/*
 * Checks the save file on disk over the life of a world: written at the first start, read at the
 * next, set aside when its text makes no sense, and left alone when it cannot be moved, read or
 * written. A test prepares the data folder, calls BuildWorld, which loads or creates the save, and
 * then compares file bytes, model fields and log lines. A restart is played inside one process
 * with ResetGameStatics, after which the data and asset paths are given again before the next
 * BuildWorld. Tests that change file modes put them back before they read the results.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/Core/Log.h"
#include "game/Model/SaveData/SaveData.h"
#include "tests/support/WriteFailure.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::SaveData;

namespace {

class SaveFileTest : public WorldTest {
 protected:
  // Files in the data folder other than the save itself.
  std::vector<std::string> OtherFiles() const {
    std::vector<std::string> names;
    // The order of a directory walk is unspecified, so callers rely on the number of names or on
    // there being just one.
    for (const auto& e : std::filesystem::directory_iterator(DataDir)) {
      if (!e.is_regular_file()) continue;
      std::string name = e.path().filename().string();
      if (name != "VRAK_1002_Save0.8.json") names.push_back(name);
    }
    return names;
  }
  void ExpectNewGameModel() const {
    EXPECT_EQ(Model->Money, 100);
    EXPECT_EQ(Model->FusionCount, 30);
    EXPECT_EQ(Model->MaxFusionID, 1101);
    EXPECT_EQ(Model->NowScenesID, 1);
    EXPECT_EQ(Model->MaxDiffLevel, 1);
    EXPECT_TRUE(Model->IsHaveBagGuide);
    EXPECT_TRUE(Model->IsHaveMoveGuide);
    EXPECT_TRUE(Model->IsLockNight);
    EXPECT_TRUE(Model->EquipDataList.empty());
    // A failed ASSERT leaves this function only; the calling test goes on with its next line.
    ASSERT_EQ(Model->HoleDataDic.size(), 16u);
    for (int hole = 1; hole <= 16; ++hole) EXPECT_EQ(Model->HoleDataDic.At(hole), hole >= 5 && hole <= 10 ? 2 : 0);
    EXPECT_EQ(Model->CommonClockInDic.size(), 7u);
    EXPECT_EQ(Model->AdClockInDic.size(), 7u);
  }
};

TEST_F(SaveFileTest, FirstStartWritesTheNewGameRecordAndUsesIt) {
  BuildWorld();
  EXPECT_EQ(ReadFile(SavePath()), SaveData().ToJson());
  ExpectNewGameModel();
}

TEST_F(SaveFileTest, SaveThenLoadGivesEveryFieldBackWithTheTutorialsDone) {
  BuildWorld();
  // Puts an item made from row 1103 into hole 2. The test later expects hole 2 to read 1, so the
  // hole's state has to be saved along with the item.
  Manager->AddEquip(Manager->GetBagItem(2), 1103);
  Model->Money = 777;
  Model->BuyCount = 3;
  Model->FusionCount = 1;
  Model->NowScenesID = 2;
  Model->IsLockNight = false;
  Model->MaxDiffLevel = 12;
  Model->MaxFusionID = 1104;
  Model->DrawCount = 5;
  Model->CommonClockInTime = 11;
  Model->AdClockInTime = 22;
  Model->CommonDrawTime = 33;
  Model->AdDrawTime = 44;
  Model->CommonClockInDic.Set(1, 3);
  Model->AdClockInDic.Set(2, 2);
  // Set to something other than 0, so that the 0 after the restart shows it was left out of the
  // file.
  Model->NowMoney = 55;
  Manager->SaveGame();

  // Stands in for closing the game and starting it again: the static state goes, and the same data
  // folder is given so that BuildWorld finds the file just saved.
  ResetGameStatics();
  Application::SetPersistentDataPath(DataDir);
  content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  BuildWorld();
  EXPECT_EQ(Model->Money, 777);
  EXPECT_EQ(Model->BuyCount, 3);
  EXPECT_EQ(Model->FusionCount, 1);
  EXPECT_EQ(Model->NowScenesID, 2);
  EXPECT_FALSE(Model->IsLockNight);
  EXPECT_EQ(Model->MaxDiffLevel, 12);
  EXPECT_EQ(Model->MaxFusionID, 1104);
  EXPECT_EQ(Model->DrawCount, 5);
  EXPECT_EQ(Model->CommonClockInTime, 11);
  EXPECT_EQ(Model->AdClockInTime, 22);
  EXPECT_EQ(Model->CommonDrawTime, 33);
  EXPECT_EQ(Model->AdDrawTime, 44);
  EXPECT_EQ(Model->CommonClockInDic.At(1), 3);
  EXPECT_EQ(Model->AdClockInDic.At(2), 2);
  // Both flags are true in a new game and the test does not set them itself; a game resumed from a
  // save comes up with both false.
  EXPECT_FALSE(Model->IsHaveBagGuide);
  EXPECT_FALSE(Model->IsHaveMoveGuide);
  EXPECT_EQ(Model->NowMoney, 0) << "run gold is never saved";
  ASSERT_EQ(Model->EquipDataList.size(), 1u);
  EXPECT_EQ(Model->EquipDataList[0]->HoleID, 2);
  EXPECT_EQ(Model->EquipDataList[0]->config->ID, 1103);
  EXPECT_EQ(Model->HoleDataDic.At(2), 1);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideAndTheGameGoesOnFromANewGame) {
  // The last crashed every start before it could be set aside: 60,000 levels of nesting.
  const std::string texts[] = {"{\"Money\":",
                               "[]",
                               "null",
                               R"({"Money":"a lot"})",
                               R"({"HoleDataDic":null})",
                               R"({"EquipDataList":[{"HoleID":"12"}]})",
                               "{\"Money\":5,\"x\":" + std::string(60000, '[') + std::string(60000, ']') + "}"};
  for (const std::string& text : texts) {
    // Cut to 80 characters because the last text is more than 120,000 long.
    SCOPED_TRACE(text.substr(0, 80));
    ResetGameStatics();
    // Empties the folder for each text, so the one other file found below can only be the copy set
    // aside in this round.
    std::filesystem::remove_all(DataDir);
    std::filesystem::create_directories(DataDir);
    Application::SetPersistentDataPath(DataDir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    WriteFile(SavePath(), text);

    // Has to exist before BuildWorld, since the message is logged while the save is loaded.
    LogCapture log;
    BuildWorld();
    auto others = OtherFiles();
    ASSERT_EQ(others.size(), 1u);
    const std::string aside = DataPath(others[0]);
    EXPECT_EQ(ReadFile(aside), text) << "kept byte for byte";
    // Exactly one error line has to name both paths: none would leave the player without a trace
    // of the old save, and a second would be noise.
    int namingBoth = 0;
    for (const auto& line : log.Lines())
      if (line.Level == LogLevel::Error && line.Text.find(SavePath()) != std::string::npos &&
          line.Text.find(aside) != std::string::npos)
        ++namingBoth;
    EXPECT_EQ(namingBoth, 1);
    ExpectNewGameModel();
    EXPECT_EQ(ReadFile(SavePath()), SaveData().ToJson());
  }
}

TEST_F(SaveFileTest, ASaveThatCannotBeKeptAsideIsNeverOverwritten) {
  WriteFile(SavePath(), "garbage");
  // A folder in the way of the aside name makes keeping the file aside fail.
  Clock::SetFixed(1767225600);
  // The aside name carries the time to the second, so the folder can be put in its place
  // beforehand only because the clock is fixed.
  std::filesystem::create_directories(SavePath() + ".unreadable-20260101-000000/occupied");
  LogCapture log;
  BuildWorld();
  ExpectNewGameModel();
  // The model now holds a new game while the file is still the only copy of the old text, so this
  // save must be skipped rather than carried out.
  Manager->SaveGame();
  EXPECT_EQ(ReadFile(SavePath()), "garbage");
  EXPECT_TRUE(log.Contains("could not be kept as " + SavePath() + ".unreadable-20260101-000000"));
  EXPECT_TRUE(log.Contains("Save skipped: " + SavePath()));
}

// Root reads through file modes: the game is played as nobody while the modes hold.
class AsNobody {
 public:
  // The first check is stored because geteuid() no longer returns 0 after the switch. For a user
  // other than root both constructor and destructor do nothing, as file modes already apply.
  AsNobody() : wasRoot_(geteuid() == 0) {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~AsNobody() {
    if (wasRoot_) {
      // Allowed because seteuid changed the effective id only and the real id is still root;
      // setuid would have given root up for good.
      EXPECT_EQ(seteuid(0), 0);
    }
  }

 private:
  bool wasRoot_;
};

// A save that exists but cannot be read is never taken as absent: the game starts from a
// new game, says so once, and never writes over it.
TEST_F(SaveFileTest, ASaveThatCannotBeReadIsKeptAndNeverOverwritten) {
  struct Case {
    const char* Name;
    bool FolderShut;  // else the file alone refuses
    const char* Said;
  };
  // The two messages differ because a shut folder hides even whether the save exists, while a shut
  // file can be seen but not opened.
  const Case cases[] = {
      {"the data folder refuses access", true, "cannot be read (Permission denied): the save there is kept as it is"},
      {"the save refuses to be read", false, "exists but cannot be read (Permission denied): it is kept as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetGameStatics();
    std::filesystem::remove_all(DataDir);
    std::filesystem::create_directories(DataDir + "/data");
    // The outer folder stays open to everyone, so that nobody can get as far as the inner one and
    // the refusal comes from the mode under test.
    std::filesystem::permissions(DataDir, std::filesystem::perms(0755));
    const std::string folder = DataDir + "/data";
    Application::SetPersistentDataPath(folder);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    SaveData played;
    played.IsHaveBagGuide = false;
    // Differs from the 100 of a new game, so the model shows whether this save was loaded after
    // all.
    played.Money = 4321;
    const std::string text = played.ToJson();
    const std::string save = folder + "/VRAK_1002_Save0.8.json";
    WriteFile(save, text);
    // Taken away only after the save is written, and before the world is built.
    std::filesystem::permissions(c.FolderShut ? folder : save, std::filesystem::perms::none);
    LogCapture log;
    {
      AsNobody nobody;
      BuildWorld();
      Host.Run(3);
      EXPECT_TRUE(Manager->IsGameStarted());
      EXPECT_EQ(Model->Money, 100) << "a new game in memory";
      Manager->SaveGame();
      // The second attempt must be skipped too, but without a second message.
      Manager->SaveGame();
    }
    // Done outside the block, when the former user is back and may change modes. The folder comes
    // first, because the save inside cannot be reached while it is shut.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    std::filesystem::permissions(save, std::filesystem::perms(0644));
    EXPECT_EQ(log.Count(c.Said), 1);
    EXPECT_EQ(log.Count("Save skipped: " + save), 1) << "said once";
    EXPECT_EQ(log.Count("could not be written"), 0);
    EXPECT_EQ(ReadFile(save), text) << "never overwritten";
    // Counts the entries in the folder: 1 is the save alone, with no aside copy and no temporary
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "nothing beside it";
  }
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsSaidOnceFromTheFirstStartOn) {
  // The first start cannot write the new game's file, nor can the saves after it.
  std::filesystem::create_directories(DataDir + "/data");
  const std::string folder = DataDir + "/data";
  Application::SetPersistentDataPath(folder);
  std::filesystem::permissions(DataDir, std::filesystem::perms(0755));
  // 0555 allows listing and entering the folder but not creating files in it, so loading finds no
  // save and writing one fails.
  std::filesystem::permissions(folder, std::filesystem::perms(0555));
  LogCapture log;
  {
    AsNobody nobody;
    BuildWorld();
    Manager->SaveGame();
    Manager->SaveGame();
  }
  std::filesystem::permissions(folder, std::filesystem::perms(0755));
  // Three writes failed, one in BuildWorld and two by SaveGame, but only the first is logged.
  EXPECT_EQ(log.Count("could not be written"), 1);
  // The folder is writable again, so this save succeeds, and the end of the trouble is logged
  // once.
  Manager->SaveGame();
  EXPECT_EQ(log.Count("is written again"), 1);
  SaveData written;
  std::string error;
  EXPECT_TRUE(SaveData::FromJson(ReadFile(folder + "/VRAK_1002_Save0.8.json"), written, error)) << error;
}

TEST_F(SaveFileTest, AFailedSaveLogsThePathAndLeavesTheFileAndTheModel) {
  BuildWorld();
  const std::string before = ReadFile(SavePath());
  Model->Money = 4242;
  LogCapture log;
  {
    // Lasts until the closing brace, so only this save meets the limit and the checks below run
    // without it.
    enginetest::FileGrowthLimit full;
    Manager->SaveGame();
  }
  // The old bytes are still there, so a save must not empty or overwrite the file before the new
  // text is written in full.
  EXPECT_EQ(ReadFile(SavePath()), before);
  EXPECT_EQ(Model->Money, 4242);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].Text.find(SavePath()), std::string::npos);
}

TEST_F(SaveFileTest, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  BuildWorld();
  // Skipping holes 5 to 10 leaves 16 - 6 = 10 items. The row IDs stay within 1101 to 1114: hole 1
  // gets 1102, hole 13 gets 1114 and hole 14 wraps round to 1101.
  for (int hole = 1; hole <= 16; ++hole)
    if (hole < 5 || hole > 10) Manager->AddEquip(Manager->GetBagItem(hole), 1101 + hole % 14);
  Manager->SaveGame();
  SaveData full;
  std::string error;
  ASSERT_TRUE(SaveData::FromJson(ReadFile(SavePath()), full, error)) << error;
  EXPECT_EQ(full.EquipDataList.size(), 10u);
  // The list shrinks with each call, so the last item is looked up afresh and i only counts the
  // passes.
  for (int i = 0; i < 10; ++i) Manager->SubEquip(Manager->GetBagItem(Model->EquipDataList.back()->HoleID), Model->EquipDataList.back());
  // This text is much shorter than the one before. Written over the old file without cutting it,
  // the leftover tail would make the parse below fail.
  Manager->SaveGame();
  SaveData empty;
  ASSERT_TRUE(SaveData::FromJson(ReadFile(SavePath()), empty, error)) << error;
  EXPECT_TRUE(empty.EquipDataList.empty());
  EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(SaveFileTest, EnsureDirectoryExistsCreatesMissingParents) {
  BuildWorld();
  // The last part of the path is a file name, so the folder to check is its parent, three levels
  // that did not exist before.
  Manager->EnsureDirectoryExists(DataPath("a/b/c/save.json"));
  EXPECT_TRUE(std::filesystem::is_directory(DataPath("a/b/c")));
}

}  // namespace
}  // namespace gametest
