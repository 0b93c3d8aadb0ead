#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace game {

// Marks an object for the developers who lay out a scene: a solid sphere of `gizmoSize` in
// `labelColor` on the object, drawn by the scene views that show markers, never in the game.
class SceneLabelGizmo : public engine::Component {
 public:
  struct Marker {
    engine::Vector3 Centre;
    float Radius = 0;
    engine::Color Colour;
  };

  std::string labelText = "空物体";
  engine::Color labelColor{0, 1, 0, 1};
  float gizmoSize = 0.1f;
  // Kept with the marker; the marker's drawing does not use it.
  engine::Vector3 labelOffset{0, 0.5f, 0};

  // The sphere to draw now.
  Marker GetMarker() const;
};

}  // namespace game
