#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Tween/CatmullRomPath.h"
#include "tests/engine/Tween/TweenFixture.h"

namespace tweentest {
namespace {

// Three collinear points 1 apart. The outer point before (0,0,0) is the second point, so
// the first segment is x(u) = 2u² - u³; the second is the straight line x = 1 + u. From
// half the progress on, the object therefore stands exactly at x = 2 × progress.
TEST_F(TweenTest, PathOnAStraightLineFollowsDistance) {
  struct Row {
    float t;
    float x;
  };
  const Row rows[] = {
      {0.10f, 0.37945f},  // progress 0.19, inside the curved first segment
      {0.25f, 0.87565f},  // progress 0.4375
      {0.50f, 1.5f},      // progress 0.75, on the straight second segment
      {0.75f, 1.875f},    // progress 0.9375
      {1.00f, 2.0f},
  };
  Transform* t = MakeAt({0, 0, 0});
  Tween::Path(t, {{1, 0, 0}, {2, 0, 0}}, 1.0f);
  float at = 0.0f;
  for (const Row& r : rows) {
    RunFor(r.t - at);
    at = r.t;
    ExpectNear(t->Position(), {r.x, 0, 0}, 2e-4f, "t = " + std::to_string(r.t));
  }
}

// A lobbed shell from (0, 2, 0) to the ground point (6, -12, 8) over 2 s: the top point is
// the midpoint raised by half the distance, |W0 - W2| = sqrt(296), so W1 = (3, -5 + 8.6023, 4).
TEST_F(TweenTest, LobbedPathPositionsAtChosenTimes) {
  const Vector3 w0{0, 2, 0}, w2{6, -12, 8};
  const Vector3 w1 = (w0 + w2) * 0.5f + Vector3::Up() * (Vector3::Distance(w0, w2) * 0.5f);
  ExpectNear(w1, {3, 3.60233f, 4}, 1e-4f, "top point");
  struct Row {
    float t;
    Vector3 expected;
  };
  const Row rows[] = {
      {0.25f, {2.6605f, 4.1369f, 3.5473f}},
      {0.50f, {3.9066f, 0.1530f, 5.2088f}},
      {1.00f, {5.0716f, -6.6029f, 6.7622f}},  // three quarters of the way along the curve
      {1.50f, {5.7531f, -10.6627f, 7.6709f}},
      {2.00f, {6.0f, -12.0f, 8.0f}},
  };
  // Two shells: one from where it stands when the tween starts, one on the path given whole,
  // which ignores a nudge before the first frame.
  Transform* shell = MakeAt(w0, "Shell");
  Transform* given = MakeAt(w0, "GivenPath");
  const Quaternion turned = Quaternion::Euler(0, 40, 0);
  shell->SetRotation(turned);
  Tween::Path(shell, {w1, w2}, 2.0f);
  Tween::Path(given, CatmullRomPath({w0, w1, w2}), 2.0f);
  given->SetPosition({50, 50, 50});
  float at = 0.0f;
  for (const Row& r : rows) {
    RunFor(r.t - at);
    at = r.t;
    ExpectNear(shell->Position(), r.expected, 2e-3f, "t = " + std::to_string(r.t));
    ExpectNear(given->Position(), r.expected, 2e-3f, "given path, t = " + std::to_string(r.t));
  }
  EXPECT_TRUE(shell->Rotation() == turned);  // the path leaves the rotation alone
}

TEST_F(TweenTest, PathIsWalkedAtEvenSpeedByDistance) {
  // Along a line the polyline length is the true length.
  EXPECT_NEAR(CatmullRomPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).Length(), 2.0f, 1e-5f);

  // Around a corner the spline parameter runs unevenly; equal steps of progress still cover
  // (nearly) equal distances along the curve.
  CatmullRomPath path({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
  EXPECT_EQ(path.PointAtDistance(0.0f), Vector3(0, 0, 0));
  ExpectNear(path.PointAtDistance(1.0f), {4, 0, 4}, 1e-5f, "end");
  ExpectNear(path.PointAt(0.5f), {4, 0, 0}, 1e-5f, "passes through the middle point");
  std::vector<float> steps;
  for (int i = 0; i < 10; ++i)
    steps.push_back(Vector3::Distance(path.PointAtDistance(i / 10.0f), path.PointAtDistance((i + 1) / 10.0f)));
  const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_LT(*hi - *lo, 0.02f * path.Length());
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndReturnsToTheStart) {
  Transform* t = GameObject::Create("Panel")->GetTransform();
  const Vector3 start{3, 4, 5};
  t->SetLocalPosition(start);
  bool done = false;
  Tween::ShakePosition(t, 2.0f, 10.0f, 10, 90.0f).OnComplete([&] { done = true; });
  std::vector<float> offsets;
  for (int i = 0; i < 39; ++i) {
    host.Step();
    const Vector3 off = t->LocalPosition() - start;
    EXPECT_LE(std::max({std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)}), 10.0f + 1e-4f);
    offsets.push_back(off.Magnitude());
  }
  const float early = *std::max_element(offsets.begin(), offsets.begin() + 10);
  const float late = *std::max_element(offsets.end() - 10, offsets.end());
  EXPECT_GT(early, 3.0f);
  EXPECT_LT(late, early * 0.5f);
  host.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(t->LocalPosition(), start);
}

TEST_F(TweenTest, EndlessShakeRestartsFromTheStartUntilTheGlobalClear) {
  Transform* t = GameObject::Create("Panel")->GetTransform();
  Tween::ShakePosition(t, 0.5f, 10.0f, 10, 90.0f).SetEase(Ease::InOutQuad).SetLoops(-1);
  float farthest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    host.Step();
    farthest = std::max(farthest, t->LocalPosition().Magnitude());
  }
  EXPECT_GT(farthest, 3.0f);
  EXPECT_EQ(Tween::ActiveCount(), 1);
  Tween::KillAll();
  const Vector3 stopped = t->LocalPosition();
  RunFor(1.0f);
  EXPECT_EQ(t->LocalPosition(), stopped);
}

TEST_F(TweenTest, ShakeWithoutFadeKeepsItsStrengthToTheEnd) {
  Transform* t = GameObject::Create("Panel")->GetTransform();
  Tween::ShakePosition(t, 2.0f, 10.0f, 10, 90.0f, false, false).SetEase(Ease::Linear);
  std::vector<float> offsets;
  for (int i = 0; i < 38; ++i) {
    host.Step();
    offsets.push_back(t->LocalPosition().Magnitude());
  }
  const float late = *std::max_element(offsets.end() - 10, offsets.end());
  EXPECT_GT(late, 5.0f);
}

}  // namespace
}  // namespace tweentest
