#pragma once
#include <gtest/gtest.h>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Tween/Tween.h"

namespace tweentest {

using namespace engine;

constexpr float kFrame = 0.05f;

// Fresh scene, seeded random and frames of exactly 0.05 s.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    Random::InitState(11);
  }
  void TearDown() override { Scene::Reset(); }

  // Runs frames covering `seconds` of game time at the fixed frame length.
  void RunFor(float seconds) { host.Run(static_cast<int64_t>(seconds / kFrame + 0.5f)); }
  static Transform* MakeAt(Vector3 p, const char* name = "Target") {
    Transform* t = GameObject::Create(name)->GetTransform();
    t->SetPosition(p);
    return t;
  }

  HeadlessHost host{kFrame};
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tol, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

}  // namespace tweentest
