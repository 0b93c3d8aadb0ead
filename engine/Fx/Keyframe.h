#pragma once

namespace engine {

// One key of an AnimationCurve: the value at a time, with the slopes (value per unit of
// time) on its left (InTangent) and right (OutTangent).
struct Keyframe {
  float Time = 0.0f;
  float Value = 0.0f;
  float InTangent = 0.0f;
  float OutTangent = 0.0f;
};

}  // namespace engine
