// Any save text either reads back or is refused; what reads writes out again as text that
// reads to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/Model/SaveData/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::SaveData first;
  std::string error;
  if (!game::SaveData::FromJson(text, first, error)) return 0;
  const std::string written = first.ToJson();
  game::SaveData second;
  if (!game::SaveData::FromJson(written, second, error)) std::abort();
  if (second.ToJson() != written) std::abort();
  return 0;
}
