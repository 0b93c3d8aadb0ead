// Start-up of the game and the save of a full bag, headless.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/SaveData/SaveData.h"
#include "tests/support/GameReset.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

std::string FreshFolder() { return testsupport::NewTempFolder("ra-bench"); }

// Everything a process does from its start to StartGame: tables, save, scene creation,
// the ad configuration and the analytics check, on a fresh process state each time.
void BootToStartGame(benchmark::State& state, bool withSave) {
  Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    gametest::ResetGameStatics();
    const std::string dir = FreshFolder();
    Application::SetPersistentDataPath(dir);
    if (withSave) {
      game::SaveData save;
      save.IsHaveBagGuide = false;
      std::FILE* f = std::fopen((dir + "/VRAK_1002_Save0.8.json").c_str(), "wb");
      const std::string text = save.ToJson();
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    state.ResumeTiming();

    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    content::BuildMainScene();
    HeadlessHost host(1.0f / 60.0f);
    const bool started =
        host.RunUntil([] { return game::GameManager::Instance && game::GameManager::Instance->IsGameStarted(); }, 100000);

    state.PauseTiming();
    if (!started) state.SkipWithError("start-up did not reach StartGame");
    gametest::ResetGameStatics();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
}

void BM_StartupFirstRun(benchmark::State& state) { BootToStartGame(state, false); }
void BM_StartupWithSave(benchmark::State& state) { BootToStartGame(state, true); }

// A full bag: sixteen owned items, one in every hole.
struct FullBag {
  std::string Dir;
  FullBag() {
    Log::SetEcho(false);
    gametest::ResetGameStatics();
    Dir = FreshFolder();
    Application::SetPersistentDataPath(Dir);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    content::BuildMainScene();
    auto* gm = game::GameManager::Instance.Get();
    gm->LoadScenes(1);
    for (int hole = 1; hole <= 16; ++hole) gm->AddEquip(gm->GetBagItem(hole), 1101 + (hole - 1) % 14);
  }
  ~FullBag() {
    gametest::ResetGameStatics();
    std::filesystem::remove_all(Dir);
  }
};

void BM_SaveGameFullBag(benchmark::State& state) {
  FullBag bag;
  auto* gm = game::GameManager::Instance.Get();
  if (game::GameModel::Instance()->EquipDataList.size() != 16) state.SkipWithError("the bag is not full");
  for (auto _ : state) gm->SaveGame();
}

// The same save without the file: the record and its JSON text.
void BM_SaveRecordToJsonFullBag(benchmark::State& state) {
  FullBag bag;
  size_t bytes = 0;
  for (auto _ : state) {
    game::SaveData record;
    record.SaveGameData();
    std::string text = record.ToJson();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameFullBag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordToJsonFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
