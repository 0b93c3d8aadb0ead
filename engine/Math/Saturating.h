#pragma once
#include <concepts>
#include <limits>

namespace engine {

// Whole-number arithmetic that stops at the type's ends instead of wrapping round: gold,
// counts and times read from a save or a table may sit anywhere in their range, and a sum
// on them must still give the nearest value the type can hold.
struct Saturating {
  template <std::integral T>
  static constexpr T Add(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? Max<T>() : Min<T>();
  }
  template <std::integral T>
  static constexpr T Sub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? Max<T>() : Min<T>();
  }
  template <std::integral T>
  static constexpr T Mul(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? Min<T>() : Max<T>();
  }
  // A fraction cut toward zero to a whole T, held within T's range; not-a-number gives 0.
  template <std::integral T, std::floating_point F>
  static constexpr T Truncate(F v) {
    if (v != v) return 0;
    // Both ends are powers of two (or one below), so the comparisons are exact where it
    // matters: anything below the top as a float truncates to a value T holds.
    if (v >= static_cast<F>(Max<T>())) return Max<T>();
    if (v <= static_cast<F>(Min<T>())) return Min<T>();
    return static_cast<T>(v);
  }

 private:
  template <class T>
  static constexpr T Max() {
    return std::numeric_limits<T>::max();
  }
  template <class T>
  static constexpr T Min() {
    return std::numeric_limits<T>::min();
  }
};

}  // namespace engine
