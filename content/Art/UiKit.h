#pragma once
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace content {

// Lays out the game's screens: rectangles, images and the big outlined labels.
class UiKit {
 public:
  using Layout = engine::RectTransform::Layout;
  // Fills the parent's rectangle.
  static constexpr Layout kStretch{.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}};

  // A rectangle with no graphic.
  static engine::GameObject* Element(const char* name, engine::Transform* parent, const Layout& layout);
  // An image of the sprite (plain colour when null) tinted with the colour.
  static engine::Image* Picture(const char* name, engine::Transform* parent, const Layout& layout, engine::Color color,
                                std::shared_ptr<engine::Sprite> sprite = nullptr);
  // A rounded panel the size of its layout.
  static engine::Image* Panel(const char* name, engine::Transform* parent, const Layout& layout, engine::Color color,
                              int cornerRadius);
  // A bold label with a dark outline, readable over the bright arena; pointers pass through it.
  static engine::Text* Label(const char* name, engine::Transform* parent, const Layout& layout, const char* text,
                             int fontSize, engine::Color color,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};

}  // namespace content
