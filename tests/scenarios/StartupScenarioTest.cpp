/*
 * Boots the real main scene headlessly and checks how start-up copes with different ad
 * configurations, analytics outcomes and save files. A scenario puts its inputs in place first,
 * then calls Boot, then advances Host by frames or seconds, and last reads the game's singletons,
 * the captured log and the recorded events. The order matters because Boot already creates the
 * save file, before a frame has run. Log lines act as counters: one start line per boot, and one
 * fallback line when analytics was wanted but could not be had.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/Log.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/WebRequest.h"
#include "game/GameManager.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/SaveData/SaveData.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"
#include "game/View/UIView/MainGameView.h"
#include "game/Controller/MainGameController.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

constexpr const char* kStarted = "StartGame: the first run begins";
// Only the fixed front of the line: the reason comes after it, so one count covers every cause.
constexpr const char* kFallback = "Starting without analytics: ";

// Start-up of the real main scene, run headless from an empty data folder.
class StartupScenario : public GameTest {
 protected:
  // Call before Boot. With empty text the folder exists but no file is written, and a file from an
  // earlier call is not deleted. A scenario that skips this helper runs on the assets the fixture
  // set up.
  void UseAdConfig(const std::string& text) {
    const std::string folder = DataPath("streaming");
    std::filesystem::create_directories(folder);
    if (!text.empty()) WriteFile(folder + "/admob-adunits.json", text);
    Application::SetStreamingAssetsPath(folder);
  }
  void Boot() { content::BuildMainScene(); }
  GameModel* Model() const { return GameModel::Instance(); }
  game::GameManager* Manager() const { return game::GameManager::Instance.Get(); }
  // Manager() is null between ResetGameStatics and the next Boot, so it is tested before use.
  bool Started() const { return Manager() && Manager()->IsGameStarted(); }
  // Valid only after Boot: the tip manager's instance is dereferenced without a check.
  game::LoadTip* Cover() const { return game::TipManager::Instance->LoadTip.Get(); }
  // Counts from the last Log.Clear(), so a test that boots twice must clear in between.
  int Fallbacks() const { return Log.Count(kFallback); }

  LogCapture Log;
};

TEST_F(StartupScenario, FromAnEmptyFolderWithAnalyticsOn) {
  Boot();
  EXPECT_EQ(ReadFile(SavePath()), game::SaveData().ToJson()) << "created on creation, before the first frame";
  EXPECT_FALSE(Started());
  // At the fixture's 1/60 s a frame this is 2 s of game time, enough to show that the start is not
  // repeated.
  Host.Run(120);
  EXPECT_EQ(Log.Count(kStarted), 1);
  EXPECT_EQ(Fallbacks(), 0);
  EXPECT_TRUE(Log.Contains("Firebase initialized successfully."));
  EXPECT_TRUE(Log.Contains("AdmobAdUnits ISOPEN_FIREBASE: True"));
  EXPECT_TRUE(Model()->IsInitFireBase);
  EXPECT_EQ(Model()->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_EQ(Model()->DiffLevel, 1);
  EXPECT_EQ(Model()->EnergyHP, 100);

  auto events = AnalyticsService::ReadEvents();
  // An ASSERT, because events[0] below would be out of range on an empty list.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "match_started");
  EXPECT_EQ(events[0].ParameterName, "level_name");
  EXPECT_EQ(std::get<std::string>(events[0].Value), "map1");

  // The first-run gift: three blasters on mounts 12, 14 and 16, not saved yet.
  ASSERT_EQ(Model()->EquipDataList.size(), 3u);
  EXPECT_EQ(Model()->EquipDataList[0]->HoleID, 12);
  EXPECT_EQ(Model()->EquipDataList[1]->HoleID, 14);
  EXPECT_EQ(Model()->EquipDataList[2]->HoleID, 16);
  for (const auto& item : Model()->EquipDataList) EXPECT_EQ(item->config->ID, 1101);
  EXPECT_EQ(ReadFile(SavePath()), game::SaveData().ToJson());

  EXPECT_FALSE(Manager()->MainGameView()->m_View->BagWin->ActiveSelf());
  EXPECT_NE(Manager()->MainScenes->NowScenesManager.Get(), nullptr);
  EXPECT_FALSE(Cover()->IsOpen);
  EXPECT_FALSE(Cover()->GetGameObject()->ActiveSelf());
}

TEST_F(StartupScenario, WithAnalyticsOffTheGameStartsOnTheFirstFrameAndSendsNothing) {
  UseAdConfig(R"({"BANNER_UNIT_ID":"b","REWARDED_UNIT_ID":"r","ISOPEN_FIREBASE":false})");
  Boot();
  Host.Step();
  EXPECT_TRUE(Started());
  Host.Run(60);
  EXPECT_EQ(Log.Count(kStarted), 1);
  // Switching analytics off is a choice, not a fault, so no fallback line is expected.
  EXPECT_EQ(Fallbacks(), 0);
  EXPECT_FALSE(Model()->IsInitFireBase);
  EXPECT_TRUE(AnalyticsService::ReadEvents().empty());
  // This id is left out of the configuration above, and its line is logged all the same.
  EXPECT_TRUE(Log.Contains("AdmobAdUnits INTERSTITIAL_UNIT_ID: "));
  EXPECT_TRUE(Log.Contains("AdmobAdUnits ISOPEN_FIREBASE: False"));
  EXPECT_FALSE(Cover()->IsOpen);
}

TEST_F(StartupScenario, EveryFaultStillStartsTheGameOnceWithOneLineSayingWhy) {
  // One fault per row: the rows with a bad configuration keep the dependency check healthy, and
  // the rows with a bad check use a good configuration. Why is a fragment that the log must
  // contain.
  struct Row {
    const char* Name;
    std::string Config;  // empty: no file
    AnalyticsService::CheckBehaviour::Kind Check;
    DependencyStatus Status;
    const char* Why;
  };
  using Kind = AnalyticsService::CheckBehaviour::Kind;
  const std::string on = R"({"ISOPEN_FIREBASE":true})";
  const Row rows[] = {
      {"no ad configuration", "", Kind::Status, DependencyStatus::Available, "there is no ad configuration"},
      {"configuration is not JSON", "{ISOPEN", Kind::Status, DependencyStatus::Available, "unreadable: not valid JSON"},
      {"configuration is not an object", "[true]", Kind::Status, DependencyStatus::Available, "not an object"},
      {"configuration nested 60,000 levels deep",
       "{\"ISOPEN_FIREBASE\":true,\n\"x\":" + std::string(60000, '[') + std::string(60000, ']') + "}", Kind::Status,
       DependencyStatus::Available, "unreadable: not valid JSON: nested deeper than 64 levels at line 2"},
      {"switch of the wrong type", R"({"ISOPEN_FIREBASE":"yes"})", Kind::Status, DependencyStatus::Available,
       "ISOPEN_FIREBASE"},
      {"dependencies missing", on, Kind::Status, DependencyStatus::UnavailableMissing, "UnavailableMissing"},
      {"check ends in an error", on, Kind::Fault, DependencyStatus::Available, "the dependency check failed"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    // The rows share one fixture, so each repeats the set-up by hand. The reset comes first,
    // because it also resets the analytics service and the resources that the next steps fill
    // again.
    ResetGameStatics();
    Application::SetPersistentDataPath(DataDir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    // The previous row's Boot left a save file; without this only the first row would be a first
    // run.
    std::filesystem::remove(SavePath());
    // UseAdConfig does not delete, so an old configuration would otherwise survive into a row that
    // wants none.
    std::filesystem::remove_all(DataPath("streaming"));
    UseAdConfig(r.Config);
    AnalyticsService::CheckBehaviour check;
    check.Outcome = r.Check;
    check.Status = r.Status;
    AnalyticsService::SetCheckBehaviour(check);
    // Without this the second row would count two starts.
    Log.Clear();

    Boot();
    ASSERT_TRUE(Host.RunUntil([&] { return Started(); }, 600));
    // Frames after the start give a second start or a second fallback line the chance to show up.
    Host.Run(60);
    EXPECT_EQ(Log.Count(kStarted), 1);
    ASSERT_EQ(Fallbacks(), 1);
    EXPECT_TRUE(Log.Contains(r.Why));
    EXPECT_FALSE(Model()->IsInitFireBase);
    EXPECT_FALSE(Cover()->IsOpen) << "the cover does not wait for analytics that will not come";
    EXPECT_TRUE(AnalyticsService::ReadEvents().empty());
  }
}

TEST_F(StartupScenario, AMissingConfigurationNamesItsPath) {
  UseAdConfig("");
  Boot();
  Host.Step();
  EXPECT_TRUE(Log.Contains("JSON file not found at: " + DataPath("streaming") + "/admob-adunits.json"));
  EXPECT_TRUE(Started());
}

TEST_F(StartupScenario, AnalyticsThatNeverAnswersIsGivenUpAfterTheTimeLimit) {
  AnalyticsService::CheckBehaviour never;
  never.Outcome = AnalyticsService::CheckBehaviour::Kind::NeverCompletes;
  AnalyticsService::SetCheckBehaviour(never);
  Boot();
  // The two runs straddle the limit: with 10 s, the first stops at 9.5 s and the second at 10.5 s.
  Host.RunSeconds(game::GameManager::kAnalyticsStartLimitSeconds - 0.5);
  EXPECT_FALSE(Started());
  EXPECT_TRUE(Cover()->IsOpen) << "the full cover waits for analytics";
  Host.RunSeconds(1.0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Log.Count(kStarted), 1);
  EXPECT_EQ(Fallbacks(), 1);
  EXPECT_TRUE(Log.Contains("within 10 s"));
  Host.Run(30);
  EXPECT_FALSE(Cover()->IsOpen);
}

TEST_F(StartupScenario, AStreamingFolderBehindAUrlIsReadThroughAWebRequest) {
  // Answers the one expected address; any other gets no response.
  WebRequest::SetResponder([](const std::string& url) -> std::optional<WebRequest::Response> {
    if (url == "jar:file:///data/app/base.apk!/assets/admob-adunits.json")
      return WebRequest::Response{200, R"({"ISOPEN_FIREBASE":false})"};
    return std::nullopt;
  });
  Application::SetStreamingAssetsPath("jar:file:///data/app/base.apk!/assets");
  Boot();
  Host.Step();
  EXPECT_FALSE(Started()) << "a download completes on a later frame";
  Host.Run(3);
  EXPECT_TRUE(Started());
  EXPECT_TRUE(Log.Contains("Loaded JSON: "));

  // A second fresh process within the same test. The reset covers WebRequest too, so the responder
  // above no longer serves this boot.
  ResetGameStatics();
  Application::SetPersistentDataPath(DataDir);
  content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  Application::SetStreamingAssetsPath("https://unreachable.example/assets");
  Log.Clear();
  Boot();
  Host.Run(5);
  EXPECT_TRUE(Started());
  EXPECT_TRUE(Log.Contains("Cannot connect to destination host"));
  // The log was cleared before this boot, so the one fallback belongs to the unreachable address
  // alone.
  EXPECT_EQ(Fallbacks(), 1);
}

TEST_F(StartupScenario, ALaterStartGivesNoGiftOnceTheTutorialIsDone) {
  game::SaveData done;
  done.IsHaveBagGuide = false;
  done.IsHaveMoveGuide = false;
  done.Money = 900;
  // Written before Boot, which would otherwise create a default save.
  WriteFile(SavePath(), done.ToJson());
  Boot();
  Host.Run(120);
  EXPECT_EQ(Log.Count(kStarted), 1);
  // A new save gets three blasters here; with the guide flags cleared there are none.
  EXPECT_TRUE(Model()->EquipDataList.empty());
  EXPECT_EQ(Model()->Money, 900);
}

TEST_F(StartupScenario, NightSceneStartsAtTheFirstNightLevelUnderNightLights) {
  game::SaveData night;
  night.NowScenesID = 2;
  night.IsLockNight = false;
  night.IsHaveBagGuide = false;
  WriteFile(SavePath(), night.ToJson());
  Boot();
  Host.Run(120);
  EXPECT_EQ(Model()->DiffLevel, 11);
  auto events = AnalyticsService::ReadEvents();
  ASSERT_EQ(events.size(), 1u);
  // The event's level name follows DiffLevel: level 1 gave "map1", level 11 gives "map11".
  EXPECT_EQ(std::get<std::string>(events[0].Value), "map11");
  auto* stage = Manager()->MainScenes->NowScenesManager.Get();
  EXPECT_FALSE(stage->DayLight->ActiveSelf());
  EXPECT_TRUE(stage->NightLight->ActiveSelf());
  EXPECT_TRUE(Manager()->MainScenes->Player()->NightLight->ActiveSelf());
}

}  // namespace
}  // namespace gametest
