/*
 * Draws all randomness from one generator with a fixed default seed, so the same seed and the same
 * order of calls repeat the same values.
 */
#include "engine/Core/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 g(12345u);
  return g;
}
// 24 random bits as a float in [0, 1], both ends reachable.
float Unit() { return static_cast<float>(Gen()() >> 8) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Gen());
}

float Random::Range(float min, float max) { return min + (max - min) * Unit(); }

float Random::Value() { return Unit(); }

Vector2 Random::InsideUnitCircle() {
  // The square root spreads points evenly over the area; a plain radius would crowd the centre.
  float a = Range(0.0f, 2.0f * Mathf::PI), r = std::sqrt(Unit());
  return {std::cos(a) * r, std::sin(a) * r};
}

Vector3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f), a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, so the cube root keeps the density even.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Unit()); }

}  // namespace engine
