#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Services/FileAccess.h"
#include "tests/support/GameReset.h"
#include "tests/support/TempFolder.h"

namespace gametest {

// Every game test starts from a fresh process state: statics reset, a seeded random, an
// empty persistent data folder of its own, and the shipped tables and streaming assets.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameStatics();
    engine::Log::SetEcho(false);
    engine::Random::InitState(1234);
    DataDir = testsupport::NewTempFolder("ra-game");
    engine::Application::SetPersistentDataPath(DataDir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  }
  void TearDown() override {
    ResetGameStatics();
    engine::Log::SetEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(DataDir, ec);
  }

  std::string DataPath(const std::string& name) const { return engine::FileAccess::Combine(DataDir, name); }
  std::string SavePath() const { return DataPath("VRAK_1002_Save0.8.json"); }
  std::string ReadFile(const std::string& path) const {
    std::string text;
    if (!engine::FileAccess::ReadAllText(path, text)) return {};  // a missing file reads as empty
    return text;
  }
  void WriteFile(const std::string& path, const std::string& text) const {
    std::string error;
    ASSERT_TRUE(engine::FileAccess::WriteAllTextAtomic(path, text, error)) << error;
  }

  std::string DataDir;
  engine::HeadlessHost Host{1.0f / 60.0f};
};

}  // namespace gametest
