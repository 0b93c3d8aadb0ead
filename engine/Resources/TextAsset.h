#pragma once
#include <string>

namespace engine {

// A text resource (configuration tables and other shipped text).
struct TextAsset {
  std::string Name;
  std::string Text;
};

}  // namespace engine
