#pragma once
#include <string>

#include "engine/UI/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold };

// A text label. Sizes are in the element's local units (canvas units at scale 1); the
// front end measures and draws the glyphs.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int FontSize = 40;
  TextAnchor Alignment = TextAnchor::MiddleCenter;
  FontStyle Style = FontStyle::Normal;
  // Fit the text into the rectangle with a size between MinSize and MaxSize.
  bool BestFit = false;
  int MinSize = 10;
  int MaxSize = 40;
  // An outline around the glyphs for high-contrast numbers; none while its alpha is 0.
  engine::Color OutlineColor = engine::Color::Clear();
  float OutlineWidth = 0;

  void Populate(UIDrawItem& item) const override;

 private:
  std::string text_;
};

}  // namespace engine
