#pragma once
#include <cstdint>

#include "engine/Core/Transform.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

// Moves or scales a transform, on all axes or on some of them; the axes left out keep
// whatever value they have at each step, so another tween or game code may drive them.
class TransformTrack final : public TweenTrack {
 public:
  enum class Property { Position, LocalPosition, LocalScale };
  static constexpr uint8_t kX = 1, kY = 2, kZ = 4, kAll = 7;

  TransformTrack(Transform* transform, Property property, Vector3 end, uint8_t axes = kAll);

  void Begin() override;
  void Apply(float x, Ease ease) override;

 private:
  Vector3 Read() const;
  void Write(Vector3 v);

  Transform* transform_;
  Property property_;
  Vector3 start_{};
  Vector3 end_;
  uint8_t axes_;
};

}  // namespace engine
