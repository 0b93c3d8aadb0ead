#pragma once
#include "engine/Core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// What the local ad network puts on screen: a full-screen card while an ad is shown (its
// kind, a countdown and a close button) and the banner strip at the bottom while a banner
// is loaded. It mirrors the network's state every frame; the close button closes the ad.
class AdScreen : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Card;
  engine::Ref<engine::Text> Kind;
  engine::Ref<engine::Text> Countdown;
  engine::Ref<engine::Image> Progress;
  engine::Ref<engine::GameObject> Banner;

  void LateUpdate() override;
};

}  // namespace game
