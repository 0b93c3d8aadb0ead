/*
 * Checks the game manager's main paths: switching screens, going back to the bag, loading stages,
 * starting a run, sending analytics and wiring buttons. The tests build a world through the
 * WorldTest fixture, with or without a stage, call the manager or press a button, then read the
 * effect from the model, the active flags of the views and the stage and robot objects. Most set
 * the state to the opposite of what they expect first, so that a call that does nothing can't
 * pass. A world has to be built before the helpers here are used, since they go through Manager
 * and Model.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/UI/Button.h"
#include "game/Controller/GameOverController.h"
#include "game/Controller/LevelChooseController.h"
#include "game/Controller/MainGameController.h"
#include "game/Controller/SetUpController.h"
#include "game/Controller/StartController.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/View/Bag/BagScene.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/LevelChooseView.h"
#include "game/View/UIView/MainGameView.h"
#include "game/View/UIView/SetUpView.h"
#include "game/View/UIView/StartView.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class GameFlowTest : public WorldTest {
 protected:
  // Reads the view object's own active flag, so an inactive parent doesn't count as hidden.
  bool Shown(engine::Component* controllerView) const { return controllerView->GetGameObject()->ActiveSelf(); }
  bool StartShown() const { return Shown(Manager->StartView()->m_View.Get()); }
  bool MainShown() const { return Shown(Manager->MainGameView()->m_View.Get()); }
  bool ChooserShown() const { return Shown(Manager->LevelChooseView()->m_View.Get()); }
  bool SetUpShown() const { return Shown(Manager->SetUpView()->m_View.Get()); }
  bool ResultShown() const { return Shown(Manager->GameOverView()->m_View.Get()); }
  // Update events fired by the action.
  int UpdatesAfter(const std::function<void()>& act) {
    // The listener is added once per test; a second one would count an update twice. It needs
    // Model, so call this after the world is built.
    if (!counting) {
      counting = true;
      Model->AddUpdateEvent([this](game::Model<>&) { ++updates; });
    }
    // The counter runs on through the test, so the result is the difference made by `act` alone.
    const int before = updates;
    act();
    return updates - before;
  }
  bool counting = false;
  int updates = 0;
};

TEST_F(GameFlowTest, CreationFindsTheFiveScreensAndSetsTheEngineUp) {
  BuildWorld();
  EXPECT_EQ(Application::TargetFrameRate(), 300);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
  EXPECT_NE(Manager->StartView(), nullptr);
  EXPECT_NE(Manager->MainGameView(), nullptr);
  EXPECT_NE(Manager->LevelChooseView(), nullptr);
  EXPECT_NE(Manager->SetUpView(), nullptr);
  EXPECT_NE(Manager->GameOverView(), nullptr);
  EXPECT_EQ(Model, GameModel::Instance());
  EXPECT_EQ(Manager->ComeID, 1);
}

TEST_F(GameFlowTest, ScreenSwitches) {
  BuildWorldWithStage();
  Model->GameStage = GameModel::GameStageType::GameWaiting;
  // Opening the start screen announces one update and leaves the game stage alone.
  EXPECT_EQ(UpdatesAfter([&] { Manager->OpenStartView(); }), 1);
  EXPECT_TRUE(StartShown());
  EXPECT_FALSE(MainShown());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);

  // Opening the main screen fires no update, yet it moves the stage to GamePlaying and closes the
  // other four screens.
  EXPECT_EQ(UpdatesAfter([&] { Manager->OpenMainGameView(); }), 0);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_TRUE(MainShown());
  EXPECT_FALSE(StartShown() || ChooserShown() || SetUpShown() || ResultShown());

  Manager->OpenSetUpView();
  EXPECT_TRUE(SetUpShown());
  // The chooser replaces the settings screen but lies over the main one, and the game stage stays
  // GamePlaying.
  EXPECT_EQ(UpdatesAfter([&] { Manager->OpenLevelChooseView(); }), 1);
  EXPECT_TRUE(ChooserShown());
  EXPECT_TRUE(MainShown()) << "the main screen stays open under the chooser";
  EXPECT_FALSE(SetUpShown());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);

  auto* music = Stage()->BGM.Get();
  // A silent clip is enough: the music only has to be playing, so that opening the result screen
  // has something to pause.
  auto clip = std::make_shared<AudioClip>();
  clip->Samples.assign(44100, 0);
  music->Clip = clip;
  music->Play();
  Manager->OpenGameOverView();
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameOver);
  EXPECT_TRUE(music->IsPaused());
  EXPECT_TRUE(ResultShown());

  EXPECT_EQ(UpdatesAfter([&] { Manager->ChangeLanguage(3); }), 1);
  EXPECT_EQ(Model->LanguageType, 3);
}

TEST_F(GameFlowTest, BackToTheBagMovesTheRobotSavesAndWaits) {
  BuildWorldWithStage();
  // The stage, the lights and the money are set so that OpenBag has to change or save them: night
  // lights on, daylight off, and a sum that can be found in the save file.
  Model->GameStage = GameModel::GameStageType::GameOver;
  Model->Money = 321;
  Robot()->NightLight->SetActive(true);
  Stage()->NightLight->SetActive(true);
  Stage()->DayLight->SetActive(false);
  Manager->OpenBag();
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);
  auto* bagScene = Manager->MainScenes->BagScene.Get();
  EXPECT_TRUE(bagScene->GetGameObject()->ActiveSelf());
  // Placement through a parent chain carries float rounding; a millimetre is "there".
  EXPECT_LT(Vector3::Distance(Robot()->GetTransform()->Position(), bagScene->PlayerPoint->Position()), 1e-3f);
  EXPECT_LT(Vector3::Distance(Camera::Main()->GetTransform()->Position(), bagScene->BagSceneCameraPoint->Position()),
            1e-3f);
  EXPECT_TRUE(Stage()->DayLight->ActiveSelf());
  EXPECT_FALSE(Stage()->NightLight->ActiveSelf());
  EXPECT_FALSE(Robot()->NightLight->ActiveSelf());
  EXPECT_TRUE(Robot()->EquipPlate->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Manager->MainGameView()->m_View->BagWin->ActiveSelf());
  // Read back from disk with no step or further call, so OpenBag itself must have written the
  // save.
  EXPECT_NE(ReadFile(SavePath()).find("\"Money\":321"), std::string::npos);
}

TEST_F(GameFlowTest, TheSynchronousStageLoadLightsByScene) {
  BuildWorld();
  // Scene 1 is lit as day and scene 2 as night. The second pass loads over the first, so the
  // robot's lamp has to follow as well.
  for (int scene : {1, 2}) {
    Manager->LoadScenes(scene);
    // Fetched again on each pass and without stepping a frame: the synchronous load has the new
    // stage in place when it returns.
    auto* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetTransform()->Parent(), Manager->MainScenes->GetTransform());
    EXPECT_EQ(stage->GetTransform()->Position(), Vector3::Zero());
    EXPECT_EQ(stage->DayLight->ActiveSelf(), scene == 1);
    EXPECT_EQ(stage->NightLight->ActiveSelf(), scene != 1);
    EXPECT_EQ(Robot()->NightLight->ActiveSelf(), scene != 1);
    EXPECT_NE(stage->MonsterList(), nullptr);
    EXPECT_NE(stage->VFXList(), nullptr);
    EXPECT_TRUE(game::TipManager::Instance->LoadTip->IsOpen);
  }
}

TEST_F(GameFlowTest, TheAsynchronousStageBecomesCurrentOnALaterFrame) {
  BuildWorldWithStage();
  Host.Step();
  // The step before this lets the game start, so the loads below happen in a running game.
  ASSERT_TRUE(Manager->IsGameStarted());
  // Night first and then day, so that the second pass has to switch the robot's lamp off again.
  for (int scene : {2, 1}) {
    auto* previous = Stage();
    Manager->LoadScenes2(scene);
    // The old stage stays current until a later frame; code that calls LoadScenes2 can't use the
    // new one straight away.
    EXPECT_EQ(Stage(), previous) << "still the outgoing stage in the same frame";
    EXPECT_TRUE(game::TipManager::Instance->LoadTip->IsOpen);
    Host.Run(2);
    // `previous` is only compared as an address from here on and never followed, because its stage
    // has been replaced.
    ASSERT_NE(Stage(), previous);
    EXPECT_EQ(Stage()->DayLight->ActiveSelf(), scene == 1);
    EXPECT_EQ(Robot()->NightLight->ActiveSelf(), scene != 1);
  }
}

TEST_F(GameFlowTest, RunStartPutsTheRobotOnAStartPointAndSendsItsLevel) {
  BuildWorldWithStage();
  // Both switches are needed for the level event: this flag opens the manager's gate, and the next
  // line turns on collection in the service.
  Model->IsInitFireBase = true;
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  Model->NowScenesID = 2;
  // Leftovers from an earlier run, a kill count and a dead robot, which InitScenes must clear.
  Model->DestroyNum = 50;
  Robot()->IsDie = true;
  Stage()->InitScenes();
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_FALSE(Robot()->IsDie);
  EXPECT_EQ(Model->DiffLevel, 11);
  EXPECT_EQ(Model->DestroyNum, 0);
  bool onAPoint = false;
  // Which start point is used isn't fixed, so a match with any of them will do. The comparison is
  // exact, with no rounding allowed.
  for (const auto& p : Stage()->StartPointList) onAPoint |= p->GetTransform()->Position() == Robot()->GetTransform()->Position();
  EXPECT_TRUE(onAPoint);
  EXPECT_FALSE(Manager->MainScenes->BagScene->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Robot()->EquipPlate->GetGameObject()->ActiveSelf());
  auto events = AnalyticsService::ReadEvents();
  // A run start sends one event and no more. Its value carries the same number as DiffLevel, 11,
  // behind the word map.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(events[0].Value), "map11");
}

TEST_F(GameFlowTest, TheAnalyticsGateDropsEverythingUntilAnalyticsHasStarted) {
  BuildWorld();
  // Collection is on from the start, so what drops the first two events is the manager's own gate.
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  Manager->AddFireBasePoint("drawtip_show", "tip_name", "drawtip");
  Manager->AddFireBasePoint("clockintip_common_onclick", "day", 2);
  EXPECT_TRUE(AnalyticsService::ReadEvents().empty());
  Model->IsInitFireBase = true;
  Manager->AddFireBasePoint("drawtip_show", "tip_name", "drawtip");
  Manager->AddFireBasePoint("clockintip_common_onclick", "day", 2);
  auto events = AnalyticsService::ReadEvents();
  // Events from before the gate opened are lost, not queued: four calls were made and two arrive,
  // in the order they were sent.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<std::string>(events[0].Value), "drawtip");
  // An integer value is stored as int64_t, so reading it as int would throw.
  EXPECT_EQ(std::get<int64_t>(events[1].Value), 2);
}

TEST_F(GameFlowTest, StartGameRunsOnce) {
  BuildWorld();
  // Listens from after the build, so that only messages from the calls below are counted.
  LogCapture log;
  Manager->NotOpenFireBase();
  Manager->NotOpenFireBase();
  // The game has already begun, so this third route must neither start it again nor log its own
  // message, which the zero count below checks.
  Manager->StartWithoutAnalytics("a test");
  EXPECT_EQ(log.Count("StartGame: the first run begins"), 1);
  EXPECT_EQ(log.Count("Starting without analytics"), 0);
  EXPECT_EQ(Model->EquipDataList.size(), 3u);
}

TEST_F(GameFlowTest, ButtonsWiredByTheControllersOpenAndCloseTheirScreens) {
  BuildWorld();
  auto* start = Manager->StartView()->m_View.Get();
  // The views get their buttons here, before the step, so that the controllers can attach their
  // listeners during that frame. Buttons assigned later wouldn't be covered by this test.
  start->StartGameBtn = start->GetGameObject()->AddComponent<Button>();
  auto* setUp = Manager->SetUpView()->m_View.Get();
  setUp->ResetGameBtn = setUp->GetGameObject()->AddComponent<Button>();
  setUp->ExitGameBtn = setUp->GetGameObject()->AddComponent<Button>();
  Host.Step();

  Manager->OpenStartView();
  ASSERT_TRUE(StartShown());
  // Press runs the button's action directly, so no pointer or layout is involved. This matters for
  // the settings screen, whose two buttons share one object.
  start->StartGameBtn->Press();
  EXPECT_FALSE(StartShown());
  EXPECT_TRUE(MainShown());
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);

  Manager->OpenSetUpView();
  ASSERT_TRUE(SetUpShown());
  setUp->ResetGameBtn->Press();
  EXPECT_FALSE(SetUpShown());
  // Reset closes the settings screen without asking to quit, which makes the true value after
  // ExitGameBtn the work of that button alone.
  EXPECT_FALSE(engine::Application::QuitRequested());
  Manager->OpenSetUpView();
  setUp->ExitGameBtn->Press();
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace gametest
