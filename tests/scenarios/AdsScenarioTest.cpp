#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/Services/JsonText.h"
#include "engine/Services/MobileAds.h"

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

// One way the result screen's ad can go: the network's outcome, whether the viewer closes
// the ad with its close button, and whether the run's gold is then multiplied.
struct AdPath {
  const char* name;
  const char* outcome;
  bool viewerCloses;
  bool rewarded;
};
// A failing path, and the test list, name the path rather than dump its bytes.
void PrintTo(const AdPath& path, std::ostream* out) { *out << path.name; }

// A run that ends at once with 120 run gold, its result screen held long enough for every
// ad kind to have loaded, and the ad button pressed; without a reward the player gives up.
std::string ResultScreenAd(const AdPath& path) {
  std::string text = std::string("ads ") + path.outcome + R"(
wait-until LoadTip.active==false 10s
set Money 0
set NowMoney 120
set EnergyHP 1
wait-until model.GameStage==GameOver 120s
wait 8s
state {out}/over.json
tap AdBtn
state {out}/asked.json
)";
  if (path.viewerCloses) text += "wait 1.5s\ntap AdCard/CloseBtn\n";
  text += "wait 6s\n";
  if (!path.rewarded) text += "wait-until GiveUpBtn.active 5s\nstate {out}/giving-up.json\ntap GiveUpBtn\n";
  text += R"(wait-until model.GameStage==GameWaiting 10s
state {out}/bag.json
wait 10s
state {out}/later.json
)";
  return text;
}

class ResultScreenAdScenario : public ScriptScenario, public ::testing::WithParamInterface<AdPath> {};

// Under every outcome the run's gold is banked once, multiplied by the needle's zone only
// when the ad paid its reward, saved, and the game is back in the bag.
TEST_P(ResultScreenAdScenario, BanksTheRunsGoldOnceAndReturnsToTheBag) {
  const AdPath& path = GetParam();
  const ScriptRun run = Play(ResultScreenAd(path));
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& over = run.State("over.json");
  const auto& asked = run.State("asked.json");
  const auto& bag = run.State("bag.json");
  const auto& later = run.State("later.json");
  ASSERT_GE(over["model"]["NowMoney"].get<int>(), 120);
  // Gold still flying to the counter after the run may land while the screen is up: the
  // multiplied amount is fixed when the ad is asked for, the plain one when giving up.
  const int expected =
      path.rewarded ? static_cast<int>(asked["model"]["OverMultiple"].get<float>() *
                                       static_cast<float>(asked["model"]["NowMoney"].get<int>()))
                    : run.State("giving-up.json")["model"]["NowMoney"].get<int>();
  EXPECT_EQ(bag["model"]["Money"].get<int>(), expected);
  EXPECT_EQ(bag["model"]["NowMoney"].get<int>(), 0);
  EXPECT_EQ(later["model"]["Money"].get<int>(), expected) << "banked once";
  EXPECT_EQ(bag["screens"]["BagWin"], true);
  EXPECT_EQ(bag["screens"]["GameOverView"], false);
  engine::JsonText::Value save;
  std::string error;
  ASSERT_TRUE(engine::JsonText::TryParse(ReadFile(SavePath()), save, error)) << error;
  EXPECT_EQ(save["Money"].get<int>(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, ResultScreenAdScenario,
                         ::testing::Values(AdPath{"Watched", "reward", false, true},
                                           AdPath{"ClosedByTheViewer", "reward", true, false},
                                           AdPath{"ClosedEarly", "close", false, false},
                                           AdPath{"FailsToShow", "fail", false, false},
                                           AdPath{"NoFill", "nofill", false, false}),
                         [](const ::testing::TestParamInfo<AdPath>& info) { return std::string(info.param.name); });

// One way a rewarded ad from the unlock-hole offer can end: the network's outcome, whether
// the viewer closes it with its close button before or after the next ad has loaded, and
// whether it pays.
struct OfferAd {
  enum class Viewer { Watches, ClosesBeforeTheLoad, ClosesAfterTheLoad };
  const char* name;
  const char* outcome;
  Viewer viewer;
  bool rewarded;
};
void PrintTo(const OfferAd& ad, std::ostream* out) { *out << ad.name; }

// The bag after the first run, its four open holes bought full, so the next purchase opens
// the unlock-hole offer; its ad is asked for once an ad is ready. A rewarded unlock closes
// the offer: the next locked hole's button opens it again.
std::string OfferAdScript(const OfferAd& ad) {
  std::string text = R"(wait-until LoadTip.active==false 15s
set EnergyHP 1
wait-until robot.IsDie==true 120s
wait-until GiveUpBtn.active 10s
tap GiveUpBtn
wait-until BagWin.active 10s
wait-until AdCard.active 5s
wait-until AdCard.active==false 10s
set Money 50000
tap BuyEquipBtn
wait 0.3s
tap BuyEquipBtn
wait 0.3s
tap BuyEquipBtn
wait 0.3s
tap BuyEquipBtn
wait 0.3s
tap BuyEquipBtn
wait-until UnLockHoleTip.active 5s
wait-until model.RewardedADIsLoad==true 20s
wait 0.5s
)";
  using V = OfferAd::Viewer;
  text += std::string("ads ") + ad.outcome + "\n";
  text += "tap UnLockHoleTip/CardRim/Card/RewardADBtn\nstate {out}/show.json\nwait-until AdCard.active 5s\n";
  if (ad.viewer == V::ClosesBeforeTheLoad) text += "wait 0.3s\ntap AdCard/CloseBtn\n";
  text += "wait-until model.RewardedADIsLoad==true 10s\nstate {out}/ready.json\n";
  if (ad.viewer == V::ClosesAfterTheLoad) text += "wait 0.5s\ntap AdCard/CloseBtn\n";
  text += "wait-until AdCard.active==false 10s\nstate {out}/closed.json\n";
  if (ad.rewarded) text += "wait 0.5s\ntap BagItem6/LockBtn\nstate {out}/reopened.json\n";
  return text;
}

bool Listed(const engine::JsonText::Value& buttons, const std::string& suffix) {
  for (const auto& b : buttons) {
    const std::string path = b.get<std::string>();
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  }
  return false;
}

class OfferAdScenario : public ScriptScenario, public ::testing::WithParamInterface<OfferAd> {};

// The next rewarded ad loads while the shown one is up: the ready flag is back one load
// (1 s) after the show, and the offer's ad button is enabled as the ad closes.
TEST_P(OfferAdScenario, TheAdButtonIsEnabledAgainOneLoadAfterTheShow) {
  const OfferAd& ad = GetParam();
  const ScriptRun run = Play(OfferAdScript(ad));
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  const auto& show = run.State("show.json");
  const auto& closed = run.State("closed.json");
  const double waited = run.State("ready.json")["time"].get<double>() - show["time"].get<double>();
  EXPECT_EQ(show["model"]["RewardedADIsLoad"], false) << "the shown ad is used up";
  EXPECT_LE(waited, engine::MobileAds::Behaviour().LoadSeconds + 3.0 / 60) << "ready again " << waited << " s after the show";
  const char* button = "UnLockHoleTip/CardRim/Card/RewardADBtn";
  if (ad.rewarded) {
    EXPECT_EQ(closed["screens"]["UnLockHoleTip"], false) << "the unlocked hole closes the offer";
    EXPECT_TRUE(Listed(run.State("reopened.json")["buttons"], button)) << "the next offer's ad button is on";
  } else {
    EXPECT_EQ(closed["screens"]["UnLockHoleTip"], true);
    EXPECT_TRUE(Listed(closed["buttons"], button)) << "the offer's ad button is on as the ad closes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnding, OfferAdScenario,
    ::testing::Values(OfferAd{"Watched", "reward", OfferAd::Viewer::Watches, true},
                      OfferAd{"ClosedEarly", "close", OfferAd::Viewer::Watches, false},
                      OfferAd{"ViewerClosesAfterTheLoad", "reward", OfferAd::Viewer::ClosesAfterTheLoad, false},
                      OfferAd{"ViewerClosesBeforeTheLoad", "reward", OfferAd::Viewer::ClosesBeforeTheLoad, false}),
    [](const ::testing::TestParamInfo<OfferAd>& info) { return std::string(info.param.name); });

// With no ad ever loading, a whole loop still plays: a run, its result screen (whose ad
// button offers nothing), the bag, the level chooser and the next run.
TEST_F(AdsScenario, WithEveryLoadFailingAWholeLoopCompletes) {
  const ScriptRun run = Play(R"(ads nofill
wait-until LoadTip.active==false 10s
set EnergyHP 1
wait-until model.GameStage==GameOver 120s
wait 8s
tap AdBtn
wait-until GiveUpBtn.active 5s
tap GiveUpBtn
wait-until model.GameStage==GameWaiting 10s
state {out}/bag.json
tap BagWin/GoBtn
wait-until PlayBtn.active 5s
tap PlayBtn
wait-until model.GameStage==GamePlaying 10s
wait-until LoadTip.active==false 10s
wait 2s
state {out}/next.json
)");
  ASSERT_EQ(run.ExitCode, 0) << run.Error;
  EXPECT_EQ(run.State("bag.json")["model"]["RewardedADIsLoad"], false);
  EXPECT_EQ(run.State("bag.json")["model"]["RewardedInterstitialADIsLoad"], false);
  const auto& next = run.State("next.json");
  EXPECT_EQ(next["model"]["GameStage"], "GamePlaying");
  EXPECT_EQ(next["robot"]["IsDie"], false);
  EXPECT_GT(next["model"]["EnergyHP"].get<int>(), 1) << "the new run starts with full energy";
}

#endif

}  // namespace
}  // namespace scenario
