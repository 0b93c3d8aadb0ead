#include <gtest/gtest.h>

#include "tests/scenarios/ScriptScenario.h"

namespace scenario {
namespace {

#ifdef RA_HAS_SCRIPT

class AdsScenario : public ScriptScenario {};

// The script's ads command sets what the local network does from then on: with no fill,
// no ad ever becomes ready; switched back, the next retry fills.
TEST_F(AdsScenario, TheScriptsAdsCommandSetsWhatTheNetworkDoes) {
  const ScriptRun run = Play(R"(ads nofill
wait 12s
state {out}/nofill.json
ads reward
wait 7s
state {out}/reward.json
)");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  for (const char* flag : {"RewardedADIsLoad", "RewardedInterstitialADIsLoad", "InterstitialADIsLoad"}) {
    SCOPED_TRACE(flag);
    EXPECT_EQ(run.State("nofill.json")["model"][flag], false);
    EXPECT_EQ(run.State("reward.json")["model"][flag], true);
  }
}

#endif

}  // namespace
}  // namespace scenario
