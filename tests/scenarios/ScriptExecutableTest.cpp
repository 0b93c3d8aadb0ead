#if defined(RA_HAS_SCRIPT) && defined(RA_ARENA_BINARY)
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/GameTestFixture.h"

namespace gametest {

namespace {

// The executable itself: exit codes and the one line a failed script prints.
class ScriptExecutable : public GameTest {
 protected:
  struct Outcome {
    int Code = -1;
    std::string ScriptLines;  // the error output's lines that start with "script "
    std::string Out;
  };
  // Headless unless the arguments ask for the window; screenshots draw through SDL's
  // offscreen driver, whose GL keeps memory alive at exit: the driver is preloaded so that
  // memory stays the driver's, and the leak suppression names it.
  static std::string LeakCheck() {
    const std::string driver = RA_GL_DRIVER_LIBS;
    if (driver.empty()) return "ASAN_OPTIONS=detect_leaks=0 ";
    return "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + driver +
           " LSAN_OPTIONS=suppressions=" + RA_LSAN_GL_SUPPRESSIONS + " ";
  }
  Outcome Run(const std::string& args, bool window = false) {
    const std::string out = DataPath("out.log"), err = DataPath("err.log");
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + LeakCheck() +
                                std::string(RA_ARENA_BINARY) + (window ? "" : " --headless") + " --seed 3 --data-dir " +
                                DataPath("data") + " " + args + " > " + out + " 2> " + err;
    const int status = std::system(command.c_str());
    Outcome o;
    o.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.Out = ReadFile(out);
    std::istringstream lines(ReadFile(err));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("script ", 0) == 0) o.ScriptLines += line + "\n";
    return o;
  }
  void CheckScreenshots(bool window);
  std::string Script(const std::string& text) {
    const std::string path = DataPath("run.script");
    WriteFile(path, text);
    return path;
  }
};

TEST_F(ScriptExecutable, ExitCodesAndTheLineThatSaysWhy) {
  struct Row {
    const char* Name;
    std::string Text;  // empty: no such file
    int Code;
    std::string Line;  // after "script FILE:"
  };
  const Row rows[] = {
      {"a whole script", "wait 10\nset Money 900\nstate " + DataPath("s.json") + "\n", 0, ""},
      {"no such file", "", 2, "0: cannot read the script: No such file or directory"},
      {"bad argument", "wait 10\n\nkey space held\n", 2, "3: a key goes down or up, not 'held'"},
      {"hidden button", "wait-until LoadTip.active==false 10s\ntap GoBtn\n", 3,
       "2: tap GoBtn: MainGameView/Screen/BagWin/GoBtn is hidden"},
      {"quit before the end", "wait 2\nquit\ntap GoBtn\n", 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    const std::string file = r.Text.empty() ? DataPath("missing.script") : Script(r.Text);
    const Outcome o = Run("--script " + file);
    EXPECT_EQ(o.Code, r.Code) << o.Out;
    EXPECT_EQ(o.ScriptLines, r.Line.empty() ? "" : "script " + file + ":" + r.Line + "\n");
  }
  EXPECT_NE(ReadFile(DataPath("s.json")).find("\"Money\":900"), std::string::npos);
  EXPECT_EQ(ReadFile(DataPath("data/VRAK_1002_Save0.8.json")).find("900"), std::string::npos)
      << "the tool saves nothing";
}

TEST_F(ScriptExecutable, FrameTimeSetsTheLengthOfAHeadlessFrame) {
  const Outcome o = Run("--frame-time 0.1 --script " + Script("wait 1s\nstate " + DataPath("s.json") + "\n"));
  ASSERT_EQ(o.Code, 0) << o.Out;
  EXPECT_EQ(ReadFile(DataPath("s.json")).rfind("{\"frame\":10,\"time\":1.0", 0), 0u) << ReadFile(DataPath("s.json"));
}

// A screenshot is written, and one that cannot be written stops the script.
void ScriptExecutable::CheckScreenshots(bool window) {
  const std::string png = DataPath("shot.png");
  const std::string file = Script("wait 3\nscreenshot " + png + "\nscreenshot /nonexistent/folder/b.png\n");
  const Outcome o = Run("--script " + file, window);
  EXPECT_EQ(o.Code, 3) << o.Out;
  EXPECT_EQ(o.ScriptLines,
            "script " + file + ":3: screenshot /nonexistent/folder/b.png: could not write /nonexistent/folder/b.png\n");
  EXPECT_EQ(ReadFile(png).substr(0, 4), "\x89PNG");
}

TEST_F(ScriptExecutable, ScreenshotsHeadless) { CheckScreenshots(false); }
TEST_F(ScriptExecutable, ScreenshotsInTheWindow) { CheckScreenshots(true); }

}  // namespace
}  // namespace gametest
#endif
