/*
 * Walks the root canvases and turns their graphics into draw items, screen canvases in one pass
 * and world canvases in the other. For each graphic the shared fields are set first, then Populate
 * adds what its kind needs. World items are worked out in the canvas plane and then carried into
 * the world.
 */
#include "engine/UI/UIDrawList.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace engine {

void UIDrawList::Collect(std::vector<UIDrawItem>& out) {
  out.clear();
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    if (canvas->IsWorldSpace()) continue;
    canvas->UpdateLayout();
    graphics.clear();
    canvas->CollectGraphics(graphics);
    for (const Graphic* g : graphics) {
      UIDrawItem item;
      item.Source = g;
      item.Corners = g->GetRectTransform()->ScreenCorners();
      item.Color = g->DrawColor();
      // Corners and Color must be set by now: Text, for one, reads both in Populate to scale its
      // font and fade its outline.
      g->Populate(item);
      out.push_back(std::move(item));
    }
  }
}

void UIDrawList::CollectWorld(std::vector<UIWorldCanvas>& out) {
  out.clear();
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    if (!canvas->IsWorldSpace()) continue;
    graphics.clear();
    canvas->CollectGraphics(graphics);
    const Transform* plane = canvas->GetTransform();
    UIWorldCanvas drawn;
    drawn.Source = canvas;
    drawn.Viewer = canvas->EventCamera();
    drawn.SortingOrder = canvas->SortingOrder;
    drawn.PlaneToWorld = plane->LocalToWorldMatrix();
    const Matrix4x4 worldToPlane = drawn.PlaneToWorld.Inverse();
    // Everything is laid flat on the plane, so the front end needs one placement per canvas.
    auto toWorld = [&](Vector2 p) { return drawn.PlaneToWorld.MultiplyPoint3x4({p.x, p.y, 0}); };
    for (const Graphic* g : graphics) {
      UIDrawItem item;
      item.Source = g;
      item.Color = g->DrawColor();
      if (item.Color.a <= 0) continue;
      const auto world = g->GetRectTransform()->WorldCorners();
      for (int i = 0; i < 4; ++i) {
        // Dropping z flattens a graphic that is tilted or lifted off the canvas. WorldCorners are
        // then rebuilt from the flat point, so both sets of corners agree.
        const Vector3 p = worldToPlane.MultiplyPoint3x4(world[i]);
        item.Corners[i] = {p.x, p.y};
        item.WorldCorners[i] = toWorld(item.Corners[i]);
      }
      g->Populate(item);
      // Emptiness is known only once Populate has run.
      if (item.Type == UIDrawItem::Kind::Image && item.Triangles.empty()) continue;
      if (item.Type == UIDrawItem::Kind::Text && item.Text.empty()) continue;
      for (UIDrawItem::Vertex& v : item.Triangles) v.World = toWorld(v.Position);
      drawn.Items.push_back(std::move(item));
    }
    // toWorld refers to drawn, so the move has to come after its last use.
    if (!drawn.Items.empty()) out.push_back(std::move(drawn));
  }
}

}  // namespace engine
