#pragma once
#include <functional>

#include "content/Art/UiKit.h"
#include "engine/Math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace content {

// The parts every pop-up card is made of, in one look: a card over the dimmed screen, a
// title ribbon, chunky buttons that show an ad with a film badge, and a close cross.
class PopupKit {
 public:
  static constexpr engine::Color kCardColor{34 / 255.0f, 44 / 255.0f, 76 / 255.0f, 1};
  static constexpr engine::Color kCardRim{120 / 255.0f, 170 / 255.0f, 1, 1};
  static constexpr engine::Color kClaimColor{0.25f, 0.67f, 0.33f, 1};
  static constexpr engine::Color kAdColor{0.94f, 0.55f, 0.12f, 1};
  static constexpr engine::Color kGold{1, 0.84f, 0.25f, 1};

  // The pop-up's root under the tip manager: hidden, sized `size`, with the component.
  template <class TTip>
  static TTip* Root(const char* name, engine::Transform* tips, engine::Vector2 size) {
    engine::GameObject* go = UiKit::Element(name, tips, {.SizeDelta = size});
    auto* tip = go->template AddComponent<TTip>();
    return tip;
  }
  // A clear button over the whole screen behind the card (the pop-up's background button).
  static engine::Button* Background(const char* name, engine::Transform* tip);
  // The card with a lighter rim and its title on a ribbon across the top.
  static engine::Transform* Card(engine::Transform* tip, engine::Vector2 size, const char* title);
  // A rounded button with a caption; with `film`, a film badge before the caption.
  static engine::Button* Wide(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color face, const char* caption, bool film);
  // A round close cross at the card's top right corner.
  static engine::Button* CloseCross(const char* name, engine::Transform* card, engine::Vector2 cardSize);
  // Hides the pop-up once it is built; its creation runs when it is first shown.
  static void Hide(engine::Component* tip);
};

}  // namespace content
