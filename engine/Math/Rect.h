/*
 * Value type that works out its far edges, corners and centre from the stored corner and size on
 * each call, so changing x or y moves the whole rectangle.
 */
#pragma once
#include "engine/Math/Vector2.h"

namespace engine {

// Axis-aligned rectangle: x, y of its minimum corner, then its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  // Half open, so neighbours never both claim a shared edge: x 0 with width 10 holds 0 but not 10.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons: rectangles that merely touch do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
  }
  bool operator==(const Rect& o) const = default;
};

}  // namespace engine
