#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Text.h"

namespace engine {

class Graphic;

// One thing the front end draws, with everything resolved: screen pixels (origin
// bottom-left), final colour, and for images the exact triangles to fill. Items of a world
// canvas (UIWorldCanvas) give their 2D points in the canvas plane instead, in canvas units,
// and the same points in the world beside them.
struct UIDrawItem {
  enum class Kind { Image, Text };
  struct Vertex {
    Vector2 Position;  // screen pixels
    Vector2 UV;        // texture coordinates, (0, 0) at the texture's bottom-left
    Vector3 World;     // world canvases only: the vertex in the world
  };

  Kind Type = Kind::Image;
  // The component drawn; valid until the scene next changes.
  const Graphic* Source = nullptr;
  // The element's rectangle: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> Corners{};
  // World canvases only: the same corners in the world.
  std::array<Vector3, 4> WorldCorners{};
  // Colour × button tint, alpha × canvas groups.
  engine::Color Color;
  // Images: null draws plain colour.
  std::shared_ptr<engine::Sprite> Sprite;
  // Images: three vertices per triangle, fill and aspect already applied; empty draws nothing.
  std::vector<Vertex> Triangles;

  // Texts: laid out inside Corners.
  std::string Text;
  float FontPixels = 0;
  TextAnchor Alignment = TextAnchor::UpperLeft;
  FontStyle Style = FontStyle::Normal;
  // Shrink the font (not below MinFontPixels) until the text fits; grow up to MaxFontPixels.
  bool BestFit = false;
  float MinFontPixels = 0;
  float MaxFontPixels = 0;
  engine::Color OutlineColor = engine::Color::Clear();
  float OutlinePixels = 0;
};

}  // namespace engine
