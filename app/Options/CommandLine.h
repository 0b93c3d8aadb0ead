#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// What the robot-arena executable was asked to do.
struct CommandLine {
  // The shortest and longest headless frame: outside them (or not a number at all) the
  // virtual clock would stand still or leap, and every timed wait would hang or skip.
  static constexpr double kMinFrameSeconds = 1e-4;
  static constexpr double kMaxFrameSeconds = 1.0;

  bool Headless = false;
  int64_t Frames = -1;  // negative: not given
  std::string DataDir;
  std::string Screenshot;
  std::optional<uint32_t> Seed;
  std::string ScriptFile;
  float FrameTime = 1.0f / 60.0f;
  std::string Ads = "reward";
  std::string FrameTimesFile;
};

// Reads the arguments into `options`, whose values on entry are the defaults. Returns the
// exit code when the program is to end at once: help asked for (printed to `out`) or a
// faulty argument (one line naming the option, printed to `err`).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace app
