/*
 * Keeps one process-wide table of 32 layer names, where a slot's index is the layer number and an
 * empty string marks a free slot. Registration and Reset touch slots 8 to 31 only, so the built-in
 * names below 8 stay put.
 */
#include "engine/Core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> n = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return n;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first free slot.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i)
    if (n[i] == name) return i;
  return -1;
}

int Layers::Register(std::string_view name) {
  int existing = NameToLayer(name);
  if (existing >= 0) return existing;
  auto& n = Names();
  for (int i = 8; i < 32; ++i)
    if (n[i].empty()) {
      n[i] = std::string(name);
      return i;
    }
  return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // Unknown names add no bit; "Default" and "UI" give 1 | 32 = 33.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

void Layers::Reset() {
  auto& n = Names();
  for (int i = 8; i < 32; ++i) n[i].clear();
}

}  // namespace engine
