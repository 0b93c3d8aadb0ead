/*
 * Drives the ads service through simulated frames against a local ad network and judges it by
 * three things: the log lines it writes, the ready flags it sets on the shared game model, and the
 * callbacks it makes. Tests first put a configuration in place, then create the service, then
 * advance time by amounts chosen to fall just before or just after an expected event. Behaviour of
 * the network has to be set before the load or show it is meant to affect. Where one test runs
 * several cases, game statics are reset between them, because model and network state outlive a
 * single pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/MobileAds.h"
#include "engine/Services/WebRequest.h"
#include "game/GameManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Model/GameModel.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

constexpr const char* kConfig =
    R"({"BANNER_UNIT_ID":"b-1","INTERSTITIAL_UNIT_ID":"i-1","REWARDED_INTERSTITIAL_UNIT_ID":"ri-1","REWARDED_UNIT_ID":"r-1","ISOPEN_FIREBASE":true})";

// The ads service on its own (no game manager to hand start-up to), over the local ad
// network, on 0.1 s frames. The network answers initialisation after 0.5 s and loads
// after 1 s; a shown ad counts down 4 s.
class AdsServiceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Host.SetFrameSeconds(0.1f);
  }
  void TearDown() override {
    // The time scale is static and one test sets it to 0, so it is put back here for whatever test
    // runs next, even when a test ends early.
    Time::SetTimeScale(1);
    GameTest::TearDown();
  }
  // Writes the configuration to a real folder under the test data path and points the streaming
  // assets there. It has to run before the service's first frame, which is when the file is read.
  void UseConfig(const std::string& text) {
    const std::string folder = DataPath("streaming");
    std::filesystem::create_directories(folder);
    WriteFile(folder + "/admob-adunits.json", text);
    Application::SetStreamingAssetsPath(folder);
  }
  // Starts from a default AdsBehaviour each time, so a call replaces earlier settings instead of
  // adding to them, and an empty change restores the defaults. The plain function pointer accepts
  // only lambdas without captures; tests that need a value from their case table fill in an
  // AdsBehaviour themselves.
  void Behave(void (*change)(AdsBehaviour&)) {
    AdsBehaviour b;
    change(b);
    MobileAds::SetBehaviour(b);
  }
  // Gives the service exactly one frame after creation. That is enough to read a configuration
  // file and ask for initialisation, but at 0.1 s it is too short for the SDK to answer.
  game::GoogleManager* Boot(const std::string& config = kConfig) {
    UseConfig(config);
    auto* service = GameObject::Create("GoogleManager")->AddComponent<game::GoogleManager>();
    Host.Step();
    return service;
  }
  // Booted, initialised and with the first loads of every kind done.
  game::GoogleManager* Ready() {
    auto* service = Boot();
    // 0.6 s covers the 0.5 s initialisation, 5 s is the service's own wait before its first
    // requests, and 1.1 s covers the 1 s load. The spare tenths are one frame of slack each, 67
    // frames in all.
    Host.RunSeconds(0.6 + 5 + 1.1);
    return service;
  }
  void Seconds(double s) { Host.RunSeconds(s); }
  GameModel& Model() const { return *GameModel::Instance(); }
  // Returns the service's own log lines in order with the five-character tag cut off. The
  // configuration echo carries no tag and so never appears here.
  std::vector<std::string> Tagged() const {
    std::vector<std::string> out;
    for (const LogLine& line : Log.Lines())
      if (line.Text.rfind("VRAK ", 0) == 0) out.push_back(line.Text.substr(5));
    return out;
  }
  // Compares whole lines, so counting "VRAK LoadRewardedAd" leaves out "VRAK LoadRewardedAd
  // success" and the failure lines. Requests and answers can therefore be counted apart.
  int Lines(const std::string& exact) const {
    int n = 0;
    for (const LogLine& line : Log.Lines()) n += line.Text == exact;
    return n;
  }
  struct Flags {
    bool rewarded, rewardedInterstitial, interstitial;
    // The defaulted comparison lets one EXPECT_EQ check the three flags together. Callers wrap
    // Flags{...} in parentheses because the preprocessor would otherwise split the macro argument
    // at the commas inside the braces.
    bool operator==(const Flags&) const = default;
  };
  Flags ReadyFlags() const {
    return {Model().RewardedADIsLoad, Model().RewardedInterstitialADIsLoad, Model().InterstitialADIsLoad};
  }

  // Built with the fixture, before SetUp, so lines from the first frame of the service are
  // captured too. Tests call Clear to count from a chosen moment.
  LogCapture Log;
};

// The configuration is read as a file, or through a web request when the streaming
// folder is a URL; either way it is echoed line by line before anything uses it.
TEST_F(AdsServiceTest, ReadsTheConfigurationAndEchoesItBeforeUsingIt) {
  const std::vector<std::string> echo = {
      std::string("Loaded JSON: ") + kConfig,
      "AdmobAdUnits BANNER_UNIT_ID: b-1",
      "AdmobAdUnits INTERSTITIAL_UNIT_ID: i-1",
      "AdmobAdUnits REWARDED_INTERSTITIAL_UNIT_ID: ri-1",
      "AdmobAdUnits REWARDED_UNIT_ID: r-1",
      "AdmobAdUnits ISOPEN_FIREBASE: True",
  };
  for (const bool url : {false, true}) {
    SCOPED_TRACE(url ? "by web request" : "by file");
    // Both passes share one test, so the statics and the log are reset first; otherwise the second
    // pass would find the first one's echo at index 0.
    ResetGameStatics();
    Log.Clear();
    if (url) {
      // Answers only the exact joined address and gives nothing for any other, so a folder and
      // file name joined wrongly would leave the echo absent and fail the test.
      WebRequest::SetResponder([](const std::string& u) -> std::optional<WebRequest::Response> {
        if (u == "jar:file:///app.apk!/assets/admob-adunits.json") return WebRequest::Response{200, kConfig};
        return std::nullopt;
      });
      Application::SetStreamingAssetsPath("jar:file:///app.apk!/assets");
      GameObject::Create("GoogleManager")->AddComponent<game::GoogleManager>();
      Host.Step();
      EXPECT_TRUE(Log.Lines().empty()) << "a download completes on a later frame";
      Host.Run(3);
    } else {
      Boot();
    }
    // Stops the test here if lines are lacking, since the loop below indexes the log up to the
    // length of the echo. Further lines after the echo are allowed.
    ASSERT_GE(Log.Lines().size(), echo.size());
    for (size_t i = 0; i < echo.size(); ++i) {
      EXPECT_EQ(Log.Lines()[i].Text, echo[i]);
      EXPECT_EQ(Log.Lines()[i].Level, LogLevel::Info);
    }
    EXPECT_TRUE(Model().IsOpenFireBase);
    EXPECT_EQ(ReadyFlags(), (Flags{false, false, false})) << "nothing can be shown before the SDK is ready";
    EXPECT_FALSE(MobileAds::IsInitialized()) << "start-up does not wait for the SDK";
  }
}

// The game starts in the step that asks the SDK to initialise, before the SDK answers.
TEST_F(AdsServiceTest, StartUpIsHandedOnWithoutWaitingForTheSdk) {
  // Carries the switch alone, with no ad identifiers. The whole scene is built instead of calling
  // Boot, because here a game manager must be present to receive the start-up.
  UseConfig(R"({"ISOPEN_FIREBASE":false})");
  content::BuildMainScene();
  Host.Step();
  EXPECT_TRUE(game::GameManager::Instance->IsGameStarted());
  EXPECT_FALSE(MobileAds::IsInitialized());
  Seconds(0.6);
  EXPECT_TRUE(MobileAds::IsInitialized());
}

TEST_F(AdsServiceTest, AConfigurationWithoutTheSwitchOrAnIdentifierStillLoadsAds) {
  Boot(R"({"REWARDED_UNIT_ID":"r-1"})");
  EXPECT_EQ(Lines("AdmobAdUnits ISOPEN_FIREBASE: False"), 1);
  // The trailing space belongs to the expected line: an absent identifier is echoed as empty text.
  // The interstitial identifier is absent too, and its load must still succeed below.
  EXPECT_EQ(Lines("AdmobAdUnits BANNER_UNIT_ID: "), 1);
  EXPECT_FALSE(Model().IsOpenFireBase);
  Seconds(6.7);
  EXPECT_EQ(Lines("VRAK LoadInterstitialAd success"), 1);
}

TEST_F(AdsServiceTest, StartUpShowsTheBannerAndLoadsEveryKindFiveSecondsAfterTheSdkIsReady) {
  Boot();
  Seconds(0.6);
  EXPECT_EQ(Tagged(), (std::vector<std::string>{"MobileAds initialized", "LoadBannerAd", "CreateBannerView"}));
  Seconds(1.1);
  auto banner = MobileAds::ShownBanner();
  // A fatal check, because the lines after it dereference the banner.
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->Position(), AdPosition::Bottom);
  EXPECT_EQ(banner->AdUnitId(), "b-1");
  EXPECT_EQ(Lines("VRAK Banner view loaded an ad with response : " + *banner->GetResponseInfo()), 1);
  EXPECT_EQ(Lines("VRAK Banner view recorded an impression."), 1);
  EXPECT_EQ(Lines("VRAK Banner view paid 400 USD."), 1);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 0) << "requests wait 5 s";
  Seconds(4.0);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 1);
  EXPECT_EQ(Lines("VRAK LoadRewardedInterstitialAd"), 1);
  EXPECT_EQ(Lines("VRAK LoadInterstitialAd"), 1);
  EXPECT_EQ(ReadyFlags(), (Flags{false, false, false}));
  Seconds(1.1);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd success"), 1);
  EXPECT_EQ(Lines("VRAK LoadRewardedInterstitialAd success"), 1);
  EXPECT_EQ(Lines("VRAK LoadInterstitialAd success"), 1);
  EXPECT_EQ(ReadyFlags(), (Flags{true, true, true}));
  // Six more waits of 5 s would fit in this time, so a service that polled without looking at the
  // ad it holds would show a second request.
  Seconds(30);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 1) << "a held ad is not requested again";
}

TEST_F(AdsServiceTest, TheFiveSecondWaitCountsGameTime) {
  Boot();
  Seconds(0.6);
  // Time stops only once the SDK is ready, when the wait has just begun. If the wait ran on real
  // time, the 20 s of frames that follow would end it; as it counts scaled time, nearly the full 5
  // s remain afterwards.
  Time::SetTimeScale(0);
  Seconds(20);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 0);
  Time::SetTimeScale(1);
  Seconds(5.1);
  EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 1);
}

TEST_F(AdsServiceTest, FailedLoadsAreRetriedEveryFiveSecondsWithoutLimit) {
  struct Case {
    // NoFill answers with an error, while Nothing answers with neither an ad nor an error. The
    // second must count as a failure as well and is logged with "(null)" in place of the error
    // text.
    AdsBehaviour::LoadResult load;
    std::string errorText;
  };
  for (const Case& c : {Case{AdsBehaviour::LoadResult::NoFill, "No fill. (code 3)"},
                        Case{AdsBehaviour::LoadResult::Nothing, "(null)"}}) {
    SCOPED_TRACE(c.errorText);
    ResetGameStatics();
    Log.Clear();
    AdsBehaviour b;
    b.Load = c.load;
    MobileAds::SetBehaviour(b);
    Boot();
    // Counted from the moment the SDK is ready, failures fall at 6, 12 and so on up to 60 s, which
    // makes ten. An eleventh would need 66 s.
    Seconds(0.6 + 60);
    // Every 6 s: 5 s of waiting and 1 s for the answer.
    EXPECT_EQ(Lines("VRAK LoadRewardedAd failed " + c.errorText), 10);
    EXPECT_EQ(Lines("VRAK LoadRewardedInterstitialAd failed " + c.errorText), 10);
    EXPECT_EQ(Lines("VRAK LoadInterstitialAd failed " + c.errorText), 10);
    EXPECT_EQ(ReadyFlags(), (Flags{false, false, false}));
    EXPECT_EQ(Log.Count("VRAK Banner view failed to load an ad with error : "), 1) << "and is not requested again";
  }
}

// A rewarded show under each outcome: the caller hears exactly one of reward and refusal,
// once, however many reward events the SDK raises; the flag drops with the show and comes
// back with the next load, asked for with the show, while the shown ad is still up.
TEST_F(AdsServiceTest, ARewardedShowEndsInOneRewardOrOneRefusal) {
  struct Case {
    const char* name;
    AdsBehaviour::ShowResult show;
    int rewardEvents;
    bool rewarded;
    std::vector<std::string> lines;
  };
  // The lines shared by every show that reaches the screen; the cases append their own endings
  // with the helper below. The failing show never opens, so it lists its lines in full.
  const std::vector<std::string> opening = {"ShowRewardedAd", "RewardedAd OnAdFullScreenContentOpened",
                                            "RewardedAd OnAdImpressionRecorded", "RewardedAd OnAdPaid paid 2500 USD."};
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = opening;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const std::vector<Case> cases = {
      {"watched", AdsBehaviour::ShowResult::Complete, 1, true,
       with({"OnAdRewarded", "RewardedAd OnAdFullScreenContentClosed"})},
      {"reward raised twice", AdsBehaviour::ShowResult::Complete, 2, true,
       with({"OnAdRewarded", "OnAdRewarded", "RewardedAd OnAdFullScreenContentClosed"})},
      {"closed early", AdsBehaviour::ShowResult::CloseEarly, 1, false, with({"RewardedAd OnAdFullScreenContentClosed"})},
      {"fails to show", AdsBehaviour::ShowResult::Fail, 1, false,
       {"ShowRewardedAd", "RewardedAd OnAdFullScreenContentFailed The ad could not be presented. (code 3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameStatics();
    AdsBehaviour b;
    b.Show = c.show;
    // Reward events and rewards heard by the caller are separate counts: with two events the log
    // holds OnAdRewarded twice, yet the reward callback must run once.
    b.RewardEventsPerShow = c.rewardEvents;
    MobileAds::SetBehaviour(b);
    auto* service = Ready();
    // Cleared after the first loads, so the request counted below can only be the one made by the
    // show.
    Log.Clear();
    int rewards = 0, refusals = 0;
    service->ShowRewardAd([&] { ++rewards; }, [&] { ++refusals; });
    EXPECT_FALSE(Model().RewardedADIsLoad) << "the held ad has been used";
    EXPECT_EQ(Lines("VRAK LoadRewardedAd"), 1) << "the next one is asked for with the show";
    // The next load takes 1 s from the show: at 0.9 s the flag must still be down, at 1.1 s it
    // must be up. The shown ad is still on screen at both moments.
    Seconds(0.9);
    EXPECT_FALSE(Model().RewardedADIsLoad);
    Seconds(0.2);
    EXPECT_EQ(Lines("VRAK LoadRewardedAd success"), 1);
    EXPECT_TRUE(Model().RewardedADIsLoad) << "one load after the show";
    // Brings the total to 4.8 s, past the 4 s countdown, so the ad has closed and its outcome is
    // settled before the callbacks are counted.
    Seconds(3.7);
    std::vector<std::string> shown;
    // Lines about the next load are dropped because they fall in the middle of the show and would
    // break the comparison of the show's own lines. The prefix test removes both the request and
    // its success.
    for (const std::string& line : Tagged())
      if (line.rfind("LoadRewardedAd", 0) != 0) shown.push_back(line);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    EXPECT_EQ(refusals, c.rewarded ? 0 : 1);
    EXPECT_TRUE(Model().RewardedADIsLoad);
    EXPECT_EQ(rewards + refusals, 1);
  }
}

// The next rewarded ad finds no fill: until one loads, the rewarded-interstitial ad is
// shown in its place, and the next of that kind is asked for with its show.
TEST_F(AdsServiceTest, TheRewardedInterstitialStandsInUntilTheNextRewardedAdLoads) {
  auto* service = Ready();
  // Set after Ready, so one ad of each kind is already held and only later loads come back empty.
  Behave([](AdsBehaviour& b) { b.Load = AdsBehaviour::LoadResult::NoFill; });
  int rewards = 0;
  service->ShowRewardAd([&] { ++rewards; });
  Seconds(4.8);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Model().RewardedADIsLoad);
  Behave([](AdsBehaviour&) {});
  Log.Clear();
  // The first rewarded load was requested at 0 s, failed at 1 s and is due again at 6 s. This show
  // starts at 4.8 s, so the retry comes about 1.2 s into it and fills about 2.2 s in, before the
  // reward. That is why LoadRewardedAd stands in the middle of the expected lines. Adding 10 here
  // tells this callback from the first one: 11 means each ran once.
  service->ShowRewardAd([&] { rewards += 10; });
  EXPECT_FALSE(Model().RewardedInterstitialADIsLoad);
  Seconds(4.8);
  EXPECT_EQ(rewards, 11);
  EXPECT_EQ(Tagged(), (std::vector<std::string>{"ShowRewardedInterstitialAd", "LoadRewardedInterstitialAd",
                                                "RewardedInterstitialAd OnAdFullScreenContentOpened",
                                                "RewardedInterstitialAd OnAdImpressionRecorded",
                                                "RewardedInterstitialAd OnAdPaid paid 2000 USD.",
                                                "LoadRewardedInterstitialAd success", "LoadRewardedAd",
                                                "LoadRewardedAd success", "OnAdRewardedInterstitial",
                                                "RewardedInterstitialAd OnAdFullScreenContentClosed"}));
  EXPECT_TRUE(Model().RewardedADIsLoad);
  EXPECT_TRUE(Model().RewardedInterstitialADIsLoad);
}

// Nothing can be shown: the SDK never got ready, or no load ever filled. The caller hears
// "no reward" once, on the next frame, and nothing is logged.
TEST_F(AdsServiceTest, WithNothingToShowTheCallerHearsNoRewardOnTheNextFrame) {
  struct Case {
    const char* name;
    // Shared by two different causes that must look the same to the caller: no answer to
    // initialisation at all, and answers that bring no ad.
    void (*behave)(AdsBehaviour&);
  };
  for (const Case& c : {Case{"SDK never ready", [](AdsBehaviour& b) { b.InitCompletes = false; }},
                        Case{"no fill", [](AdsBehaviour& b) { b.Load = AdsBehaviour::LoadResult::NoFill; }}}) {
    SCOPED_TRACE(c.name);
    ResetGameStatics();
    Behave(c.behave);
    auto* service = Ready();
    Log.Clear();
    int rewards = 0, refusals = 0;
    service->ShowRewardAd([&] { ++rewards; }, [&] { ++refusals; });
    service->ShowInterstitialAd();
    // The refusal is put off to the next frame, so a caller can finish its own work after
    // ShowRewardAd returns before it hears the result.
    EXPECT_EQ(refusals, 0) << "never inside the call";
    Host.Step();
    EXPECT_EQ(refusals, 1);
    // Long enough for further load attempts to come and go, none of which may repeat the refusal.
    Seconds(10);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Log.Count("Show"), 0);
  }
}

// Unlike the rewarded kinds, which ask for the next ad together with the show, the interstitial
// starts its 5 s wait only at the close.
TEST_F(AdsServiceTest, AnInterstitialIsRequestedAgainFiveSecondsAfterItCloses) {
  auto* service = Ready();
  Log.Clear();
  service->ShowInterstitialAd();
  EXPECT_FALSE(Model().InterstitialADIsLoad);
  Seconds(4.6);
  EXPECT_EQ(Tagged(),
            (std::vector<std::string>{"ShowInterstitialAd", "InterstitialAd OnAdFullScreenContentOpened",
                                      "InterstitialAd OnAdImpressionRecorded", "InterstitialAd OnAdPaid paid 1500 USD.",
                                      "InterstitialAd OnAdFullScreenContentClosed"}));
  // 9.4 s after the show there is still no request, and at 9.7 s there is one. With a 5 s wait,
  // this places the close at roughly 4.4 to 4.6 s.
  Seconds(4.8);
  EXPECT_EQ(Lines("VRAK LoadInterstitialAd"), 0);
  Seconds(0.3);
  EXPECT_EQ(Lines("VRAK LoadInterstitialAd"), 1);
  Seconds(1.1);
  EXPECT_TRUE(Model().InterstitialADIsLoad);
  service->ShowInterstitialAd();
  // The first call uses up the held ad, so the second finds none and logs nothing. The expected 2
  // counts the show at the start of the test and the first of this pair.
  service->ShowInterstitialAd();
  EXPECT_EQ(Lines("VRAK ShowInterstitialAd"), 2) << "the second call finds nothing to show";
}

TEST_F(AdsServiceTest, TapsOnTheBannerAndOnAShownAdAreLogged) {
  auto* service = Ready();
  Log.Clear();
  MobileAds::ClickBanner();
  // Gives the banner time to open and close its full-screen content, so those lines stand before
  // the interstitial's.
  Seconds(1);
  service->ShowInterstitialAd();
  Seconds(0.2);
  // Tapped 0.2 s into the show, well inside its countdown. The test ends before the ad closes, so
  // no closing line is expected.
  MobileAds::ClickShownAd();
  Seconds(0.2);
  EXPECT_EQ(Tagged(), (std::vector<std::string>{"Banner view was clicked.", "Banner view full screen content opened.",
                                                "Banner view full screen content closed.", "ShowInterstitialAd",
                                                "InterstitialAd OnAdFullScreenContentOpened",
                                                "InterstitialAd OnAdImpressionRecorded",
                                                "InterstitialAd OnAdPaid paid 1500 USD.", "InterstitialAd OnAdClicked"}));
}

TEST_F(AdsServiceTest, ARemovedServiceReleasesItsBannerAndAds) {
  auto* service = Ready();
  // Without this check the final one would prove nothing, as a banner that never appeared is null
  // as well.
  ASSERT_NE(MobileAds::ShownBanner(), nullptr);
  Destroy(service->GetGameObject());
  Host.Step();
  EXPECT_EQ(MobileAds::ShownBanner(), nullptr);
}

}  // namespace
}  // namespace gametest
