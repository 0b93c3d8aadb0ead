#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/GameTestFixture.h"

namespace gametest {

namespace {

#ifdef RA_ARENA_BINARY
class DataFolderOption : public GameTest {};

// An empty folder name would save into whatever folder the game was started from.
TEST_F(DataFolderOption, AnEmptyDataFolderIsACommandLineErrorAndSavesNothing) {
  const std::string logPath = DataDir + "/run.log";
  const std::string command = "cd " + DataDir + " && " + std::string(RA_ARENA_BINARY) +
                              " --headless --frames 5 --data-dir '' > " + logPath + " 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(ReadFile(logPath).find("--data-dir"), std::string::npos) << ReadFile(logPath);
  EXPECT_FALSE(std::filesystem::exists(DataDir + "/VRAK_1002_Save0.8.json"));
}
#endif

}  // namespace
}  // namespace gametest
