/*
 * Plays the ad network inside the process: loads, shows and clicks become timed events in the
 * single AdsNetwork, and Step runs the due ones before it advances the full-screen show. A
 * full-screen load hands its callback a shared ad; showing that ad goes through ShowWith to
 * Present, which fills Show, and a later event opens it and starts the countdown that StepShow
 * follows until Close. A load's result is fixed when it is requested, while the countdown length
 * is read from Behaviour on every step. The state has no lock, so calls belong on the main thread.
 */
#include "engine/Services/MobileAds.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace engine {

// The local ad network: timed events, the one full-screen show, and the banner on screen.
class AdsNetwork {
 public:
  // Due is in engine real time. Seq breaks ties between equal due times, and Frame is the frame
  // that queued the event, which Step uses to hold it back until a later one.
  struct Event {
    double Due = 0;
    uint64_t Seq = 0;
    int64_t Frame = 0;
    std::function<void()> Work;
  };
  // The full-screen ad on screen. Before Opened it is being presented; after the countdown
  // a rewarded kind has earned its reward and closes at CloseAt.
  struct Presentation {
    std::shared_ptr<FullScreenAd> Ad;
    std::function<void(const Reward&)> OnReward;
    bool Opened = false;
    double OpenedAt = 0;
    bool Earned = false;
    double CloseAt = 0;
    bool CloseRequested = false;
  };

  AdsBehaviour Behaviour;
  std::vector<Event> Events;
  uint64_t NextSeq = 0;
  // Empty when no full-screen ad is up. It is filled by Present before the ad opens, so test
  // Opened as well before reading OpenedAt.
  std::optional<Presentation> Show;
  // Weak, so the network never keeps a banner alive that the game has let go.
  std::weak_ptr<BannerView> Banner;
  bool Initialized = false;
  int Shows = 0;

  static constexpr double kCloseAfterRewardSeconds = 0.5;
  static constexpr double kEarlyCloseFraction = 0.4;

  static AdsNetwork& Get() {
    static AdsNetwork network;
    return network;
  }
  static double Now() { return Time::RealtimeSinceStartup(); }

  // Zero seconds still means a later frame, because Step skips events queued in the current one.
  // Each call also makes sure the system that runs Step is in use.
  void After(double seconds, std::function<void()> work) {
    EnsureSystem();
    Events.push_back({Now() + seconds, NextSeq++, Time::FrameCount(), std::move(work)});
  }
  void NextFrame(std::function<void()> work) { After(0, std::move(work)); }

  // What one impression earns, in micro-dollars: a fixed price per format.
  static AdValue ValueOf(AdFormat format) {
    switch (format) {
      // 400 micro-dollars is 0.0004 USD for one impression.
      case AdFormat::Banner: return {400, "USD"};
      case AdFormat::Interstitial: return {1500, "USD"};
      case AdFormat::Rewarded: return {2500, "USD"};
      case AdFormat::RewardedInterstitial: return {2000, "USD"};
    }
    return {0, "USD"};
  }

  // Leaves Behaviour alone, so a scene reset keeps the configured answers; MobileAds::Reset
  // restores the defaults on top of this.
  void DropState() {
    Events.clear();
    Show.reset();
    Banner.reset();
    Initialized = false;
    Shows = 0;
  }

  void Step() {
    const double now = Now();
    const int64_t frame = Time::FrameCount();
    // Due events are moved out before any of them runs, because their handlers may load, show or
    // click and so push into Events, which would invalidate the iterator.
    std::vector<Event> due;
    for (auto it = Events.begin(); it != Events.end();) {
      if (it->Due <= now && it->Frame < frame) {
        due.push_back(std::move(*it));
        it = Events.erase(it);
      } else {
        ++it;
      }
    }
    // Restores time order: an event queued first with a 1.0 s delay runs after one queued second
    // with 0.5 s when a long frame makes both due.
    std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) {
      return a.Due != b.Due ? a.Due < b.Due : a.Seq < b.Seq;
    });
    for (auto& e : due) e.Work();
    StepShow(now);
  }

  // Moves the open ad through its countdown. With ShowSeconds at 4 and the show opened at 10.0,
  // CloseEarly ends it from 11.6 without a reward; otherwise it is earned at 14.0 and closes from
  // 14.5 on, or sooner on request.
  void StepShow(double now) {
    if (!Show || !Show->Opened) return;
    std::shared_ptr<FullScreenAd> ad = Show->Ad;
    // A destroyed ad leaves the screen without its closed event and frees the slot for the next
    // show.
    if (ad->IsDestroyed()) {
      Show.reset();
      return;
    }
    const double elapsed = now - Show->OpenedAt;
    // Tested before the countdown's end, so a close request that is pending when the time runs out
    // still closes without a reward.
    const bool early = !Show->Earned && (Show->CloseRequested || (Behaviour.Show == AdsBehaviour::ShowResult::CloseEarly &&
                                                                  elapsed >= kEarlyCloseFraction * Behaviour.ShowSeconds));
    if (early) {
      Close();
      return;
    }
    if (!Show->Earned && elapsed >= Behaviour.ShowSeconds) {
      // Set before the handlers run, and for interstitials too, which have no OnReward and simply
      // go on to the delayed close.
      Show->Earned = true;
      Show->CloseAt = now + kCloseAfterRewardSeconds;
      if (Show->OnReward) {
        // A copy, because a handler may reset the network and so destroy the function stored in
        // Show while it is running.
        auto onReward = Show->OnReward;
        const Reward reward{"coins", 1};
        for (int i = 0; i < Behaviour.RewardEventsPerShow; ++i) {
          onReward(reward);
          // The handler may have dropped the show, started another or destroyed the ad; the
          // remaining reward events are then void.
          if (!Show || Show->Ad != ad || ad->IsDestroyed()) return;
        }
      }
      return;
    }
    if (Show->Earned && (Show->CloseRequested || now >= Show->CloseAt)) Close();
  }

  void Close() {
    std::shared_ptr<FullScreenAd> ad = Show->Ad;
    // The slot is emptied before the handler runs, so the handler can show another ad at once. The
    // local pointer keeps this ad alive until the handler returns.
    Show.reset();
    if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
  }

  // Checks a show request and reserves the slot. Refusals are queued for a later frame too, so a
  // caller can rely on Show never raising an event before it returns.
  void Present(FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
    std::shared_ptr<FullScreenAd> self = ad.weak_from_this().lock();
    // Holds the ad weakly and checks it again at delivery, so an ad released or destroyed in
    // between gets no failure event.
    auto fail = [](std::weak_ptr<FullScreenAd> weak, AdError error) {
      return [weak, error] {
        auto a = weak.lock();
        if (a && !a->IsDestroyed() && a->OnAdFullScreenContentFailed) a->OnAdFullScreenContentFailed(error);
      };
    };
    if (!ad.CanShowAd()) {
      NextFrame(fail(self, {1, "The ad has already been shown."}));
      return;
    }
    // Spent from here on, even when the show is refused below: the game has to load a new ad to
    // try again.
    ad.shown_ = true;
    ++Shows;
    if (Show) {
      NextFrame(fail(self, {2, "Another ad is already showing."}));
      return;
    }
    // Show has to share ownership of the ad while it is on screen, so an ad without a shared owner
    // cannot be presented.
    if (Behaviour.Show == AdsBehaviour::ShowResult::Fail || !self) {
      NextFrame(fail(self, {3, "The ad could not be presented."}));
      return;
    }
    Show = Presentation{self, std::move(onReward)};
    NextFrame([this, self] {
      // A reset between Present and this event may have emptied the slot or let another ad take
      // it.
      if (!Show || Show->Ad != self) return;
      if (self->IsDestroyed()) {
        Show.reset();
        return;
      }
      Show->Opened = true;
      Show->OpenedAt = Now();
      if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
      // Each handler may destroy the ad, which ends the rest of the sequence: opened, impression,
      // paid.
      if (self->IsDestroyed()) return;
      if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
      if (self->IsDestroyed()) return;
      if (self->OnAdPaid) self->OnAdPaid(ValueOf(self->Format()));
    });
  }

  template <class TAd>
  void LoadFullScreen(const std::string& unitId, std::function<void(std::shared_ptr<TAd>, std::optional<AdError>)> callback) {
    const AdsBehaviour::LoadResult result = Behaviour.Load;
    After(Behaviour.LoadSeconds, [unitId, result, callback = std::move(callback)] {
      if (!callback) return;
      switch (result) {
        case AdsBehaviour::LoadResult::Fill: callback(std::make_shared<TAd>(unitId), std::nullopt); break;
        case AdsBehaviour::LoadResult::NoFill: callback(nullptr, AdError{3, "No fill."}); break;
        case AdsBehaviour::LoadResult::Error: callback(nullptr, AdError{0, "Internal error: the request failed."}); break;
        case AdsBehaviour::LoadResult::Nothing: callback(nullptr, std::nullopt); break;
      }
    });
  }

  static void EnsureSystem();
};

namespace {

class AdsSystem final : public EngineSystem {
 public:
  void PreUpdate(float) override { AdsNetwork::Get().Step(); }
  // A new scene starts with no ads in flight; the behaviour stays as set.
  void Reset() override { AdsNetwork::Get().DropState(); }
};

}  // namespace

// Defined down here because AdsSystem, whose methods call into AdsNetwork, must be complete first.
void AdsNetwork::EnsureSystem() { Scene::UseSystem<AdsSystem>(SystemSlot::Ads); }

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
  }
  return "";
}

// Code 3 with "No fill." reads "No fill. (code 3)".
std::string AdError::ToString() const { return Message + " (code " + std::to_string(Code) + ")"; }

bool AdsBehaviour::FromOutcome(std::string_view outcome, AdsBehaviour& out) {
  // Starts from the defaults, so "reward" changes nothing and settings already in out are replaced
  // as a whole; an unknown word leaves out untouched.
  AdsBehaviour b;
  if (outcome == "reward") {
  } else if (outcome == "close") {
    b.Show = ShowResult::CloseEarly;
  } else if (outcome == "fail") {
    b.Show = ShowResult::Fail;
  } else if (outcome == "nofill") {
    b.Load = LoadResult::NoFill;
  } else {
    return false;
  }
  out = b;
  return true;
}

void FullScreenAd::ShowWith(std::function<void(const Reward&)> onReward) {
  AdsNetwork::Get().Present(*this, std::move(onReward));
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  AdsNetwork::Get().LoadFullScreen<InterstitialAd>(adUnitId, std::move(callback));
}
void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  AdsNetwork::Get().LoadFullScreen<RewardedAd>(adUnitId, std::move(callback));
}
void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  AdsNetwork::Get().LoadFullScreen<RewardedInterstitialAd>(adUnitId, std::move(callback));
}

void BannerView::LoadAd(const AdRequest&) {
  AdsNetwork& network = AdsNetwork::Get();
  std::weak_ptr<BannerView> weak = weak_from_this();
  const AdsBehaviour::LoadResult result = network.Behaviour.Load;
  network.After(network.Behaviour.LoadSeconds, [&network, weak, result] {
    auto banner = weak.lock();
    if (!banner || banner->destroyed_) return;
    // A banner has no way to report an empty answer, so Nothing arrives as the internal error.
    if (result != AdsBehaviour::LoadResult::Fill) {
      const AdError error = result == AdsBehaviour::LoadResult::NoFill ? AdError{3, "No fill."}
                                                                         : AdError{0, "Internal error: the request failed."};
      if (banner->OnBannerAdLoadFailed) banner->OnBannerAdLoadFailed(error);
      return;
    }
    banner->loaded_ = true;
    banner->responseInfo_ = "local ad network, unit " + banner->unitId_;
    // The banner that loaded last takes the place of the one before it.
    network.Banner = banner;
    if (banner->OnBannerAdLoaded) banner->OnBannerAdLoaded();
    network.NextFrame([&network, weak] {
      auto b = weak.lock();
      if (!b || b->destroyed_) return;
      if (b->OnAdImpressionRecorded) b->OnAdImpressionRecorded();
      if (!b->destroyed_ && b->OnAdPaid) b->OnAdPaid(AdsNetwork::ValueOf(AdFormat::Banner));
    });
  });
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  AdsNetwork& network = AdsNetwork::Get();
  network.EnsureSystem();
  // Returns without queuing, so IsInitialized stays false and the callback never runs.
  if (!network.Behaviour.InitCompletes) return;
  network.After(network.Behaviour.InitSeconds, [&network, onComplete = std::move(onComplete)] {
    network.Initialized = true;
    if (onComplete) onComplete(InitializationStatus{});
  });
}

bool MobileAds::IsInitialized() { return AdsNetwork::Get().Initialized; }
void MobileAds::SetBehaviour(const AdsBehaviour& behaviour) { AdsNetwork::Get().Behaviour = behaviour; }
AdsBehaviour MobileAds::Behaviour() { return AdsNetwork::Get().Behaviour; }

std::optional<MobileAds::ShownAd> MobileAds::Showing() {
  AdsNetwork& network = AdsNetwork::Get();
  if (!network.Show || !network.Show->Opened || network.Show->Ad->IsDestroyed()) return std::nullopt;
  const auto& show = *network.Show;
  ShownAd shown;
  shown.Format = show.Ad->Format();
  shown.Rewarded = shown.Format == AdFormat::Rewarded || shown.Format == AdFormat::RewardedInterstitial;
  // Earned is also set on interstitials, hence the test for a rewarded kind.
  shown.RewardEarned = show.Earned && shown.Rewarded;
  // Clamped because the ad stays up for a moment after its countdown: 4.3 s into a 4 s show gives
  // 0, not -0.3.
  shown.SecondsLeft = std::max(0.0, network.Behaviour.ShowSeconds - (AdsNetwork::Now() - show.OpenedAt));
  return shown;
}

void MobileAds::CloseShownAd() {
  AdsNetwork& network = AdsNetwork::Get();
  // Only a request: the next StepShow closes the ad and decides whether the reward was earned.
  if (network.Show && network.Show->Opened) network.Show->CloseRequested = true;
}

void MobileAds::ClickShownAd() {
  AdsNetwork& network = AdsNetwork::Get();
  if (!network.Show || !network.Show->Opened) return;
  std::weak_ptr<FullScreenAd> weak = network.Show->Ad;
  network.NextFrame([weak] {
    auto ad = weak.lock();
    if (ad && !ad->IsDestroyed() && ad->OnAdClicked) ad->OnAdClicked();
  });
}

void MobileAds::ClickBanner() {
  AdsNetwork& network = AdsNetwork::Get();
  std::weak_ptr<BannerView> weak = ShownBanner();
  if (weak.expired()) return;
  // Takes a pointer to the event member, so the handler is looked up at delivery and may be set or
  // replaced after the tap.
  auto raise = [weak](std::function<void()> BannerView::*event) {
    return [weak, event] {
      auto banner = weak.lock();
      if (banner && !banner->IsDestroyed() && (*banner.*event)) (*banner.*event)();
    };
  };
  network.NextFrame(raise(&BannerView::OnAdClicked));
  network.NextFrame(raise(&BannerView::OnAdFullScreenContentOpened));
  network.After(AdsNetwork::kCloseAfterRewardSeconds, raise(&BannerView::OnAdFullScreenContentClosed));
}

std::shared_ptr<BannerView> MobileAds::ShownBanner() {
  auto banner = AdsNetwork::Get().Banner.lock();
  return banner && banner->IsLoaded() ? banner : nullptr;
}

int MobileAds::ShowCount() { return AdsNetwork::Get().Shows; }

void MobileAds::Reset() {
  AdsNetwork& network = AdsNetwork::Get();
  network.DropState();
  network.Behaviour = AdsBehaviour{};
}

}  // namespace engine
