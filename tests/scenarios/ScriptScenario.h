#pragma once
// Scenario tests play the real game headless through the script tool, the way
// `robot-arena --headless --script FILE --seed N --data-dir DIR` does, inside the test
// process.
//
//   class MyScenario : public scenario::ScriptScenario {};
//   TEST_F(MyScenario, SomethingHappens) {
//     const scenario::ScriptRun run = Play(R"(
//       wait-until model.GameStage==GamePlaying 5s
//       state {out}/before.json
//       joystick 90
//       wait 1s
//       state {out}/after.json
//     )");
//     ASSERT_EQ(run.ExitCode, 0) << run.Error;
//     EXPECT_GT(run.State("after.json")["robot"]["position"]["x"].get<float>(), 0.0f);
//   }
//
// "{out}" in the script stands for a fresh folder of the test (write `state {out}/a.json`,
// not a bare name, which would land in the working folder); every `state` file the script
// names is read back after the run (State("a.json"), or States in script order). Scripts
// worth keeping as files go in tests/scenarios/scripts/ and are played with PlayFile. The
// lines the game logged during the run are in Log (LogCount counts those with a fragment).
// Each test starts from an empty data folder (DataDir, SavePath()); every Play starts the
// game afresh (statics reset, the shipped tables) on that folder, so a second Play sees
// what the first one saved; write a save file there first to start from one. After Play the scene
// is still standing, so the test may also look at the game's objects directly. A
// screenshot inside the test process opens an offscreen GL context whose driver keeps
// memory the leak checker reports; take screenshots through the executable instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Script/AdsOutcome.h"
#include "app/Script/ScriptHost.h"
#include "content/MainScene.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Services/JsonText.h"
#include "tests/support/GameTestFixture.h"

namespace scenario {

struct ScriptRun {
  int ExitCode = -1;
  // The one line of a bad script (exit 2) or of a step that could not be done (exit 3).
  std::string Error;
  // Each `state` file of the script in script order: its name as written and its JSON
  // (null when the run never wrote it).
  std::vector<std::pair<std::string, engine::JsonText::Value>> States;
  // Every log line the game wrote during the run, in order.
  std::vector<std::string> Log;

  // How many log lines contain the fragment.
  int LogCount(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : Log) n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }

  // The state whose file name ends with `name`; null when there is none.
  const engine::JsonText::Value& State(const std::string& name) const {
    static const engine::JsonText::Value none;
    for (const auto& [file, json] : States)
      if (file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0) return json;
    return none;
  }
};

class ScriptScenario : public gametest::GameTest {
 protected:
  // Plays the script against the scene that `build` makes (the real main scene unless
  // given), seeded, on a virtual clock of frameSeconds per frame. Every Play is a fresh
  // start of the game, like a new process, on the same data folder.
  ScriptRun Play(std::string text, uint32_t seed = 7, float frameSeconds = 1.0f / 60.0f,
                 const std::function<void()>& build = content::BuildMainScene) {
    gametest::ResetGameStatics();
    script::ApplyAdsOutcome(script::AdsOutcome::Reward);
    engine::Application::SetPersistentDataPath(DataDir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    const std::string out = DataPath("script-out");
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    for (size_t at = text.find("{out}"); at != std::string::npos; at = text.find("{out}", at + out.size()))
      text.replace(at, 5, out);
    const std::string file = DataPath("play.script");
    WriteFile(file, text);
    engine::Random::InitState(seed);
    ScriptRun run;
    engine::LogCapture log;
    const script::RunResult result = script::RunHeadlessFile(file, frameSeconds, build);
    for (const engine::LogLine& line : log.Lines()) run.Log.push_back(line.Text);
    run.ExitCode = result.ExitCode;
    run.Error = result.Error;
    script::Script parsed;
    if (!script::LoadScript(file, parsed))
      for (const script::Command& c : parsed.Commands)
        if (c.Type == script::Command::Kind::State) {
          engine::JsonText::Value json;
          std::string error;
          const std::string saved = ReadFile(c.File);
          if (!saved.empty()) engine::JsonText::TryParse(saved, json, error);
          run.States.emplace_back(c.File, json);
        }
    return run;
  }
  // Plays a script kept in tests/scenarios/scripts/.
  ScriptRun PlayFile(const std::string& name, uint32_t seed = 7, float frameSeconds = 1.0f / 60.0f) {
    return Play(ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/" + name), seed, frameSeconds);
  }
  // The script file's name in error lines.
  std::string ScriptFile() const { return DataPath("play.script"); }
};

}  // namespace scenario
