#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace engine {
struct AdError;
class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace engine

namespace game {

struct AdmobAdUnits;

// The ads service. On its first frame it reads "admob-adunits.json" from the streaming
// assets, takes the ad unit identifiers and the analytics switch, asks the ad SDK to
// initialise and, without waiting, hands start-up on to the game manager. When the file
// cannot be had or read, the game starts without analytics and without ads.
//
// Once the SDK is ready it shows a banner at the bottom and keeps one rewarded, one
// rewarded-interstitial and one interstitial ad loaded: each kind is requested 5 s (game
// time) after the SDK is ready, after a failed load, and after an interstitial closes or
// any ad fails to show, without limit. A rewarded kind is requested again at once when one
// of it is shown, so the next one loads while the shown one is on screen.
//
// The ready flags of the game model say whether an ad of the kind can be shown now: false
// until the SDK is ready and its first load has completed, false again from a show until
// the next load completes.
class GoogleManager : public engine::Component {
 public:
  static inline engine::Ref<GoogleManager> Instance;
  static constexpr float kLoadDelaySeconds = 5.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the rewarded ad, or else the rewarded-interstitial ad. `callback` runs once, when
  // the viewer has earned the reward. `noReward` runs once when the ad ends without it:
  // closed early, failed to show, or nothing could be shown at all (on the next frame).
  void ShowRewardAd(std::function<void()> callback, std::function<void()> noReward = nullptr);
  // Shows the interstitial ad when one can be shown; nothing reaches the caller.
  void ShowInterstitialAd();

  // Reads a configuration record by member name; false when the text is not a JSON object
  // or a known member has the wrong type.
  static bool ReadAdUnits(const std::string& jsonString, AdmobAdUnits& units, std::string& error);

 private:
  // One rewarded show under way: its reward or its refusal reaches the caller once.
  struct RewardShow {
    std::weak_ptr<engine::FullScreenAd> Ad;
    std::function<void()> Reward;
    std::function<void()> NoReward;
    bool Settled = false;
  };

  void AdLog(const std::string& msg);
  engine::Routine LoadJsonFile(std::string filePath);
  void ProcessJson(const std::string& jsonString);
  void OnMobileAdsInitialized();

  // The load routines wait 5 s of game time, then send the request.
  engine::Routine LoadRewardedAd();
  engine::Routine LoadRewardedInterstitialAd();
  void SendRewardedAdRequest();
  void SendRewardedInterstitialAdRequest();
  engine::Routine LoadInterstitialAd();
  void RewardedAdLoadedCallback(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error);
  void RewardedInterstitialAdLoadedCallback(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                            const std::optional<engine::AdError>& error);
  void InterstitialAdLoadCallback(std::shared_ptr<engine::InterstitialAd> ad,
                                  const std::optional<engine::AdError>& error);
  // The six full-screen handlers of a loaded ad, logged under `name`; `reload` requests
  // the kind again, after a failed show and (for the interstitial) after it closes.
  void AttachHandlers(engine::FullScreenAd& ad, const std::string& name, void (GoogleManager::*reload)(),
                      bool reloadOnClose);
  bool ShowRewardInterstitialAd(const std::shared_ptr<RewardShow>& show);
  void LoadBannerView();
  void DestroyBannerView();
  void DestroyRewardedAd();
  void DestroyRewardedInterstitialAd();
  void DestroyInterstitialAd();

  void RequestRewardedAd() { StartCoroutine(LoadRewardedAd()); }
  void RequestRewardedInterstitialAd() { StartCoroutine(LoadRewardedInterstitialAd()); }
  void RequestInterstitialAd() { StartCoroutine(LoadInterstitialAd()); }
  void Grant(const std::shared_ptr<RewardShow>& show);
  // The rewarded show of this ad ended without its reward.
  void Refuse(const engine::FullScreenAd* ad);
  engine::Routine RefuseNextFrame(std::shared_ptr<RewardShow> show);
  void RefreshReadyFlags();

  std::string BANNER_AD_UNIT_ID;
  std::string REWARDED_AD_UNIT_ID;
  std::string INTERSTITIAL_AD_UNIT_ID;
  std::string REWARDED_INTERSTITIAL_UNIT_ID;
  static inline const std::string VRAK = "VRAK ";

  std::shared_ptr<engine::BannerView> _bannerView;
  std::shared_ptr<engine::RewardedAd> _rewardedAd;
  std::shared_ptr<engine::RewardedInterstitialAd> _rewardedInterstitialAd;
  std::shared_ptr<engine::InterstitialAd> _interstitialAd;

  bool sdkReady_ = false;
  std::vector<std::shared_ptr<RewardShow>> rewardShows_;
};

}  // namespace game
