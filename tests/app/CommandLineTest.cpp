/*
 * Runs the command-line parser on short argument lists and checks what it returns, stores and
 * prints. Parse turns a list of strings into a C-style argument array, hands it over with a fresh
 * options object and gathers the results in one Parsed. A missing code means the game may start,
 * zero means a finished request such as help, and another number means a refusal explained on the
 * error stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options/CommandLine.h"

namespace {

struct Parsed {
  std::optional<int> Code;
  app::CommandLine Options;
  std::string Out, Err;
};

Parsed Parse(const std::vector<std::string>& args) {
  // The first entry stands for the program name, as in main. The pointers added below borrow from
  // args, which outlives the parser call.
  std::vector<const char*> argv{"robot-arena"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  Parsed p;
  // Set before parsing, so a test can tell a directory that was left alone from one that
  // --data-dir replaced.
  p.Options.DataDir = "/default";
  std::ostringstream out, err;
  p.Code = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.Options, out, err);
  p.Out = out.str();
  p.Err = err.str();
  return p;
}

// Values that would hang the frame loop or run it for ever are refused before the game
// starts, with a line naming the option; sane values are taken as given.
TEST(CommandLine, OutOfRangeValuesAreRefusedNamingTheOption) {
  struct Row {
    std::vector<std::string> Args;
    bool Refused;
    std::string Option;  // named in the refusal
  };
  // Limits are tried from both sides: a frame time of 0.0001 passes and 0.00009 does not, and
  // seeds end at 4294967295, the largest unsigned 32-bit number.
  const Row rows[] = {
      {{"--frame-time", "nan"}, true, "--frame-time"},
      {{"--frame-time", "-nan"}, true, "--frame-time"},
      {{"--frame-time", "inf"}, true, "--frame-time"},
      {{"--frame-time", "1e-45"}, true, "--frame-time"},
      {{"--frame-time", "0.00009"}, true, "--frame-time"},
      {{"--frame-time", "0"}, true, "--frame-time"},
      {{"--frame-time", "-0.01"}, true, "--frame-time"},
      {{"--frame-time", "1.5"}, true, "--frame-time"},
      {{"--frame-time", "0.1s"}, true, "--frame-time"},
      {{"--frame-time", "0.0001"}, false, ""},
      {{"--frame-time", "1"}, false, ""},
      {{"--frames", "-5"}, true, "--frames"},
      {{"--frames", "-1"}, true, "--frames"},
      {{"--frames", "9223372036854775808"}, true, "--frames"},
      {{"--frames", "99999999999999999999"}, true, "--frames"},
      {{"--frames", "1e3"}, true, "--frames"},
      {{"--frames", "0"}, false, ""},
      {{"--frames", "9223372036854775807"}, false, ""},
      {{"--seed", "-1"}, true, "--seed"},
      {{"--seed", "4294967296"}, true, "--seed"},
      {{"--seed", "4294967295"}, false, ""},
      {{"--data-dir", ""}, true, "--data-dir"},
      {{"--ads", "maybe"}, true, "--ads"},
      {{"--script", "play.txt", "--frames", "5"}, true, "--frames"},
  };
  for (const Row& r : rows) {
    std::string line;
    for (const std::string& a : r.Args) line += a + " ";
    SCOPED_TRACE(line);
    const Parsed p = Parse(r.Args);
    if (!r.Refused) {
      EXPECT_EQ(p.Code, std::nullopt) << p.Err;
      continue;
    }
    // The checks below read *p.Code, which needs a value, so a wrongly accepted row is reported
    // here and left.
    if (!p.Code) {
      ADD_FAILURE() << "accepted";
      continue;
    }
    EXPECT_NE(*p.Code, 0);
    EXPECT_NE(p.Err.find(r.Option), std::string::npos) << p.Err;
  }
}

TEST(CommandLine, ValuesAndDefaults) {
  const Parsed none = Parse({});
  EXPECT_EQ(none.Code, std::nullopt);
  EXPECT_FALSE(none.Options.Headless);
  EXPECT_EQ(none.Options.Frames, -1);
  EXPECT_EQ(none.Options.DataDir, "/default");
  EXPECT_FLOAT_EQ(none.Options.FrameTime, 1.0f / 60.0f);
  EXPECT_EQ(none.Options.Seed, std::nullopt);
  EXPECT_EQ(none.Options.Ads, "reward");

  const Parsed all = Parse({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/ra", "--frame-time",
                            "0.1", "--ads", "nofill", "--screenshot", "a.png"});
  ASSERT_EQ(all.Code, std::nullopt) << all.Err;
  EXPECT_TRUE(all.Options.Headless);
  EXPECT_EQ(all.Options.Frames, 120);
  EXPECT_EQ(all.Options.Seed, 7u);
  EXPECT_EQ(all.Options.DataDir, "/tmp/ra");
  EXPECT_FLOAT_EQ(all.Options.FrameTime, 0.1f);
  EXPECT_EQ(all.Options.Ads, "nofill");
  EXPECT_EQ(all.Options.Screenshot, "a.png");

  const Parsed help = Parse({"--help"});
  // Help is a success: code 0, with the text on the normal output.
  EXPECT_EQ(help.Code, 0);
  EXPECT_NE(help.Out.find("--frame-time"), std::string::npos);
}

}  // namespace
