// Any save text is loaded into a started game: the model, the robot and its mounts, the bag
// window, a few frames of the run, the bag opened (which saves) and a few frames more.
// Whatever the text, the game starts, every owned item in play stands alone in a hole from
// 1 to 16 marked occupied, the save written by the bag reads back needing no mending, and a
// save that reads well loses no item (the first-run gift may add up to three).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Services/FileAccess.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SaveData.h"
#include "game/View/UIView/MainGameScenes.h"
#include "tests/support/GameReset.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string& DataDir() {
  static const std::string dir = [] {
    std::string made = testsupport::NewTempFolder("ra-fuzz-game");
    fs::create_directories(made + "/streaming");
    std::string error;
    // Analytics off: the first frame starts the game.
    engine::FileAccess::WriteAllTextAtomic(made + "/streaming/admob-adunits.json", R"({"ISOPEN_FIREBASE":false})",
                                           error);
    fs::create_directories(made + "/save");
    return made;
  }();
  return dir;
}

void FreshProcess(const std::string& saveDir) {
  gametest::ResetGameStatics();
  engine::Random::InitState(1);
  content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
  engine::Application::SetStreamingAssetsPath(DataDir() + "/streaming");
  engine::Application::SetPersistentDataPath(saveDir);
}

void CheckHoles(const game::GameModel& m) {
  std::vector<int> owners(17, 0);
  for (const auto& item : m.EquipDataList) {
    if (item->HoleID < 1 || item->HoleID > 16 || ++owners[item->HoleID] > 1) std::abort();
  }
  if (m.HoleDataDic.size() != 16) std::abort();
  for (const auto& [hole, state] : m.HoleDataDic)
    if (hole < 1 || hole > 16 || state < 0 || state > 3 || (state == game::HoleOccupied) != (owners[hole] == 1))
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  const std::string saveDir = DataDir() + "/save";
  std::error_code ec;
  fs::remove_all(saveDir, ec);
  fs::create_directories(saveDir, ec);
  FreshProcess(saveDir);
  const std::string path = engine::FileAccess::Combine(saveDir, "VRAK_1002_Save0.8.json");
  std::string error;
  engine::FileAccess::WriteAllTextAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size), error);

  game::SaveData given;
  const bool readable = game::SaveData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), given, error);

  content::BuildMainScene();
  engine::HeadlessHost host(1.0f / 60.0f);
  host.Run(4);
  game::GameManager* manager = game::GameManager::Instance.Get();
  if (!manager || !manager->IsGameStarted()) std::abort();
  CheckHoles(*manager->gameModel);
  manager->OpenBag();
  host.Run(3);
  CheckHoles(*manager->gameModel);

  // The written save reads well and needs no mending at the next start.
  std::string written;
  game::SaveData next;
  if (!engine::FileAccess::ReadAllText(path, written) || !game::SaveData::FromJson(written, next, error)) std::abort();
  if (readable && (next.EquipDataList.size() < given.EquipDataList.size() ||
                   next.EquipDataList.size() > given.EquipDataList.size() + 3))
    std::abort();
  {
    engine::LogCapture quiet;
    if (next.Mend(*manager->gameModel, path) != 0) std::abort();
  }
  gametest::ResetGameStatics();
  return 0;
}
