/*
 * Checks integer arithmetic that stops at the ends of its type instead of wrapping round. Each
 * table row runs the same operation as int and as int64_t, so a result that is cut off in the
 * narrow type is seen exact in the wide one. Conversion from floating point follows the same rule,
 * with fractions cut toward zero and NaN turned into 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Math/Saturating.h"

namespace {

using engine::Saturating;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(Saturating, SumsStopAtTheEndsAndAreExactInside) {
  enum class Op { Add, Sub, Mul };
  struct Row {
    Op What;
    int64_t A, B, Int, Int64;  // the result as int (A and B cut to int) and as int64
  };
  // The asymmetric range makes the edge cases: −kMin is kMax + 1, so 0 − kMin is cut to kMax,
  // while −1 − kMin is exactly kMax and needs no cut.
  const Row rows[] = {
      {Op::Add, 2, 3, 5, 5},
      {Op::Add, kMax, 1, kMax, int64_t{kMax} + 1},
      {Op::Add, kMax, kMax, kMax, int64_t{kMax} * 2},
      {Op::Add, kMin, -1, kMin, int64_t{kMin} - 1},
      {Op::Add, kMax, kMin, -1, -1},
      {Op::Sub, 10, 110, -100, -100},
      {Op::Sub, kMin, 1, kMin, int64_t{kMin} - 1},
      {Op::Sub, 0, kMin, kMax, -int64_t{kMin}},
      {Op::Sub, -1, kMin, kMax, kMax},
      {Op::Mul, 10, 7, 70, 70},
      {Op::Mul, 10, kMax, kMax, int64_t{kMax} * 10},
      {Op::Mul, -10, kMax, kMin, int64_t{kMax} * -10},
      {Op::Mul, kMin, -1, kMax, -int64_t{kMin}},
      {Op::Mul, 0, kMin, 0, 0},
  };
  for (const Row& r : rows) {
    // The operands in the table all fit an int, so this cast loses nothing and selects the int
    // overload.
    const int a = static_cast<int>(r.A), b = static_cast<int>(r.B);
    switch (r.What) {
      case Op::Add:
        EXPECT_EQ(Saturating::Add(a, b), r.Int) << r.A << " + " << r.B;
        EXPECT_EQ(Saturating::Add(r.A, r.B), r.Int64) << r.A << " + " << r.B;
        break;
      case Op::Sub:
        EXPECT_EQ(Saturating::Sub(a, b), r.Int) << r.A << " - " << r.B;
        EXPECT_EQ(Saturating::Sub(r.A, r.B), r.Int64) << r.A << " - " << r.B;
        break;
      case Op::Mul:
        EXPECT_EQ(Saturating::Mul(a, b), r.Int) << r.A << " * " << r.B;
        EXPECT_EQ(Saturating::Mul(r.A, r.B), r.Int64) << r.A << " * " << r.B;
        break;
    }
  }
  // Times near both ends of the 64-bit range.
  EXPECT_EQ(Saturating::Add(kMax64, int64_t{86400}), kMax64);
  EXPECT_EQ(Saturating::Sub(kMin64, int64_t{86400}), kMin64);
  // The division cuts toward zero, so the quotient alone would multiply back to just inside the
  // range; one less takes the product past the bottom.
  EXPECT_EQ(Saturating::Mul(kMin64 / 86400 - 1, int64_t{86400}), kMin64);
  EXPECT_EQ(Saturating::Sub(kMax64, kMin64), kMax64);
}

// In C++, casting a floating value outside the integer's range is undefined, so the range must be
// settled before the cast.
TEST(Saturating, FractionsAreCutTowardZeroIntoTheRange) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    double V;
    int Int;
    int64_t Int64;
  };
  // 2147483647.9 is cut to kMax by truncation, while 2147483648.0 is past the int range yet exact
  // as int64_t. 9223372036854775808.0 is 2^63, one above kMax64.
  const Row rows[] = {
      {85.5, 85, 85},
      {-85.5, -85, -85},
      {2147483647.9, kMax, kMax},
      {2147483648.0, kMax, int64_t{kMax} + 1},
      {-2147483648.0, kMin, kMin},
      {-2147483649.5, kMin, int64_t{kMin} - 1},
      {1e30, kMax, kMax64},
      {-1e30, kMin, kMin64},
      {9223372036854775808.0, kMax, kMax64},
      {inf, kMax, kMax64},
      {-inf, kMin, kMin64},
      {std::nan(""), 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Saturating::Truncate<int>(r.V), r.Int) << r.V;
    EXPECT_EQ(Saturating::Truncate<int64_t>(r.V), r.Int64) << r.V;
  }
  // Floats: the largest below 2^31 is whole and held; 2^31 itself is past the top.
  EXPECT_EQ(Saturating::Truncate<int>(2147483520.0f), 2147483520);
  // kMax has no exact float and rounds up to 2^31, so a plain test for greater than kMax would let
  // this value through to the cast.
  EXPECT_EQ(Saturating::Truncate<int>(2147483648.0f), kMax);
  EXPECT_EQ(Saturating::Truncate<int>(3.0f * 2147483647.0f), kMax);
  EXPECT_EQ(Saturating::Truncate<int>(std::nanf("")), 0);
}

}  // namespace
