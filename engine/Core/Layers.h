#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named layers 0..31. Layer 0 is "Default"; others are named on first Register.
class Layers {
 public:
  // Index of the name, giving it the next free index when it has none (-1 when all 32 are taken).
  static int Register(std::string_view name);
  // -1 when the name is unknown.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  static void Reset();
};

}  // namespace engine
