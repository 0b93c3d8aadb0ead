/*
 * Plays short text scripts against the game inside the test process and checks what they leave
 * behind: the exit code, the error line, the state files read back as JSON, the captured log, and
 * the objects still standing in the scene. The tests on MainScenePlay run the real main scene,
 * while those on BoardPlay run the small Board screen, whose static counters record clicks and
 * drops. In both, Play resets the game and builds the scene anew, so pointers and counters must be
 * read after the Play they belong to and before the next. Exit code 0 means the script ran
 * through, 2 that it was rejected before the game started, and 3 that a step could not be done.
 */
#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "app/Script/AdsOutcome.h"
#include "app/Script/GameReadout.h"
#include "game/GameManager.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/Model/GameModel.h"
#include "tests/scenarios/ScriptScenario.h"

namespace {

using engine::GameObject;
using engine::JsonText;
using scenario::ScriptRun;

// Scripts played against the real main scene from an empty data folder.
class MainScenePlay : public scenario::ScriptScenario {};

TEST_F(MainScenePlay, AFirstStartReportsTheRunInItsState) {
  const ScriptRun run = Play(R"(
    wait-until LoadTip.active==false 10s
    state {out}/start.json
  )");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  // State matches the end of the file name, because {out} was replaced by a full folder path in
  // the script. The reference points into run, so run has to outlive it. A file that was not
  // written comes back as null, which the is_object check stops before any field is read.
  const JsonText::Value& s = run.State("start.json");
  ASSERT_TRUE(s.is_object());
  EXPECT_GT(s["frame"].get<int64_t>(), 0);
  // Play's default frame lasts 1/60 s on a virtual clock, so game time follows from the frame
  // count alone: frame 120 must report 2.0 s, however long the machine took.
  EXPECT_NEAR(s["time"].get<double>(), s["frame"].get<double>() / 60.0, 1e-4);
  EXPECT_EQ(s["model"]["GameStage"], "GamePlaying");
  EXPECT_EQ(s["model"]["Money"], 100);
  EXPECT_EQ(s["model"]["EnergyHP"], 100);
  EXPECT_EQ(s["model"]["IsHaveMoveGuide"], true);
  EXPECT_EQ(s["save"], SavePath());
  EXPECT_EQ(run.LogCount("StartGame: the first run begins"), 1);
  EXPECT_EQ(s["screens"]["MainGameView"], true);
  EXPECT_EQ(s["screens"]["BagWin"], false);
  EXPECT_EQ(s["screens"]["StartView"], false);
  EXPECT_EQ(s["screens"]["LoadTip"], false);
  EXPECT_EQ(s["robot"]["IsDie"], false);
  // The first-run gift hangs on mounts 12, 14 and 16.
  ASSERT_EQ(s["robot"]["weapons"].size(), 3u);
  // Compared by index, so the order of the weapons in the state matters as well as their holes.
  const int holes[] = {12, 14, 16};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s["robot"]["weapons"][i]["hole"], holes[i]);
    EXPECT_EQ(s["robot"]["weapons"][i]["EquipID"], 1101);
  }
  EXPECT_TRUE(s["monsters"].is_array());
  EXPECT_TRUE(s["pickups"].is_number_integer());
  EXPECT_TRUE(s["projectiles"].is_number_integer());
  // Checks only the paths that are listed; an empty button list passes.
  for (const auto& path : s["buttons"]) EXPECT_FALSE(path.get<std::string>().empty());
}

TEST_F(MainScenePlay, TheJoystickIsHeldAtTheAngleByAFinger) {
  const float angles[] = {0, 45, 90, 180, 270, 315};
  for (float angle : angles) {
    SCOPED_TRACE(angle);
    // The script ends without "joystick off", so the stick is still held when the checks below
    // look at it. The wait is 2 frames, not seconds, as it has no "s".
    const ScriptRun run = Play("wait-until LoadTip.active==false 10s\njoystick " + std::to_string(angle) +
                               "\nwait 2\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    // Fetched again after each Play, since every Play builds a new scene and a stick from the
    // previous angle no longer counts.
    engine::Joystick* stick = script::ActiveJoystick();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_NEAR(stick->Direction().Magnitude(), 1.0f, 1e-3f) << "pushed all the way";
    // Wraps the difference into -180 to 180 so that angles on either side of zero compare as
    // close. With a stick at 359.8 and a wanted 0: 359.8 + 540 = 899.8, modulo 360 is 179.8, minus
    // 180 is -0.2. Adding 540 rather than 180 keeps the fmod argument positive when the stick
    // reads less than the wanted angle.
    const float off = std::fmod(stick->AngleDegrees() - angle + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(off, 0.0f, 0.5f);
  }
}

TEST_F(MainScenePlay, LettingGoAndTheMoveKeysDriveTheSameStick) {
  ScriptRun run = Play("wait-until LoadTip.active==false 10s\njoystick 90\nwait 1\njoystick off\nwait 1\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  EXPECT_FALSE(script::ActiveJoystick()->IsHeld());

  // A second Play is a fresh start, so the keys are not acting on a stick left over from the first
  // script. Two keys held together must give the exact diagonal.
  run = Play("wait-until LoadTip.active==false 10s\nkey d down\nkey up down\nwait 1\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  EXPECT_NEAR(script::ActiveJoystick()->AngleDegrees(), 45.0f, 0.01f);
}

// The robot walks once the main screen hands it the stick every frame.
TEST_F(MainScenePlay, TheJoystickAtNinetyWalksTheRobotTowardPlusX) {
  const ScriptRun run = PlayFile("walk-right.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& before = run.State("before.json")["robot"]["position"];
  const auto& after = run.State("after.json")["robot"]["position"];
  EXPECT_GT(after["x"].get<float>() - before["x"].get<float>(), 1.0f);
  // The second axis bounds the drift: a robot walking diagonally would pass the x check but fail
  // here.
  EXPECT_NEAR(after["z"].get<float>(), before["z"].get<float>(), 0.5f);
}

// The HUD's gold counter follows the model once the main screen's view lands.
TEST_F(MainScenePlay, RunGoldSetByTheScriptShowsOnTheHud) {
  const ScriptRun run = Play("wait-until LoadTip.active==false 10s\nset NowMoney 250\nwait 2\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  std::string why;
  // On failure the reason lands in why, which is printed only when the assertion below fails. The
  // lookup works after Play because the scene is left standing.
  GameObject* label = script::FindUiElement("NowMoneyText", why);
  ASSERT_NE(label, nullptr) << why;
  ASSERT_NE(label->GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "250");
}

TEST_F(MainScenePlay, TheSameScriptAndSeedPlayTheSameGame) {
  // The script sets the clock itself, so the date the game sees does not depend on when the test
  // runs. Together with the seed and the fixed frame length, that leaves both runs with the same
  // inputs.
  const std::string text = R"(
    clock 2027-01-03T07:00:00+08:00
    wait-until LoadTip.active==false 10s
    joystick 30
    wait 2s
    joystick 200
    key space down
    wait 1.5s
    key space up
    joystick off
    wait 0.5s
    state {out}/end.json
  )";
  ScriptRun first = Play(text, 11);
  ASSERT_EQ(first.ExitCode, 0) << first.Error;
  // Play empties only its script output folder and keeps the data folder, so a save from the first
  // run would be loaded by the second and the two would start differently. Removing a file that
  // does not exist is not an error here.
  std::filesystem::remove(SavePath());
  ScriptRun second = Play(text, 11);
  ASSERT_EQ(second.ExitCode, 0) << second.Error;
  // Compares the whole state as text, so a difference in any reported field fails the test, not
  // just in a chosen few.
  EXPECT_EQ(JsonText::DumpCompact(first.State("end.json")), JsonText::DumpCompact(second.State("end.json")));
}

TEST_F(MainScenePlay, ARobotLowOnEnergyDiesAmongTheMonstersAndTheResultScreenFollows) {
  const ScriptRun run = PlayFile("die-at-low-energy.script");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const JsonText::Value& dead = run.State("dead.json");
  const JsonText::Value& over = run.State("over.json");
  EXPECT_EQ(dead["robot"]["IsDie"], true);
  EXPECT_LE(dead["model"]["EnergyHP"].get<int>(), 0);
  EXPECT_FALSE(dead["monsters"].empty()) << "something struck it";
  EXPECT_EQ(dead["screens"]["GameOverView"], false);
  EXPECT_EQ(over["screens"]["GameOverView"], true);
  // Both times are game seconds from the same run, so the gap is the delay between the death and
  // the result screen: a death at 20.0 s needs the screen's state at 21.4 to 21.6 s.
  EXPECT_NEAR(over["time"].get<double>() - dead["time"].get<double>(), 1.5, 0.1);
}

TEST_F(MainScenePlay, AWholeLoopIsPlayedByTapsUntilAPopUpCoversTheBag) {
  const ScriptRun run = PlayFile("loop-by-taps.script");
  // The script is expected to end on a step that cannot be done. State files written before that
  // step are still read back, which is why the checks below can use them.
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Error, "script " + ScriptFile() +
                           ":18: tap GoBtn: MainGameView/Screen/BagWin/GoBtn is covered by TipManager/ClockInTip/BGBtn");
  const auto hasButton = [](const JsonText::Value& state, const std::string& path) {
    for (const auto& b : state["buttons"])
      if (b == path) return true;
    return false;
  };
  EXPECT_TRUE(hasButton(run.State("result.json"), "GameOverView/Screen/Card/AdBtn"));
  const JsonText::Value& bag = run.State("bag.json");
  EXPECT_EQ(bag["screens"]["BagWin"], true);
  EXPECT_EQ(bag["screens"]["GameOverView"], false);
  EXPECT_TRUE(hasButton(bag, "MainGameView/Screen/BagWin/BuyEquipBtn"));
  // Compares two states of the same run, so the test depends on the price of 100 but not on how
  // much the loop earned before.
  EXPECT_EQ(run.State("bought.json")["model"]["Money"].get<int>(), bag["model"]["Money"].get<int>() - 100);
  EXPECT_EQ(run.State("checkin.json")["screens"]["ClockInTip"], true);
}

TEST_F(MainScenePlay, SetChangesTheModelAndWaitUntilSeesIt) {
  const ScriptRun run = Play(R"(
    wait-until model.GameStage==GamePlaying 5s
    set Money 4321
    set IsLockNight false
    set OverMultiple 2.5
    wait-until model.Money>=4000 1s
    state {out}/after.json
  )");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const JsonText::Value& m = run.State("after.json")["model"];
  EXPECT_EQ(m["Money"], 4321);
  EXPECT_EQ(m["IsLockNight"], false);
  EXPECT_FLOAT_EQ(m["OverMultiple"].get<float>(), 2.5f);
  // Searches the raw text of the save, so the amount must be a number that would not turn up there
  // by chance; a round value such as 100 would be a poor choice.
  EXPECT_EQ(ReadFile(SavePath()).find("4321"), std::string::npos) << "the tool saves nothing";
}

TEST_F(MainScenePlay, StepsThatCannotBeDoneStopWithTheirLineAndReason) {
  struct Row {
    const char* Script;
    const char* Says;  // after "script FILE:"
  };
  // Rows that wait for LoadTip first need the main screen uncovered; the joystick row leaves the
  // wait out on purpose, so the tip still covers the stick. The Money row asks for 101 because a
  // first start has 100, one short. Texts that lack a line number or stop early are fragments,
  // matched anywhere in the error.
  const Row rows[] = {
      {"wait-until LoadTip.active==false 10s\ntap BagWin/GoBtn\nwait 1\n", "2: tap BagWin/GoBtn: MainGameView/Screen/BagWin/GoBtn is hidden"},
      {"tap NoSuchBtn\n", "1: tap NoSuchBtn: no UI element at NoSuchBtn"},
      {"tap Coin\n", "1: tap Coin: Coin names "},
      {"wait 1\nwait-until model.Money>=101 0.5s\n", "2: wait-until model.Money>=101 0.5s: still not true after 0.5 s (Money is 100)"},
      {"wait-until StartView/Screen.active 0.25s\n",
       "1: wait-until StartView/Screen.active 0.25s: still not true after 0.25 s (StartView/Screen is not active)"},
      {"wait-until robot.IsDie==true 0.1s\n", "still not true after 0.1 s (the robot is alive)"},
      {"click 2000 10\n", "1: click 2000 10: the point is off the 1080x1920 screen"},
      {"wait-until LoadTip.active==false 10s\ndrag MoveJoystick BagWin/GoBtn\n", "MainGameView/Screen/BagWin/GoBtn is hidden"},
      {"joystick 90\n", "1: joystick 90: the joystick is covered by TipManager/LoadTip"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Script);
    const ScriptRun run = Play(r.Script);
    EXPECT_EQ(run.ExitCode, 3);
    // rfind with position 0 can match only at the very start, so this is a prefix check.
    EXPECT_EQ(run.Error.rfind("script " + ScriptFile() + ":", 0), 0u) << run.Error;
    EXPECT_NE(run.Error.find(r.Says), std::string::npos) << run.Error;
    EXPECT_EQ(run.Error.find('\n'), std::string::npos);
  }
}

TEST_F(MainScenePlay, EachAdsOutcomeReachesTheAdStandIn) {
  const std::pair<const char*, script::AdsOutcome> rows[] = {{"reward", script::AdsOutcome::Reward},
                                                             {"close", script::AdsOutcome::Close},
                                                             {"fail", script::AdsOutcome::Fail},
                                                             {"nofill", script::AdsOutcome::NoFill}};
  for (const auto& [word, outcome] : rows) {
    SCOPED_TRACE(word);
    // Play puts the outcome back to Reward before each run, so a row cannot inherit the outcome
    // set by the row before it.
    const ScriptRun run = Play(std::string("wait 2\nads ") + word + "\nwait 1\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    EXPECT_EQ(script::CurrentAdsOutcome(), outcome);
  }
}

TEST_F(MainScenePlay, ABadScriptStopsBeforeTheGameStarts) {
  // The bad command is on the last line, yet the two valid waits before it do not run either: the
  // script is checked as a whole before the scene is built, so there is no GameManager afterwards.
  const ScriptRun run = Play("wait 1\nwait 2\nfly 3\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Error, "script " + ScriptFile() + ":3: unknown command 'fly'");
  EXPECT_EQ(game::GameManager::Instance.Get(), nullptr);
}

TEST_F(MainScenePlay, TheClockIsSetAndRunsOnWithTheGame) {
  const ScriptRun run = Play("clock 2027-01-03T07:00:00+08:00\nwait 150\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  // 150 frames of 1/60 s are 2.5 s: the clock has moved on two whole seconds.
  EXPECT_EQ(engine::Clock::UtcUnixSeconds(), 1798930800 + 2);
  EXPECT_EQ(engine::Clock::LocalOffsetSeconds(), 8 * 3600);
  // 07:00 at +08:00 is 23:00 UTC on the day before, so an hour of 7 shows that the script's own
  // offset is applied rather than the machine's time zone.
  EXPECT_EQ(engine::Clock::LocalNow().Hour, 7);
}

TEST_F(MainScenePlay, WaitsCountFramesAndGameSeconds) {
  struct Row {
    const char* Script;
    float FrameSeconds;
    // The frame number the state file must report, or -1 for the row in which quit keeps the file
    // from being written.
    int64_t Frames;
  };
  // Seconds become whole frames, rounded up when they do not divide evenly: 0.25 s at 1/30 s per
  // frame is 7.5 frames, so 8. The zero waits in that row add none. At 0.1 s per frame, 1 s is 10
  // frames.
  const Row rows[] = {
      {"wait 7\nstate {out}/s.json\n", 1.0f / 60.0f, 7},
      {"wait 1s\nstate {out}/s.json\n", 1.0f / 60.0f, 60},
      {"wait 1s\nstate {out}/s.json\n", 0.1f, 10},
      {"wait 0.25s\nwait 0\nwait 0s\nstate {out}/s.json\n", 1.0f / 30.0f, 8},
      {"wait 3\nquit\nwait 100\nstate {out}/s.json\n", 1.0f / 60.0f, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Script);
    const ScriptRun run = Play(r.Script, 7, r.FrameSeconds);
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    if (r.Frames < 0) {
      // Play lists the state files by parsing the script again, so s.json has an entry even though
      // quit came first; with no saved text to parse, its value stays null.
      EXPECT_TRUE(run.State("s.json").is_null()) << "nothing runs after quit";
      EXPECT_EQ(engine::Time::FrameCount(), 3);
    } else {
      EXPECT_EQ(run.State("s.json")["frame"], r.Frames);
    }
  }
}

// A small screen of its own: a camera canvas with two buttons, a drop target and a cover
// that can be shown over them.
struct Board {
  // Static because the handlers inside the scene write these and the tests read them after Play,
  // with no Board object to hold them. Build clears them, so they count for one run only.
  static inline int Clicks = 0;
  static inline int Drops = 0;
  static inline std::string DropFrom;

  class DropTarget : public engine::Component, public engine::IDropHandler {
   public:
    void OnDrop(engine::PointerEventData& e) override {
      ++Drops;
      // The dragged object may be null, so its name is read only when there is one.
      DropFrom = e.PointerDrag ? e.PointerDrag->Name : "";
    }
  };
  class Draggable : public engine::Component, public engine::IDragHandler {
   public:
    // Empty on purpose: Item needs a drag handler to be the source of a drag, but nothing has to
    // move with the pointer.
    void OnDrag(engine::PointerEventData&) override {}
  };

  // Positions are offsets from the parent's centre with y pointing up. The Image is enough to make
  // a box block presses on what lies beneath it, which is how Cover works without a Button.
  static GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetLayout({.AnchoredPosition = at, .SizeDelta = size});
    go->AddComponent<engine::Image>();
    return go;
  }

  static void Build() {
    Clicks = Drops = 0;
    DropFrom.clear();
    engine::Scene::BuildScope scope;
    GameObject* cam = GameObject::Create("UICamera");
    cam->GetTransform()->SetPosition({0, 0, -100});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->Orthographic = true;
    // Half of the 1920 screen height, so one canvas unit is one pixel and the script coordinates
    // can be worked out from the layout.
    camera->OrthographicSize = 960;
    GameObject* canvasObject = GameObject::Create("UICanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->WorldCamera = camera;
    canvas->UpdateLayout();
    engine::Transform* c = canvasObject->GetTransform();
    // Centred on the canvas, so offsets inside the panel equal offsets on the canvas: OkBtn at y
    // 300 is 960 - 300 = 660 pixels from the top.
    GameObject* panel = Box("Panel", c, {0, 0}, {1000, 1800});
    Box("OkBtn", panel->GetTransform(), {0, 300}, {300, 120})->AddComponent<engine::Button>()->OnClick.AddListener(
        [] { ++Clicks; });
    Box("Item", panel->GetTransform(), {-300, -300}, {160, 160})->AddComponent<Draggable>();
    Box("Slot", panel->GetTransform(), {300, -300}, {160, 160})->AddComponent<DropTarget>();
    // Centred on OkBtn and larger than it, and made after Panel so that it lies on top. It starts
    // hidden, so OkBtn can be pressed until a test shows it.
    Box("Cover", c, {0, 300}, {1080, 400})->SetActive(false);
    GameObject* shut = Box("Shut", c, {0, -700}, {200, 100});
    shut->AddComponent<engine::Button>();
    shut->SetActive(false);
  }
};

class BoardPlay : public scenario::ScriptScenario {
 protected:
  // Seed and frame length repeat Play's defaults because the build function comes after them in
  // the parameter list.
  ScriptRun PlayOnBoard(const std::string& text) { return Play(text, 7, 1.0f / 60.0f, Board::Build); }
};

TEST_F(BoardPlay, TapsClicksAndDragsArriveThroughThePointerPath) {
  struct Row {
    const char* Script;
    int Clicks;
    int Drops;
  };
  // The canvas is 1080 x 1920 on a screen of the same size: OkBtn's centre is at (540, 660)
  // from the top left, Item's at (240, 1260), Slot's at (840, 1260).
  const Row rows[] = {
      {"tap OkBtn\n", 1, 0},
      {"tap Panel/OkBtn\ntap UICanvas/Panel/OkBtn\n", 2, 0},
      {"click 540 660\n", 1, 0},
      {"click 540 200\n", 0, 0},
      {"drag Item Slot\n", 0, 1},
      {"drag Item Slot 1\n", 0, 1},
      {"drag-px 240 1260 840 1260 5\n", 0, 1},
      {"drag-px 240 1260 540 660\n", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Script);
    const ScriptRun run = PlayOnBoard(r.Script);
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    EXPECT_EQ(Board::Clicks, r.Clicks);
    EXPECT_EQ(Board::Drops, r.Drops);
    if (r.Drops) {
      EXPECT_EQ(Board::DropFrom, "Item");
    }
  }
}

TEST_F(BoardPlay, TheStateListsTheButtonsAFingerCanPress) {
  const ScriptRun run = PlayOnBoard("wait 1\nstate {out}/s.json\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  // Shut has a Button but is inactive, and Item and Slot have none, so one entry remains. The path
  // leaves out the canvas name.
  EXPECT_EQ(run.State("s.json")["buttons"], JsonText::Value::parse(R"(["Panel/OkBtn"])"));
}

TEST_F(BoardPlay, PickupsAndProjectilesAreCountedWhileTheyAreInPlay) {
  // Of four objects tagged FillReward, Stored is inactive and Taken is destroyed, so two count.
  // SpentShell has 0.01 s to live: it is still there in the first state, but one frame of 1/60 s,
  // about 0.017 s, outlasts it, so the projectiles go from 2 to 1.
  const ScriptRun run = Play("state {out}/first.json\nwait 1\nstate {out}/later.json\n", 7, 1.0f / 60.0f, [] {
    Board::Build();
    for (const char* name : {"Gold", "Energy", "Stored", "Taken"}) {
      GameObject* pickup = GameObject::Create(name);
      pickup->Tag = "FillReward";
    }
    engine::Scene::FindObject("Stored")->SetActive(false);
    engine::Destroy(engine::Scene::FindObject("Taken"));
    GameObject::Create("Shell")->AddComponent<game::BulletBase>();
    GameObject* spent = GameObject::Create("SpentShell");
    spent->AddComponent<game::BulletBase>();
    engine::Destroy(spent, 0.01f);
    GameObject::Create("Rock")->Tag = "Untagged";
  });
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  EXPECT_EQ(run.State("first.json")["pickups"], 2);
  EXPECT_EQ(run.State("first.json")["projectiles"], 2);
  EXPECT_EQ(run.State("later.json")["pickups"], 2);
  EXPECT_EQ(run.State("later.json")["projectiles"], 1);
}

TEST_F(BoardPlay, ACoveredOrHiddenElementCannotBeTapped) {
  struct Row {
    // Run after the board is built; null leaves the board as it is.
    std::function<void()> Change;
    const char* Script;
    const char* Says;
  };
  const Row rows[] = {
      {[] { engine::Scene::FindObject("Cover")->SetActive(true); }, "tap OkBtn\n", "Panel/OkBtn is covered by Cover"},
      {[] { engine::Scene::FindObject("Cover")->SetActive(true); }, "drag OkBtn Slot\n", "covered by Cover"},
      {nullptr, "tap Shut\n", "Shut is hidden"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Script);
    const ScriptRun run = Play(r.Script, 7, 1.0f / 60.0f, [&] {
      Board::Build();
      // Has to follow Build, because Cover does not exist before it and Build would hide it again.
      if (r.Change) r.Change();
    });
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_NE(run.Error.find(r.Says), std::string::npos) << run.Error;
    // The refused step must not have pressed the button before it reported the failure.
    EXPECT_EQ(Board::Clicks, 0);
  }
}

// A tried press that cannot be made is skipped and the script goes on; one that can is made.
TEST_F(BoardPlay, ATriedPressThatCannotBeMadeIsSkipped) {
  // The first and last steps press OkBtn, giving 2 clicks, and the three between them are skipped.
  // The last one has no "try", so exit code 0 also shows that it really went through.
  const ScriptRun run = PlayOnBoard("try tap OkBtn\ntry tap Shut\ntry tap NoSuchBtn\ntry drag Shut Slot\ntap OkBtn\n");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  EXPECT_EQ(Board::Clicks, 2);
  EXPECT_EQ(run.LogCount("skipped"), 3);
  EXPECT_EQ(run.LogCount(":2: try tap Shut: skipped, Shut is hidden"), 1);
}

}  // namespace
#endif
