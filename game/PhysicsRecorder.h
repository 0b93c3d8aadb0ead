#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// The settings of a developer's motion recorder, kept with the object it would record. The
// recorder itself is a desktop tool; in the game the component stays idle.
class PhysicsRecorder : public engine::Component {
 public:
  bool autoRecordOnPlay = true;
  float frameRate = 30;
  std::string animationName = "PhysicsAnimation";
  std::string saveFolder = "Assets/Animations";
  float positionThreshold = 0.01f;
  float rotationThreshold = 1;
  bool stabilizeRotation = true;
  bool createAnimatorController = true;

  std::vector<engine::Ref<engine::Transform>> recordedTransforms;
  std::vector<std::vector<engine::Vector3>> recordedPositions;
  std::vector<std::vector<engine::Quaternion>> recordedRotations;
  float timer = 0;
  bool isRecording = false;
};

}  // namespace game
