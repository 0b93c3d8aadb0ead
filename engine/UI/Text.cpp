/*
 * Fills a draw item with the label's text and style, turning sizes in local units into screen
 * pixels.
 */
#include "engine/UI/Text.h"

#include "engine/UI/RectTransform.h"
#include "engine/UI/UIDrawItem.h"

namespace engine {

void Text::Populate(UIDrawItem& item) const {
  item.Type = UIDrawItem::Kind::Text;
  item.Text = text_;
  // Pixels per local unit, measured up the left edge as drawn.
  const float height = GetRectTransform()->Size().y;
  // A rectangle 50 units high drawn 100 pixels tall gives 2, so FontSize 40 becomes 80 pixels.
  // Zero height gives 0, avoiding the division.
  const float pixelsPerUnit = height > 0 ? Vector2::Distance(item.Corners[1], item.Corners[0]) / height : 0.0f;
  item.FontPixels = FontSize * pixelsPerUnit;
  item.Alignment = Alignment;
  item.Style = Style;
  item.BestFit = BestFit;
  item.MinFontPixels = MinSize * pixelsPerUnit;
  item.MaxFontPixels = MaxSize * pixelsPerUnit;
  item.OutlineColor = OutlineColor;
  // The outline fades together with the text.
  item.OutlineColor.a *= item.Color.a;
  item.OutlinePixels = OutlineWidth * pixelsPerUnit;
}

}  // namespace engine
