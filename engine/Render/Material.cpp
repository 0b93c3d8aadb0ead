/*
 * Routes the two built-in colour names to their own fields and all others to a map, so both ways
 * of access agree.
 */
#include "engine/Render/Material.h"

namespace engine {

void Material::SetColor(const std::string& property, Color c) {
  if (property == "_Color")
    MainColor = c;
  else if (property == "_EmissionColor")
    EmissionColor = c;
  else
    colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
  if (property == "_Color") return MainColor;
  if (property == "_EmissionColor") return EmissionColor;
  auto it = colors_.find(property);
  // An unset name reads as black and is not added; HasProperty tells it from a stored black.
  return it == colors_.end() ? Color::Black() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  return property == "_Color" || property == "_EmissionColor" || colors_.count(property) > 0;
}

}  // namespace engine
