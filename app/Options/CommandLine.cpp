/*
 * Declares the program's options and lets CLI11 parse the arguments straight into the caller's
 * CommandLine. Values are checked by small functions that return an empty string to accept a value
 * and a message to refuse it.
 */
#include "app/Options/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace app {

namespace {

// A whole number of frames from 0 up, as the 64-bit count holds it: a negative count or one
// beyond the count's range is refused, never read as "run for ever".
std::string CheckFrames(const std::string& text) {
  int64_t frames = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, frames);
  // All three tests are needed: "12x" stops before the end, "" and numbers beyond 64 bits set the
  // fault, and "-1" parses well but is negative.
  if (fault == std::errc{} && stop == end && frames >= 0) return {};
  return "a count of frames from 0 to " + std::to_string(INT64_MAX) + ", not " + text;
}

std::string CheckFrameTime(const std::string& text) {
  char* stop = nullptr;
  const double seconds = std::strtod(text.c_str(), &stop);
  // An empty text moves `stop` nowhere, "0.5s" leaves a tail, and "nan" or "inf" parse but are not
  // finite. With the limits, 0.0001 and 1 are both accepted and 0.00005 is refused.
  if (stop != text.c_str() && *stop == '\0' && std::isfinite(seconds) && seconds >= CommandLine::kMinFrameSeconds &&
      seconds <= CommandLine::kMaxFrameSeconds)
    return {};
  return "a frame lasts from 0.0001 to 1 second, not " + text;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                                    std::ostream& err) {
  CLI::App cli{"Robot Arena: steer a robot through waves of monsters."};
  cli.add_flag("--headless", options.Headless, "Run without a window or sound, on a virtual clock");
  auto* framesOption = cli.add_option("--frames", options.Frames, "Stop after N frames")->check(CheckFrames);
  cli.add_option("--data-dir", options.DataDir, "Folder of the save file (default: the user's data folder)")
      ->check([](const std::string& dir) { return dir.empty() ? std::string("the data folder must be named") : std::string(); });
  auto* screenshotOption = cli.add_option("--screenshot", options.Screenshot, "Write the last frame to this PNG file");
  cli.add_option("--seed", options.Seed, "Seed of the game's random numbers");
  // A script cannot be combined with a frame limit or a screenshot, which is why those two option
  // pointers are kept above.
  cli.add_option("--script", options.ScriptFile, "Play the commands of this file, one per line, then exit")
      ->excludes(framesOption)
      ->excludes(screenshotOption);
  cli.add_option("--frame-time", options.FrameTime, "Seconds of one headless frame, 0.0001 to 1 (default 1/60)")
      ->check(CheckFrameTime);
  cli.add_option("--ads", options.Ads, "What every ad does: reward, close, fail or nofill")
      ->check(CLI::IsMember({"reward", "close", "fail", "nofill"}));
  cli.add_option("--frame-times", options.FrameTimesFile, "Script play: write each frame's wall time (microseconds) here");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError; exit prints the text to the fitting stream
    // and gives the exit code, 0 for help.
    return cli.exit(e, out, err);
  }
  return std::nullopt;
}

}  // namespace app
