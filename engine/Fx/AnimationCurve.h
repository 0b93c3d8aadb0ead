#pragma once
#include <initializer_list>
#include <vector>

#include "engine/Fx/Keyframe.h"

namespace engine {

// A curve of keys joined by cubic Hermite pieces: between two neighbouring keys the value
// runs from the first key's value with its out-tangent to the second's with its in-tangent.
// Before the first key the curve holds the first value; past the last it holds the last.
// A key with an infinite tangent makes a step (the left key's value holds until the next).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Smooth start and end: flat tangents at both keys, 3u² − 2u³ between them.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Keeps the keys ordered by time; returns the new key's index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace engine
