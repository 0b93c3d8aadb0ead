#pragma once
#include <gtest/gtest.h>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

namespace fxtest {

using namespace engine;

constexpr float kFrame = 0.05f;

// Fresh scene, seeded random and frames of exactly 0.05 s.
class FxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    Random::InitState(5);
  }
  void TearDown() override { Scene::Reset(); }

  void RunFor(float seconds) { host.Run(static_cast<int64_t>(seconds / kFrame + 0.5f)); }

  HeadlessHost host{kFrame};
};

}  // namespace fxtest
