#pragma once
#include "engine/Core/Component.h"

namespace content {

// Shows the fill amount of the image on its parent as a 3D strip growing from the left,
// for bars that float in the world (the robot's energy), where no canvas draws images.
class FillStrip : public engine::Component {
 public:
  // The strip at fill 1, in its parent's units; the strip's own scale y and z are kept.
  float FullWidth = 1;

  void Start() override;
  void LateUpdate() override;

 private:
  void Show(float fill);
  float shown_ = -1;
};

}  // namespace content
