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

// A played save holding `items` owned items, all saved in hole 17 (none can stand there).
std::string SaveText(int items) {
  game::SaveData save;
  save.IsHaveBagGuide = false;
  const std::string art(1, '1');
  for (int i = 0; i < items; ++i) {
    auto item = std::make_shared<game::EquipData>();
    item->config = std::make_shared<game::EquipConfigData>(
        game::EquipConfigData{1101, "Blaster", 1, 1, 10, 0, 1.0f, 30.0f, 1102, 1});
    item->Level = 1;
    item->EquipType = 1;
    item->Hurt = 10;
    item->AttackTime = 1.0f;
    item->FusionID = 1102;
    item->IsFusion = true;
    item->ArtID = art;
    item->HoleID = 17;
    save.EquipDataList.push_back(item);
  }
  return save.ToJson();
}

// Everything a process does from its start to StartGame: tables, save, scene creation,
// the ad configuration and the analytics check, on a fresh process state each time. With
// a save of `items` items (-1: no save) it counts the start's log lines and their bytes.
void BootToStartGame(benchmark::State& state, int items) {
  Log::SetEcho(false);
  const std::string text = items >= 0 ? SaveText(items) : std::string();
  size_t lines = 0, logBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gametest::ResetGameStatics();
    const std::string dir = FreshFolder();
    Application::SetPersistentDataPath(dir);
    if (items >= 0) {
      std::FILE* f = std::fopen((dir + "/VRAK_1002_Save0.8.json").c_str(), "wb");
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    LogCapture log;
    state.ResumeTiming();

    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    content::BuildMainScene();
    HeadlessHost host(1.0f / 60.0f);
    const bool started =
        host.RunUntil([] { return game::GameManager::Instance && game::GameManager::Instance->IsGameStarted(); }, 100000);

    state.PauseTiming();
    if (!started) state.SkipWithError("start-up did not reach StartGame");
    lines = log.Lines().size();
    logBytes = 0;
    for (const auto& line : log.Lines()) logBytes += line.Text.size();
    gametest::ResetGameStatics();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["save bytes"] = static_cast<double>(text.size());
  state.counters["log lines"] = static_cast<double>(lines);
  state.counters["log bytes"] = static_cast<double>(logBytes);
}

void BM_StartupFirstRun(benchmark::State& state) { BootToStartGame(state, -1); }
void BM_StartupWithSave(benchmark::State& state) { BootToStartGame(state, 0); }
// A hostile save of 100,000 items that no hole can take: 16 are placed, the rest kept in
// the save out of play.
void BM_StartupWithHostileSave(benchmark::State& state) { BootToStartGame(state, static_cast<int>(state.range(0))); }

// The bag's save after such a start: the kept-out items are written back every time.
void BM_SaveGameWithKeptOutItems(benchmark::State& state) {
  Log::SetEcho(false);
  gametest::ResetGameStatics();
  const std::string dir = FreshFolder();
  Application::SetPersistentDataPath(dir);
  {
    const std::string text = SaveText(static_cast<int>(state.range(0)));
    std::FILE* f = std::fopen((dir + "/VRAK_1002_Save0.8.json").c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  content::BuildMainScene();
  auto* gm = game::GameManager::Instance.Get();
  gm->SaveGame();  // the first save also keeps the original
  for (auto _ : state) gm->SaveGame();
  state.counters["kept out"] = static_cast<double>(game::GameModel::Instance()->KeptOutEquipList.size());
  gametest::ResetGameStatics();
  std::filesystem::remove_all(dir);
}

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
BENCHMARK(BM_StartupWithHostileSave)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameWithKeptOutItems)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameFullBag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRecordToJsonFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
