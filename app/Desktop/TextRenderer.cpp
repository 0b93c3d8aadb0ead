/*
 * Turns a UI text item into positioned, textured quads. Layout picks the font size, Wrap splits
 * the text into lines, and Rasterise renders each line to a GL texture that is cached by text,
 * weight, size and outline. Fonts are cached as well and stay open until destruction, while
 * EndFrame ages out lines that are no longer requested. Init must come first, and rasterising and
 * cleanup need a current GL context.
 */
#include "app/Desktop/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"

namespace desktop {

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxPixels = 512;
// Lines unused this many frames give their textures back.
constexpr uint64_t kKeepFrames = 90;

// The anchors count row by row, three to a row: value 5 gives 5 % 3 = 2 (right) and 5 / 3 = 1
// (middle).
int Horizontal(engine::TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Vertical(engine::TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower
}  // namespace

// Fonts must be closed before TTF_Quit shuts the library down.
TextRenderer::~TextRenderer() {
  for (auto& [key, line] : lines_)
    if (line.Texture) glDeleteTextures(1, &line.Texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

bool TextRenderer::Init() {
  if (TTF_Init() != 0) {
    engine::Log::Error(std::string("robot-arena: no text (") + TTF_GetError() + ")");
    return false;
  }
  ready_ = true;
  // Opening one regular font now reveals a missing file at start-up. ready_ is already set, so the
  // destructor still balances TTF_Init if this fails.
  if (!Font(false, 16, 0)) {
    engine::Log::Error(std::string("robot-arena: no text, the DejaVu font is missing: ") + kRegularFont);
    return false;
  }
  return true;
}

_TTF_Font* TextRenderer::Font(bool bold, int pixels, int outline) {
  // Clamped before the key is made, so every size above the limit shares one font.
  pixels = std::clamp(pixels, 1, kMaxPixels);
  const FontKey key{bold, pixels, outline};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixels);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  // A failed open is stored as null too, so the disk is not tried again on each request.
  fonts_.emplace(key, font);
  return font;
}

int TextRenderer::LineSkip(bool bold, int pixels) {
  TTF_Font* f = Font(bold, pixels, 0);
  return f ? TTF_FontLineSkip(f) : pixels;
}

int TextRenderer::MeasureWidth(bool bold, int pixels, const std::string& text) {
  TTF_Font* f = Font(bold, pixels, 0);
  int w = 0, h = 0;
  if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Always yields at least one line: empty text gives one empty line, and a trailing newline gives
// an empty last line. Layout relies on this when it subtracts one from the line count.
void TextRenderer::Wrap(const std::string& text, bool bold, int pixels, float width,
                        std::vector<std::string>& lines) {
  lines.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    // Greedy word wrap; a word wider than the rectangle stays whole on its own line.
    std::string line;
    size_t p = 0;
    while (p <= paragraph.size()) {
      size_t q = paragraph.find(' ', p);
      if (q == std::string::npos) q = paragraph.size();
      const std::string word = paragraph.substr(p, q - p);
      const std::string candidate = line.empty() ? word : line + " " + word;
      // The whole candidate is measured, space included. With width 100, "hello" at 60 and "hello
      // world" at 120, "hello" is pushed and "world" starts the next line.
      if (!line.empty() && MeasureWidth(bold, pixels, candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      p = q + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
}

// Returns the cached line or renders it anew; null when the font or a conversion fails, and that
// failure is not cached.
const TextRenderer::Line* TextRenderer::Rasterise(const std::string& text, bool bold, int pixels, int outline) {
  const LineKey key{text, bold, pixels, outline};
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.LastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(bold, pixels, outline);
  if (!font) return nullptr;
  // White glyphs let one texture serve every text colour, since the tint is multiplied in when
  // drawn; hence the key holds no colour.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return nullptr;
  Line line;
  line.Width = rgba->w;
  line.Height = rgba->h;
  line.LastUsed = frame_;
  glGenTextures(1, &line.Texture);
  glBindTexture(GL_TEXTURE_2D, line.Texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The row length counts pixels while pitch counts bytes, four to a pixel: a pitch of 256 means
  // 64. Without it, padded rows would come out skewed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  // Rows go up top row first; the quads flip them back.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This is global GL state, so it is reset for later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return &lines_.emplace(key, line).first->second;
}

// Quad positions are relative to the rectangle's bottom left corner, with y pointing up.
void TextRenderer::Layout(const engine::UIDrawItem& item, float width, float height, std::vector<Glyphs>& out) {
  out.clear();
  if (!ready_ || item.Text.empty()) return;
  const bool bold = item.Style == engine::FontStyle::Bold;
  int pixels = static_cast<int>(std::lround(item.FontPixels));
  if (item.BestFit) {
    // The largest size whose wrapped lines fit the rectangle, within the allowed range.
    const int lo = std::max(1, static_cast<int>(std::lround(item.MinFontPixels)));
    // Remains the answer when no size fits, so the text may then overflow.
    int best = lo;
    // Binary search. From 10 to 20, with 16 the largest fit, it tries 15 (fits), 18 (no), 16
    // (fits), 17 (no) and keeps 16.
    for (int hi = std::max(lo, static_cast<int>(std::lround(item.MaxFontPixels))), l = lo; l <= hi;) {
      const int mid = (l + hi) / 2;
      Wrap(item.Text, bold, mid, width, scratch_);
      int widest = 0;
      for (const std::string& s : scratch_) widest = std::max(widest, MeasureWidth(bold, mid, s));
      const bool fits = widest <= width && static_cast<float>(LineSkip(bold, mid)) * scratch_.size() <= height;
      if (fits) {
        best = mid;
        l = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    pixels = best;
  }
  if (pixels < 1) return;
  pixels = std::min(pixels, kMaxPixels);
  Wrap(item.Text, bold, pixels, width, scratch_);
  const int skip = LineSkip(bold, pixels);
  TTF_Font* font = Font(bold, pixels, 0);
  const int lineHeight = font ? TTF_FontHeight(font) : pixels;
  // Line steps between the lines plus one full glyph height: three lines with skip 20 and height
  // 19 make 59. Centred in a height of 100, the top is at 79.5, leaving 20.5 above and below.
  const float block = static_cast<float>(skip) * (scratch_.size() - 1) + lineHeight;
  float top;
  switch (Vertical(item.Alignment)) {
    case 0: top = height; break;
    case 1: top = (height + block) * 0.5f; break;
    default: top = block; break;
  }
  // A fully transparent outline counts as none, which saves rasterising it.
  const int outline = item.OutlineColor.a > 0 ? static_cast<int>(std::lround(item.OutlinePixels)) : 0;
  // Held back and appended after all the outlines, so that quads drawn in list order never put one
  // line's outline over another's fill.
  std::vector<Glyphs> fills;
  for (size_t i = 0; i < scratch_.size(); ++i) {
    // Blank lines need no quad, but their index still moves the following lines down.
    if (scratch_[i].empty()) continue;
    const Line* line = Rasterise(scratch_[i], bold, pixels, 0);
    if (!line) continue;
    const float w = static_cast<float>(line->Width);
    float x;
    switch (Horizontal(item.Alignment)) {
      case 0: x = 0; break;
      case 1: x = (width - w) * 0.5f; break;
      default: x = width - w; break;
    }
    const float y = top - static_cast<float>(skip) * i - line->Height;
    // Whole pixels keep the glyphs crisp when the label is not rotated.
    x = std::round(x);
    const float yr = std::round(y);
    fills.push_back({line->Texture, x, yr, w, static_cast<float>(line->Height), false});
    // The outlined image extends past the fill by the outline on each side, so its quad is shifted
    // left and down by that much to stay aligned.
    if (outline > 0)
      if (const Line* o = Rasterise(scratch_[i], bold, pixels, outline))
        out.push_back({o->Texture, x - outline, yr - outline, static_cast<float>(o->Width),
                       static_cast<float>(o->Height), true});
  }
  out.insert(out.end(), fills.begin(), fills.end());
}

void TextRenderer::EndFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last used in frame 10 survives frame 100 (difference 90) and goes at 101. Quads hold
    // only the texture name, so they must not be kept beyond that.
    if (frame_ - it->second.LastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.Texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
