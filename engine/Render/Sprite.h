#pragma once
#include <memory>
#include <string>

#include "engine/Math/Rect.h"
#include "engine/Render/Texture2D.h"

namespace engine {

// A region of a texture drawn by UI images.
struct Sprite {
  std::string Name;
  std::shared_ptr<Texture2D> Texture;
  Rect PixelRect;  // region in the texture, in pixels
  Vector2 Pivot{0.5f, 0.5f};

  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> tex, std::string name = {});
};

}  // namespace engine
