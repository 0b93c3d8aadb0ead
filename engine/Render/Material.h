#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Render/Texture2D.h"

namespace engine {

enum class ShaderKind { Lit, Unlit, Sky };
enum class BlendMode { Opaque, Transparent, Additive };

// Surface settings of a renderer: main colour, emission and named colour properties.
// "_Color" and "_EmissionColor" are the same values as Color and EmissionColor.
class Material {
 public:
  std::string Name;
  ShaderKind Shader = ShaderKind::Lit;
  BlendMode Blend = BlendMode::Opaque;
  Color MainColor = Color::White();
  Color EmissionColor = Color::Black();
  std::shared_ptr<Texture2D> MainTexture;
  // Sky materials: colours at the top, the horizon and below.
  Color SkyTop{0.35f, 0.55f, 0.9f, 1}, SkyHorizon{0.8f, 0.88f, 0.95f, 1}, SkyBottom{0.45f, 0.42f, 0.38f, 1};

  void SetColor(const std::string& property, Color c);
  Color GetColor(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

 private:
  std::map<std::string, Color> colors_;
};

}  // namespace engine
