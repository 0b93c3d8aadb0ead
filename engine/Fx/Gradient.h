#pragma once
#include <initializer_list>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// A colour that changes over a fraction 0..1 (a particle's age), straight between keys and
// held past the ends. Without keys it is white, so multiplying by it changes nothing.
class Gradient {
 public:
  struct Key {
    float Time = 0.0f;
    Color Value = Color::White();
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys);

  // From one colour to another (alpha included).
  static Gradient Between(Color start, Color end);

  Color Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
