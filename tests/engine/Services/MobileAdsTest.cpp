/*
 * Runs the local ad network through initialising, loading, showing and closing ads, with each
 * outcome chosen beforehand through a behaviour struct. Calls such as Load and Show return before
 * anything is reported, and their events arrive while the host steps frames. Tests therefore load
 * an ad, attach recorders, show it, let time pass and compare the order of events. Behaviour, the
 * ad on screen and the time scale are static, so the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/MobileAds.h"

using namespace engine;

namespace {

// The local ad network on a 0.1 s frame, so its delays end on frames.
class MobileAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    MobileAds::Reset();
  }
  void TearDown() override {
    // One test stops game time; without this the tests after it would inherit a stopped clock.
    Time::SetTimeScale(1);
    MobileAds::Reset();
    Scene::Reset();
  }
  void Seconds(double s) { Host.RunSeconds(s); }

  // Loads one rewarded ad under the current behaviour and waits for the answer.
  std::shared_ptr<RewardedAd> LoadRewarded(std::optional<AdError>* error = nullptr) {
    std::shared_ptr<RewardedAd> loaded;
    bool answered = false;
    // The callback writes to locals of this function, so the answer has to arrive during the wait
    // below, before they go out of scope.
    RewardedAd::Load("unit", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
      loaded = std::move(ad);
      if (error) *error = e;
      answered = true;
    });
    EXPECT_FALSE(answered) << "a load never answers inside its own call";
    // The extra 0.1 s is one frame of this host, which leaves room for an answer that arrives on
    // the frame after the delay runs out.
    Seconds(MobileAds::Behaviour().LoadSeconds + 0.1);
    EXPECT_TRUE(answered);
    return loaded;
  }

  // Records the events of one full-screen ad in the order they arrive.
  void Record(FullScreenAd& ad) {
    // The handlers hold the fixture's address and share one list, so events of different kinds
    // keep their relative order.
    ad.OnAdFullScreenContentOpened = [this] { Events.push_back("opened"); };
    ad.OnAdImpressionRecorded = [this] { Events.push_back("impression"); };
    ad.OnAdPaid = [this](const AdValue& v) { Events.push_back("paid " + v.CurrencyCode); };
    ad.OnAdFullScreenContentClosed = [this] { Events.push_back("closed"); };
    ad.OnAdFullScreenContentFailed = [this](const AdError&) { Events.push_back("failed"); };
  }

  std::vector<std::string> Events;
  HeadlessHost Host{0.1f};
};

TEST_F(MobileAdsTest, InitialisationCompletesAfterADelayOrNever) {
  int done = 0;
  MobileAds::Initialize([&](const InitializationStatus&) { ++done; });
  EXPECT_EQ(done, 0);
  Seconds(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(MobileAds::IsInitialized());
  // More time passes to show that the callback comes once and is not repeated each frame.
  Seconds(5);
  EXPECT_EQ(done, 1);

  // The reset also forgets that initialising succeeded, which the last check of this test depends
  // on. The counter is kept, so it must still read 1.
  MobileAds::Reset();
  AdsBehaviour never;
  never.InitCompletes = false;
  MobileAds::SetBehaviour(never);
  MobileAds::Initialize([&](const InitializationStatus&) { ++done; });
  Seconds(30);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(MobileAds::IsInitialized());
}

TEST_F(MobileAdsTest, LoadsFillFindNoAdOrFail) {
  struct Case {
    AdsBehaviour::LoadResult result;
    bool ad;
    bool error;
  };
  // In the Nothing case the callback still comes, but with neither an ad nor an error, so callers
  // cannot take a missing error to mean there is an ad.
  for (const Case& c : {Case{AdsBehaviour::LoadResult::Fill, true, false},
                        Case{AdsBehaviour::LoadResult::NoFill, false, true},
                        Case{AdsBehaviour::LoadResult::Error, false, true},
                        Case{AdsBehaviour::LoadResult::Nothing, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    AdsBehaviour b;
    b.Load = c.result;
    MobileAds::SetBehaviour(b);
    std::optional<AdError> error;
    auto ad = LoadRewarded(&error);
    EXPECT_EQ(ad != nullptr, c.ad);
    EXPECT_EQ(error.has_value(), c.error);
    if (ad) {
      EXPECT_TRUE(ad->CanShowAd());
    }
  }
}

// What each show outcome raises, and when: a rewarded ad pays its reward only when watched
// to the end; every event comes on a frame after the call that caused it.
TEST_F(MobileAdsTest, ShowOutcomes) {
  // One way a show can go. The events list leaves the rewards out, as they are added from the
  // count when the expected order is built.
  struct Case {
    const char* name;
    AdsBehaviour::ShowResult show;
    bool viewerCloses;
    int rewardEvents;
    std::vector<std::string> events;
    int rewards;
  };
  const std::vector<std::string> watched = {"opened", "impression", "paid USD", "closed"};
  const std::vector<Case> cases = {
      {"watched", AdsBehaviour::ShowResult::Complete, false, 1, watched, 1},
      {"reward raised three times", AdsBehaviour::ShowResult::Complete, false, 3, watched, 3},
      {"closed early", AdsBehaviour::ShowResult::CloseEarly, false, 1, watched, 0},
      {"closed by the viewer", AdsBehaviour::ShowResult::Complete, true, 1, watched, 0},
      {"fails to show", AdsBehaviour::ShowResult::Fail, false, 1, {"failed"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset network, and the behaviour is set after it because the reset
    // would discard it.
    MobileAds::Reset();
    AdsBehaviour b;
    b.Show = c.show;
    b.RewardEventsPerShow = c.rewardEvents;
    MobileAds::SetBehaviour(b);
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Events.clear();
    Record(*ad);
    int rewards = 0;
    ad->Show([&](const Reward&) {
      ++rewards;
      Events.push_back("reward");
    });
    // The ad is used up as soon as Show is called, before any event has been raised.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(Events.empty());
    // Two frames are enough for the ad to be on screen but too few for it to be watched to the
    // end, so a viewer closing it now has earned no reward.
    Seconds(0.2);
    if (c.viewerCloses) {
      ASSERT_TRUE(MobileAds::Showing().has_value());
      EXPECT_EQ(MobileAds::Showing()->Format, AdFormat::Rewarded);
      EXPECT_FALSE(MobileAds::Showing()->RewardEarned);
      MobileAds::CloseShownAd();
    }
    // The full showing time plus a margin, so that a late or extra event would still be recorded.
    Seconds(b.ShowSeconds + 1.5);
    std::vector<std::string> expected = c.events;
    // Rewards belong just before the final "closed", hence end() - 1. With three of them the order
    // is opened, impression, paid USD, reward, reward, reward, closed.
    if (c.rewards) expected.insert(expected.end() - 1, c.rewards, "reward");
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(MobileAds::Showing().has_value());
  }
}

TEST_F(MobileAdsTest, AShownAdCannotShowAgainAndOneAdShowsAtATime) {
  auto first = LoadRewarded();
  auto second = LoadRewarded();
  Record(*first);
  first->Show(nullptr);
  Seconds(0.2);
  EXPECT_EQ(Events, (std::vector<std::string>{"opened", "impression", "paid USD"}));
  second->OnAdFullScreenContentFailed = [this](const AdError&) { Events.push_back("second failed"); };
  second->Show(nullptr);
  // The first ad is still on screen and already used, so both calls fail. The failures go to each
  // ad's own handler, in the order of the calls.
  first->Show(nullptr);
  Seconds(0.2);
  EXPECT_EQ(Events, (std::vector<std::string>{"opened", "impression", "paid USD", "second failed", "failed"}));
}

TEST_F(MobileAdsTest, ShowsCountRealTimeWhileTheGameStandsStill) {
  auto ad = LoadRewarded();
  int rewards = 0;
  ad->Show([&](const Reward&) { ++rewards; });
  // Game time stops only after the show has begun, so the reward can arrive only if the ad counts
  // unscaled time.
  Time::SetTimeScale(0);
  Seconds(MobileAds::Behaviour().ShowSeconds + 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(MobileAdsTest, ADestroyedAdRaisesNothingAndADestroyedBannerLeavesTheScreen) {
  auto ad = LoadRewarded();
  Record(*ad);
  ad->Show(nullptr);
  // Destroyed in the same frame as the show, before any event was due, so even "opened" must not
  // come out.
  ad->Destroy();
  Seconds(6);
  EXPECT_TRUE(Events.empty());

  auto banner = std::make_shared<BannerView>("banner", AdSize::Banner(), AdPosition::Bottom);
  int loaded = 0;
  banner->OnBannerAdLoaded = [&] { ++loaded; };
  banner->LoadAd(AdRequest{});
  // Asking for a banner does not put it on screen; that waits until the load has finished.
  EXPECT_EQ(MobileAds::ShownBanner(), nullptr);
  Seconds(2);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(MobileAds::ShownBanner(), banner);
  EXPECT_TRUE(banner->GetResponseInfo().has_value());
  banner->Destroy();
  // No frame is stepped after Destroy, so the banner has to leave the screen within the call
  // itself.
  EXPECT_EQ(MobileAds::ShownBanner(), nullptr);
}

TEST_F(MobileAdsTest, CommandLineOutcomes) {
  struct Case {
    const char* word;
    bool known;
    AdsBehaviour::LoadResult load;
    AdsBehaviour::ShowResult show;
  };
  // Words match by exact case, so "Reward" is refused, as is the empty word. The outcomes in those
  // two rows are placeholders, because the loop moves on before comparing them.
  for (const Case& c : {Case{"reward", true, AdsBehaviour::LoadResult::Fill, AdsBehaviour::ShowResult::Complete},
                        Case{"close", true, AdsBehaviour::LoadResult::Fill, AdsBehaviour::ShowResult::CloseEarly},
                        Case{"fail", true, AdsBehaviour::LoadResult::Fill, AdsBehaviour::ShowResult::Fail},
                        Case{"nofill", true, AdsBehaviour::LoadResult::NoFill, AdsBehaviour::ShowResult::Complete},
                        Case{"Reward", false, {}, {}}, Case{"", false, {}, {}}}) {
    SCOPED_TRACE(c.word);
    AdsBehaviour b;
    ASSERT_EQ(AdsBehaviour::FromOutcome(c.word, b), c.known);
    if (!c.known) continue;
    EXPECT_EQ(b.Load, c.load);
    EXPECT_EQ(b.Show, c.show);
  }
}

}  // namespace
