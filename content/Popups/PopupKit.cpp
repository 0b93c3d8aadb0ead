/*
 * Assembles the shared parts of the pop-up cards from panels, pictures and labels. A builder makes
 * the root, adds the card, places its content on the transform that `Card` returns, and calls
 * `Hide` last. Decorative pictures have `RaycastTarget` switched off so that they do not take
 * presses meant for the button beneath them.
 */
#include "content/Popups/PopupKit.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/PopupArt.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace content {

using namespace engine;

// At a scale of 0.3 the button still covers 1200 by 1800 units. It must be created before the
// card, or it would lie over the card's buttons.
Button* PopupKit::Background(const char* name, Transform* tip) {
  // Larger than any screen, so that it lies under every point around the card even while
  // the pop-up scales in from 0.3.
  Image* image = UiKit::Picture(name, tip, {.SizeDelta = {4000, 6000}}, Color{0, 0, 0, 0});
  return image->GetGameObject()->AddComponent<Button>();
}

Transform* PopupKit::Card(Transform* tip, Vector2 size, const char* title) {
  // The rim is the parent and shows as a border of 8 units around the card. The inner card is what
  // gets returned, so content is placed relative to it.
  Image* rim = UiKit::Panel("CardRim", tip, {.SizeDelta = {size.x + 16, size.y + 16}}, kCardRim, 64);
  Image* card = UiKit::Panel("Card", rim->GetTransform(), {.SizeDelta = size}, kCardColor, 56);
  Transform* c = card->GetTransform();
  Image* ribbon = UiKit::Panel("TitleRibbon", c,
                               {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {0, 6},
                                .SizeDelta = {size.x * 0.72f, 120}},
                               Color::Rgb255(236, 82, 96), 44);
  ribbon->RaycastTarget = false;
  UiKit::Label("Title", ribbon->GetTransform(), UiKit::kStretch, title, 64, Color::White());
  return c;
}

Button* PopupKit::Wide(const char* name, Transform* parent, Vector2 at, Vector2 size, Color face, const char* caption,
                       bool film) {
  Image* image = UiKit::Panel(name, parent, {.AnchoredPosition = at, .SizeDelta = size}, face, 48);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  Transform* b = image->GetTransform();
  // A darker lip along the bottom makes the button stand off the card.
  Image* lip = UiKit::Panel("Lip", b, {.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0},
                                       .AnchoredPosition = {0, 0}, .SizeDelta = {0, 16}},
                            Color{0, 0, 0, 0.18f}, 8);
  lip->RaycastTarget = false;
  // The badge takes up 28 to 100 units from the left edge, so the caption moves right to make
  // room.
  const float captionShift = film ? 36.0f : 0.0f;
  UiKit::Label("Caption", b, {.AnchoredPosition = {captionShift, 4}, .SizeDelta = {size.x - 40, size.y}}, caption,
               54, Color::White());
  if (film)
    UiKit::Picture("Film", b,
                   {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {64, 4}, .SizeDelta = {72, 72}},
                   Color::White(), PopupArt::Film())
        ->RaycastTarget = false;
  return button;
}

Button* PopupKit::CloseCross(const char* name, Transform* card, Vector2 cardSize) {
  // Anchored to the top right corner, so it follows a card of any size. The whole disc of 104
  // units is the press area, not just the cross.
  Image* disc = UiKit::Picture(name, card,
                               {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .AnchoredPosition = {-10, -10},
                                .SizeDelta = {104, 104}},
                               Color::Rgb255(236, 82, 96), SpriteArt::Disc());
  UiKit::Picture("Cross", disc->GetTransform(), {.SizeDelta = {64, 64}}, Color::White(), PopupArt::Cross())
      ->RaycastTarget = false;
  return disc->GetGameObject()->AddComponent<Button>();
}

// Deactivates the whole object, so children added before this call are hidden along with it.
void PopupKit::Hide(Component* tip) { tip->GetGameObject()->SetActive(false); }

}  // namespace content
