#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/UI/UIDrawItem.h"

struct _TTF_Font;

namespace desktop {

// Text labels through SDL2_ttf with the DejaVu fonts. Lines are rasterised white at the
// label's pixel size and kept as textures while they are drawn; the UI pass tints them.
class TextRenderer {
 public:
  // One line ready to draw: a texture and where its quad goes, in the label's frame
  // (pixels from the rectangle's bottom-left corner along its edges).
  struct Glyphs {
    GLuint Texture = 0;
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool Outline = false;
  };

  TextRenderer() = default;
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False (logged) when SDL2_ttf or the fonts are missing; texts are then not drawn.
  bool Init();
  // Lays out a text item inside a rectangle of the given size in pixels: wrapping at word
  // boundaries, best fit, alignment, outline. The outline quads come first.
  void Layout(const engine::UIDrawItem& item, float width, float height, std::vector<Glyphs>& out);
  // Forgets lines not drawn for a while; call once per frame.
  void EndFrame();

 private:
  struct Line {
    GLuint Texture = 0;
    int Width = 0, Height = 0;
    uint64_t LastUsed = 0;
  };
  using FontKey = std::tuple<bool, int, int>;                // bold, pixels, outline
  using LineKey = std::tuple<std::string, bool, int, int>;  // text, bold, pixels, outline

  _TTF_Font* Font(bool bold, int pixels, int outline);
  int LineSkip(bool bold, int pixels);
  int MeasureWidth(bool bold, int pixels, const std::string& text);
  void Wrap(const std::string& text, bool bold, int pixels, float width, std::vector<std::string>& lines);
  const Line* Rasterise(const std::string& text, bool bold, int pixels, int outline);

  bool ready_ = false;
  std::map<FontKey, _TTF_Font*> fonts_;
  std::map<LineKey, Line> lines_;
  uint64_t frame_ = 1;
  std::vector<std::string> scratch_;
};

}  // namespace desktop
