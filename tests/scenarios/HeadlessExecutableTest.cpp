/*
 * Runs the game binary without a window on its own data folder, then checks the exit code, the
 * save it wrote and its log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/Model/SaveData/SaveData.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

namespace {

#ifdef RA_ARENA_BINARY
class HeadlessExecutable : public GameTest {};

TEST_F(HeadlessExecutable, AnEmptyDataFolderGetsTheNewGameSaveAndReachesStartGameOnce) {
  // The log lies beside the data folder, so it adds nothing to it.
  const std::string logPath = DataDir + ".log";
  const std::string command = std::string(RA_ARENA_BINARY) + " --headless --frames 120 --seed 7 --data-dir " + DataDir +
                              " > " + logPath + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(logPath);
  EXPECT_EQ(ReadFile(SavePath()), game::SaveData().ToJson());
  const std::string log = ReadFile(logPath);
  size_t lines = 0;
  // Searching on from at + 1 counts repeats too, so two starts would give 2.
  for (size_t at = log.find("StartGame: the first run begins"); at != std::string::npos;
       at = log.find("StartGame: the first run begins", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << log;
  std::filesystem::remove(logPath);
}
#endif

}  // namespace
}  // namespace gametest
