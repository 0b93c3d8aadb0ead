/*
 * Passes if one 16 ms frame runs through without crashing.
 */
#include <gtest/gtest.h>

#include "engine/Core/Core.h"

TEST(Smoke, Frame) { engine::Scene::RunFrame(0.016f); }
