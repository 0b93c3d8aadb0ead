// Any save text either reads back or is refused; what reads writes out again as text that
// reads to the same record. Mending it against the shipped tables leaves every item in play
// alone in a hole from 1 to 16 marked occupied, drops no item (those without a hole are
// kept out of play), and a mended record needs no second mending.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/MainScene.h"
#include "engine/Core/Log.h"
#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SaveData.h"

namespace {

const game::GameModel& Tables() {
  static game::GameModel* tables = [] {
    engine::Log::SetEcho(false);
    content::UseAssetsAt(std::string(RA_SOURCE_DIR) + "/assets");
    return game::GameModel::Instance();
  }();
  return *tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::GameModel& tables = Tables();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::SaveData first;
  std::string error;
  if (!game::SaveData::FromJson(text, first, error)) return 0;
  const std::string written = first.ToJson();
  game::SaveData second;
  if (!game::SaveData::FromJson(written, second, error)) std::abort();
  if (second.ToJson() != written) std::abort();

  {
    engine::LogCapture quiet;
    second.Mend(tables, "fuzz.json");
  }
  if (second.EquipDataList.size() + second.KeptOutEquipList.size() != first.EquipDataList.size()) std::abort();
  std::vector<int> owners(17, 0);
  for (const auto& item : second.EquipDataList)
    if (item->HoleID < 1 || item->HoleID > 16 || ++owners[item->HoleID] > 1) std::abort();
  if (second.HoleDataDic.size() != 16) std::abort();
  for (const auto& [hole, state] : second.HoleDataDic)
    if ((state == game::HoleOccupied) != (owners[hole] == 1)) std::abort();
  const std::string mended = second.ToJson();
  engine::LogCapture quiet;
  if (second.Mend(tables, "fuzz.json") != 0 || second.ToJson() != mended) std::abort();
  return 0;
}
