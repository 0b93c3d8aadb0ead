#ifdef RA_HAS_SCRIPT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Script/GameReadout.h"
#include "app/Script/ScriptParser.h"
#include "game/Model/SaveData/SavedFields.h"
#include "tests/support/TempFolder.h"

namespace {

using script::Command;
using script::Condition;
using K = Command::Kind;

// The checks here are EXPECTs because an ASSERT cannot be used in a function that returns a value.
// An empty Commands therefore has to yield a default Command, so that the caller goes on without
// indexing into nothing.
Command ParseOne(const std::string& line) {
  script::Script s;
  auto error = script::ParseScript(line, s);
  EXPECT_FALSE(error) << line << ": " << (error ? error->Message : "");
  EXPECT_EQ(s.Commands.size(), 1u) << line;
  return s.Commands.empty() ? Command{} : s.Commands[0];
}

TEST(ScriptParser, EveryCommandReadsItsArguments) {
  // Check looks at the fields that the kind fills; it is null where the kind alone is compared,
  // and the loop skips it then.
  struct Row {
    const char* Line;
    K Kind;
    std::function<void(const Command&)> Check;
  };
  // A trailing s turns a wait from frames into seconds. Angles come back within one turn: -90
  // reads as 270 and 450 as 90. The last row shows Text tidied: the leading blanks and the comment
  // go and the tab becomes one space.
  const Row rows[] = {
      {"wait 30", K::WaitFrames, [](const Command& c) { EXPECT_EQ(c.Frames, 30); }},
      {"wait 0", K::WaitFrames, [](const Command& c) { EXPECT_EQ(c.Frames, 0); }},
      {"wait 2.5s", K::WaitSeconds, [](const Command& c) { EXPECT_DOUBLE_EQ(c.Seconds, 2.5); }},
      {"wait-until BagWin.active", K::WaitUntil,
       [](const Command& c) {
         EXPECT_EQ(c.Until.Type, Condition::Kind::ElementActive);
         EXPECT_EQ(c.Until.Path, "BagWin");
         EXPECT_TRUE(c.Until.Expected);
         EXPECT_DOUBLE_EQ(c.Seconds, 60) << "the default limit";
       }},
      {"wait-until TipManager/LoadTip.active==false 5s", K::WaitUntil,
       [](const Command& c) {
         EXPECT_EQ(c.Until.Path, "TipManager/LoadTip");
         EXPECT_FALSE(c.Until.Expected);
         EXPECT_DOUBLE_EQ(c.Seconds, 5);
       }},
      {"wait-until model.GameStage==GameOver 90s", K::WaitUntil,
       [](const Command& c) {
         EXPECT_EQ(c.Until.Type, Condition::Kind::ModelEquals);
         EXPECT_EQ(c.Until.Name, "GameStage");
         EXPECT_EQ(c.Until.Value, "GameOver");
         EXPECT_DOUBLE_EQ(c.Seconds, 90);
       }},
      {"wait-until model.Money>=250", K::WaitUntil,
       [](const Command& c) {
         EXPECT_EQ(c.Until.Type, Condition::Kind::ModelAtLeast);
         EXPECT_EQ(c.Until.Name, "Money");
         EXPECT_EQ(c.Until.Value, "250");
       }},
      {"wait-until robot.IsDie==true", K::WaitUntil,
       [](const Command& c) {
         EXPECT_EQ(c.Until.Type, Condition::Kind::RobotDead);
         EXPECT_TRUE(c.Until.Expected);
       }},
      {"wait-until robot.IsDie==false 1s", K::WaitUntil, [](const Command& c) { EXPECT_FALSE(c.Until.Expected); }},
      {"joystick 90", K::Joystick, [](const Command& c) { EXPECT_FLOAT_EQ(c.Angle, 90); }},
      {"joystick -90", K::Joystick, [](const Command& c) { EXPECT_FLOAT_EQ(c.Angle, 270); }},
      {"joystick 450", K::Joystick, [](const Command& c) { EXPECT_FLOAT_EQ(c.Angle, 90); }},
      {"joystick off", K::JoystickOff, nullptr},
      {"key space down", K::Key,
       [](const Command& c) {
         EXPECT_EQ(c.Key, "space");
         EXPECT_TRUE(c.Down);
       }},
      {"key escape up", K::Key, [](const Command& c) { EXPECT_FALSE(c.Down); }},
      {"tap BagWin/GoBtn", K::Tap, [](const Command& c) { EXPECT_EQ(c.Path, "BagWin/GoBtn"); }},
      {"drag BagItem1 BagItem11", K::Drag,
       [](const Command& c) {
         EXPECT_EQ(c.Path, "BagItem1");
         EXPECT_EQ(c.TargetPath, "BagItem11");
         EXPECT_EQ(c.Frames, 10) << "the default length";
       }},
      {"drag Bag/BagItem1 Bag/BagItem2 4", K::Drag, [](const Command& c) { EXPECT_EQ(c.Frames, 4); }},
      {"try tap AdCard/CloseBtn", K::Tap,
       [](const Command& c) {
         // The word try only sets Optional; the kind stays Tap and the path is read as without it.
         EXPECT_TRUE(c.Optional);
         EXPECT_EQ(c.Path, "AdCard/CloseBtn");
       }},
      {"try drag A B 3", K::Drag, [](const Command& c) { EXPECT_TRUE(c.Optional && c.TargetPath == "B"); }},
      {"click 270 480.5", K::Click,
       [](const Command& c) {
         EXPECT_FLOAT_EQ(c.X, 270);
         EXPECT_FLOAT_EQ(c.Y, 480.5f);
       }},
      {"drag-px 10 20 30 40 3", K::DragPixels,
       [](const Command& c) {
         EXPECT_FLOAT_EQ(c.X, 10);
         EXPECT_FLOAT_EQ(c.Y, 20);
         EXPECT_FLOAT_EQ(c.X2, 30);
         EXPECT_FLOAT_EQ(c.Y2, 40);
         EXPECT_EQ(c.Frames, 3);
       }},
      {"drag-px 10 20 30 40", K::DragPixels, [](const Command& c) { EXPECT_EQ(c.Frames, 10); }},
      {"clock 2027-01-03T07:00:00+08:00", K::Clock,
       [](const Command& c) {
         // 07:00 less eight hours is 23:00 the day before; the offset is kept apart, 8 * 3600 =
         // 28800 seconds, so the local time can be had again.
         EXPECT_EQ(c.UtcSeconds, 1798930800);  // 2027-01-02T23:00:00Z
         EXPECT_EQ(c.OffsetSeconds, 8 * 3600);
       }},
      {"ads nofill", K::Ads, [](const Command& c) { EXPECT_EQ(c.Ads, script::AdsOutcome::NoFill); }},
      {"ads close", K::Ads, [](const Command& c) { EXPECT_EQ(c.Ads, script::AdsOutcome::Close); }},
      {"set Money 500", K::Set,
       [](const Command& c) {
         EXPECT_EQ(c.Name, "Money");
         EXPECT_EQ(c.Value, "500");
       }},
      {"set GameStage GameWaiting", K::Set, nullptr},
      {"set IsLockNight false", K::Set, nullptr},
      {"set OverMultiple 1.5", K::Set, nullptr},
      {"set CommonClockInTime 1798930800", K::Set, nullptr},
      {"state out/before.json", K::State, [](const Command& c) { EXPECT_EQ(c.File, "out/before.json"); }},
      {"screenshot shot.png", K::Screenshot, [](const Command& c) { EXPECT_EQ(c.File, "shot.png"); }},
      {"quit", K::Quit, nullptr},
      {"  wait\t5   # settle", K::WaitFrames, [](const Command& c) { EXPECT_EQ(c.Text, "wait 5"); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Line);
    const Command c = ParseOne(r.Line);
    EXPECT_EQ(c.Type, r.Kind);
    if (r.Check) r.Check(c);
  }
}

TEST(ScriptParser, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
  script::Script s;
  ASSERT_FALSE(script::ParseScript("\xEF\xBB\xBF# a run\n\nwait 1\r\n   \n  # more\ntap GoBtn # go\n", s));
  ASSERT_EQ(s.Commands.size(), 2u);
  EXPECT_EQ(s.Commands[0].Line, 3);
  EXPECT_EQ(s.Commands[1].Line, 6);
  EXPECT_EQ(s.Commands[1].Text, "tap GoBtn");
}

TEST(ScriptParser, EachFaultNamesItsLine) {
  struct Row {
    const char* Text;
    int Line;
    const char* Says;
  };
  // A wrong number of arguments is told as what the command takes, a bad argument often by quoting
  // it. Commands are case sensitive, so Wait is unknown. 99999999999 is beyond an int, and 2027
  // has no 29 February. Model names, value types and stage names are refused at parsing, before a
  // command could run.
  const Row rows[] = {
      {"wait 1\njump 3", 2, "unknown command 'jump'"},
      {"Wait 1", 1, "unknown command 'Wait'"},
      {"wait", 1, "wait takes"},
      {"wait -1", 1, "not '-1'"},
      {"wait 2.5", 1, "not '2.5'"},
      {"wait 2s 3", 1, "wait takes"},
      {"wait -2s", 1, "not '-2s'"},
      {"wait-until", 1, "wait-until takes"},
      {"wait-until model.Gold==3", 1, "no plain value named 'Gold'"},
      {"wait-until model.Money==lots", 1, "Money takes a whole number"},
      {"wait-until model.Money<3", 1, "model.NAME==VALUE"},
      {"wait-until model.GameStage>=GameOver", 1, "compare it with =="},
      {"wait-until model.GameStage==Playing", 1, "GameWaiting, GamePlaying or GameOver"},
      {"wait-until robot.HP==3", 1, "robot.IsDie==true"},
      {"wait-until BagWin.shown", 1, "unknown condition"},
      {"wait-until BagWin.active 10", 1, "seconds"},
      {"\n\n\njoystick", 4, "joystick takes"},
      {"joystick right", 1, "not 'right'"},
      {"key enter down", 1, "unknown key 'enter'"},
      {"key space pressed", 1, "down or up"},
      {"key space", 1, "key takes"},
      {"tap", 1, "tap takes"},
      {"tap A B", 1, "tap takes"},
      {"try", 1, "try goes before tap or drag"},
      {"try wait 3", 1, "try goes before tap or drag"},
      {"try tap", 1, "tap takes"},
      {"drag A", 1, "drag takes"},
      {"drag A B 0", 1, "from 1"},
      {"drag A B many", 1, "not 'many'"},
      {"click 10", 1, "click takes"},
      {"click ten 10", 1, "not 'ten'"},
      {"drag-px 1 2 3", 1, "drag-px takes"},
      {"drag-px 1 2 3 x", 1, "not 'x'"},
      {"clock 2027-01-03T07:00:00", 1, "with its zone"},
      {"clock 2027-02-29T07:00:00Z", 1, "not '2027-02-29T07:00:00Z'"},
      {"clock 2027-01-03 07:00", 1, "clock takes"},
      {"clock tomorrow", 1, "with its zone"},
      {"ads maybe", 1, "reward, close, fail or nofill"},
      {"set Gold 5", 1, "no plain value named 'Gold'"},
      {"set Money", 1, "set takes"},
      {"set Money 1.5", 1, "Money takes a whole number"},
      {"set Money 99999999999", 1, "Money takes a whole number"},
      {"set IsLockNight yes", 1, "true or false"},
      {"set EquipDataList 1", 1, "no plain value named 'EquipDataList'"},
      {"set OverMultiple fast", 1, "takes a number"},
      {"state", 1, "state takes"},
      {"screenshot a.png b.png", 1, "screenshot takes"},
      {"quit now", 1, "quit takes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Text);
    script::Script s;
    const auto error = script::ParseScript(r.Text, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line, r.Line);
    EXPECT_NE(error->Message.find(r.Says), std::string::npos) << error->Message;
    // Searching with rfind from position 0 finds only a prefix: the report has to begin with the
    // word script, the file and the line.
    EXPECT_EQ(error->Format("run.txt").rfind("script run.txt:" + std::to_string(r.Line) + ": ", 0), 0u);
  }
}

TEST(ScriptParser, AFileThatCannotBeReadIsAnErrorOfTheWholeFile) {
  // The first path does not exist and the second is a folder. Lines count from 1, so the 0 in the
  // report stands for the whole file.
  for (const char* path : {"/nonexistent/run.txt", "/tmp"}) {
    SCOPED_TRACE(path);
    script::Script s;
    const auto error = script::LoadScript(path, s);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Format(path).rfind(std::string("script ") + path + ":0: cannot read the script", 0), 0u)
        << error->Format(path);
  }
}

// Only a plain file of a sane length is read: a FIFO would wait for a writer for ever and
// /dev/zero would fill the memory. The line names the file and what is wrong with it.
TEST(ScriptParser, OnlyAPlainFileOfASaneLengthIsRead) {
  const std::string dir = testsupport::NewTempFolder("ra-script");
  const std::string play = "wait 2\n";
  // Gives a text of exactly the asked size made of comments alone, so that only its length can be
  // refused. Full lines take 8 bytes and the rest is filled with #: 1048576 bytes are 131072 lines
  // with no rest, and one byte more adds a single #, itself a comment.
  const auto commentLines = [](size_t bytes) {
    std::string text;
    while (text.size() + 8 <= bytes) text += "# 45678\n";
    return text + std::string(bytes - text.size(), '#');
  };
  struct Row {
    const char* What;
    std::function<std::string()> Make;  // the path to read
    std::string Says;                   // empty: read and parsed
  };
  // Make runs just before its path is loaded, and the rows depend on their order: the link points
  // to the a.txt that the first row wrote. Each ofstream is a temporary that closes at the end of
  // its statement, so the whole text is in the file before the load. The last two rows sit on
  // either side of the limit.
  const Row rows[] = {
      {"a plain file", [&] { std::ofstream(dir + "/a.txt") << play; return dir + "/a.txt"; }, ""},
      {"a link to a plain file",
       [&] {
         std::filesystem::create_symlink(dir + "/a.txt", dir + "/link.txt");
         return dir + "/link.txt";
       },
       ""},
      {"a FIFO nobody writes", [&] { EXPECT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0); return dir + "/fifo"; },
       "it is a FIFO"},
      {"an endless device", [] { return std::string("/dev/zero"); }, "it is a device"},
      {"a folder", [&] { return dir; }, "it is a folder"},
      {"exactly the longest script",
       [&] { std::ofstream(dir + "/long.txt") << commentLines(script::kMaxScriptBytes); return dir + "/long.txt"; }, ""},
      {"a byte longer",
       [&] { std::ofstream(dir + "/longer.txt") << commentLines(script::kMaxScriptBytes + 1); return dir + "/longer.txt"; },
       "it is longer than 1048576 bytes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    const std::string path = r.Make();
    script::Script s;
    const auto error = script::LoadScript(path, s);
    if (r.Says.empty()) {
      // The streamed part is evaluated only if the check fails, and then error is set.
      EXPECT_FALSE(error) << error->Message;
      continue;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Format(path), "script " + path + ":0: cannot read the script: " + r.Says);
  }
  std::filesystem::remove_all(dir);
}

TEST(ScriptParser, TimesWithTheirZones) {
  struct Row {
    const char* Text;
    int64_t Utc;
    int64_t Offset;
  };
  // UTC is the local time less the offset: 18:30 at -0430 is 23:00, with an offset of -(4 * 3600 +
  // 30 * 60) = -16200. Seconds may be left out, and so may the colon in the offset. 2028 is a leap
  // year, so its 29 February is taken.
  const Row rows[] = {
      {"2027-01-03T07:00:00+08:00", 1798930800, 28800},
      {"2027-01-02T23:00:00Z", 1798930800, 0},
      {"2027-01-02T23:00Z", 1798930800, 0},
      {"2027-01-02T18:30:00-0430", 1798930800, -16200},
      {"2028-02-29T00:00:00+00:00", 1835395200, 0},
      {"1970-01-01T00:00:00Z", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Text);
    // Starting from -1 shows that both are written, as 0 is a right answer in some rows.
    int64_t utc = -1, offset = -1;
    ASSERT_TRUE(script::ParseIsoTime(r.Text, utc, offset));
    EXPECT_EQ(utc, r.Utc);
    EXPECT_EQ(offset, r.Offset);
  }
  // Each is wrong in one place: month 13, day 32, hour 24, minute 60, a one-digit offset, text
  // after the Z, a one-digit month, and 29 February in 2100, which is no leap year because it
  // divides by 100 but not by 400.
  for (const char* bad : {"2027-13-01T00:00:00Z", "2027-01-32T00:00:00Z", "2027-01-01T24:00:00Z",
                          "2027-01-01T00:60:00Z", "2027-01-01T00:00:00+8", "2027-01-01T00:00:00Zulu",
                          "2027-1-01T00:00:00Z", "2100-02-29T00:00:00Z"}) {
    int64_t utc = 0, offset = 0;
    EXPECT_FALSE(script::ParseIsoTime(bad, utc, offset)) << bad;
  }
}

// `set`, `wait-until` and `state` name the model's plain values: every one, in the model's
// declaration order (the order of a state file's "model" members), the saved ones included.
TEST(ScriptModelReadout, EveryPlainValueIsNamedInDeclarationOrder) {
  // The vector is compared as a whole, so a value added, dropped or moved in the model's list
  // fails here until this list follows.
  std::vector<std::string> names;
  for (const script::ModelProperty& p : script::ModelProperties()) names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "GameStage", "LanguageType", "DestroyNum", "IsHaveBagGuide", "IsHaveMoveGuide", "BuyCount",
                       "FusionCount", "NowMoney", "Money", "EnergyHP", "EnergyHPMAX", "DiffLevel", "MaxDiffLevel",
                       "NowScenesID", "IsLockNight", "CommonClockInTime", "AdClockInTime", "AdDrawTime",
                       "CommonDrawTime", "MaxFusionID", "DrawCount", "IsLogDestoryNum", "IsInitFireBase",
                       "IsOpenFireBase", "OverMultiple", "RewardedADIsLoad", "RewardedInterstitialADIsLoad",
                       "InterstitialADIsLoad"}));
  // Visits each saved field with its C++ type. A field that is an int, an int64_t or a bool must
  // be found under its own name with the matching Kind; one of another type must not be found at
  // all.
  game::ForEachSavedField([](const auto& field) {
    using V = typename std::decay_t<decltype(field)>::Type;
    const script::ModelProperty* p = script::FindModelProperty(field.Name);
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, int64_t> || std::is_same_v<V, bool>) {
      // An ASSERT returns from this lambda only, so the fields after a missing one are still
      // checked.
      ASSERT_NE(p, nullptr) << field.Name;
      const auto kind = std::is_same_v<V, int>       ? script::ModelProperty::Type::Int
                        : std::is_same_v<V, int64_t> ? script::ModelProperty::Type::Int64
                                                     : script::ModelProperty::Type::Bool;
      EXPECT_EQ(p->Kind, kind) << field.Name;
    } else {
      EXPECT_EQ(p, nullptr) << field.Name << " is no plain value";
    }
  });
}

}  // namespace
#endif
