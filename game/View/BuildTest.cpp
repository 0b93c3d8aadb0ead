/*
 * Adds up game time and, past the limit, restarts the count before resetting the body, if there is
 * one.
 */
#include "game/View/BuildTest.h"

#include "engine/Core/Time.h"
#include "engine/Fx/Destructible.h"

namespace game {

using namespace engine;

void BuildTest::Awake() { build = GetComponent<Destructible>(); }

void BuildTest::Update() {
  time += Time::DeltaTime();
  if (time > kRebuildSeconds) {
    time = 0;
    if (build) build->Reset();
  }
}

}  // namespace game
