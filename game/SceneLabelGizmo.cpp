/*
 * Builds the marker from the object's current position on each call.
 */
#include "game/SceneLabelGizmo.h"

#include "engine/Core/Transform.h"

namespace game {

SceneLabelGizmo::Marker SceneLabelGizmo::GetMarker() const {
  return {GetTransform()->Position(), gizmoSize, labelColor};
}

}  // namespace game
