#include "engine/UI/UIDrawList.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace engine {

void UIDrawList::Collect(std::vector<UIDrawItem>& out) {
  out.clear();
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    canvas->UpdateLayout();
    graphics.clear();
    canvas->CollectGraphics(graphics);
    for (const Graphic* g : graphics) {
      UIDrawItem item;
      item.Source = g;
      item.Corners = g->GetRectTransform()->ScreenCorners();
      item.Color = g->DrawColor();
      g->Populate(item);
      out.push_back(std::move(item));
    }
  }
}

}  // namespace engine
