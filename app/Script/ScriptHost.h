#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/Script/ScriptRunner.h"

namespace script {

// How a run ended: the process exit code and, for a failed step or a bad script, its one
// line ("script FILE:LINE: ...").
struct RunResult {
  int ExitCode = 0;
  std::string Error;
};

// A picture of a headless run through an offscreen GL context, opened on first use.
std::unique_ptr<ScreenshotTaker> MakeHeadlessScreenshots();

// Plays a script headless on a virtual clock of frameSeconds per frame, with the game
// already built. Ends at the script's end, at `quit`, at a failed step or when the game
// quits. With a frameTimesPath, each frame's wall time in microseconds goes there, one a line.
RunResult RunHeadless(Script script, float frameSeconds, ScreenshotTaker* shots,
                      const std::string& frameTimesPath = {});

// Reads the script at path, builds the game with `buildGame` and plays it headless; a bad
// script stops before the game is built (exit 2).
RunResult RunHeadlessFile(const std::string& path, float frameSeconds, const std::function<void()>& buildGame);

}  // namespace script
