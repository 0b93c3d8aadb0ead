// Any table text is cut into rows and read by every table loader without a crash; bad rows
// are logged and skipped, and the references between the tables are checked.
#include <cstdint>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "game/Model/ConfigCheck.h"
#include "game/Model/GameModel.h"
#include "game/Tool/CSVToolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  auto text = std::make_shared<engine::TextAsset>();
  text->Text.assign(reinterpret_cast<const char*>(data), size);
  engine::Resources::Register("Config/Fuzz", text);
  game::GameModel model;
  game::CSVToolkit::LoadFile("Config/Fuzz", [&](const game::CSVRows& rows) {
    model.GetEquipConfig(rows);
    model.GetMonsterConfig(rows);
    model.GetRewardBoxConfig(rows);
    model.GetDifficultyLevelConfig(rows);
    model.GetADModIDConfig(rows);
    model.GetClockInConfig(rows);
  });
  game::CheckConfigReferences(model);
  return 0;
}
