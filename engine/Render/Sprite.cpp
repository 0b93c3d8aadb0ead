/*
 * Makes a sprite that covers a whole texture and borrows its name if none is given.
 */
#include "engine/Render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> tex, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->Name = name.empty() ? tex->Name : std::move(name);
  s->PixelRect = Rect(0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height()));
  // Moved last, since the lines above still read tex.
  s->Texture = std::move(tex);
  return s;
}

}  // namespace engine
