#pragma once
#include <vector>

#include "engine/Core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Keeps the labels drawn on a picture as transparent as the picture, so a message that
// fades out takes its words with it.
class LabelFade : public engine::Component {
 public:
  engine::Ref<engine::Image> Picture;
  std::vector<engine::Ref<engine::Text>> Labels;

  void LateUpdate() override;
};

}  // namespace game
