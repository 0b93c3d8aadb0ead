#pragma once
#include "app/Script/ScriptCommand.h"

namespace script {

// What every later ad load and show does: set by `--ads` and by a script's `ads` command.
// This is the one place the choice reaches the ad stand-in.
void ApplyAdsOutcome(AdsOutcome outcome);
// The last outcome applied (Reward until one is).
AdsOutcome CurrentAdsOutcome();
const char* AdsOutcomeName(AdsOutcome outcome);

}  // namespace script
