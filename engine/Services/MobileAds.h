#pragma once
// Stand-in for an ad network's mobile ads SDK: initialisation, a banner view, and
// interstitial, rewarded and rewarded-interstitial ads that load and show with the events a
// real SDK raises. Nothing leaves the machine: a local network decides, from the behaviour
// set here, whether a load fills, finds no ad or fails, and whether a show is watched to
// the end, closed early or fails to show.
//
// Every callback and event is delivered on the main thread, at the start of the Update
// phase of a later frame (the Ads engine system), never inside the call that caused it.
// Delays are engine real time (the host's frame times), so they go on while the game's time
// scale is 0 and a headless run repeats exactly.
//
// A shown full-screen ad runs a countdown. Watched to the end, a rewarded kind raises its
// reward and the ad closes a moment later; closed before the end (CloseShownAd, the card's
// close button) it raises no reward. One full-screen ad shows at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
// "Banner", "Interstitial", "Rewarded", "Rewarded interstitial".
const char* AdFormatName(AdFormat format);

// An error of a load or a show; ToString gives its text form.
struct AdError {
  int Code = 0;
  std::string Message;
  std::string ToString() const;
};
// What an impression earned: a value in micro-units of the currency.
struct AdValue {
  int64_t Value = 0;
  std::string CurrencyCode;
};
struct Reward {
  std::string Type;
  double Amount = 0;
};
struct AdRequest {};
struct InitializationStatus {};
enum class AdPosition { Top, Bottom };
struct AdSize {
  int Width = 320;
  int Height = 50;
  static AdSize Banner() { return {320, 50}; }
};

// How the local network answers.
struct AdsBehaviour {
  enum class LoadResult {
    Fill,
    // An error "No fill.": the network has no ad for the unit.
    NoFill,
    // An error of the request itself.
    Error,
    // Neither an ad nor an error (a faulty SDK answer).
    Nothing,
  };
  enum class ShowResult {
    // Watched to the end: rewarded kinds earn their reward.
    Complete,
    // The viewer closes the ad before its end: no reward.
    CloseEarly,
    // The ad cannot be presented: a full-screen failure, no reward.
    Fail,
  };
  bool InitCompletes = true;
  double InitSeconds = 0.5;
  LoadResult Load = LoadResult::Fill;
  double LoadSeconds = 1.0;
  ShowResult Show = ShowResult::Complete;
  // The countdown of a shown full-screen ad.
  double ShowSeconds = 4.0;
  // How many reward events a watched rewarded ad raises (a real SDK may repeat one).
  int RewardEventsPerShow = 1;

  // The outcomes of the command line: "reward" (the default), "close", "fail" (shows fail)
  // and "nofill" (every load finds no ad). False for any other word.
  static bool FromOutcome(std::string_view outcome, AdsBehaviour& out);
};

class AdsNetwork;

// Base of the three full-screen kinds: can-show, destroy, and the full-screen events.
// The handlers may be set at any time before the event; unset ones are skipped.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  AdFormat Format() const { return format_; }
  const std::string& AdUnitId() const { return unitId_; }
  // False once the ad has been shown (or a show was attempted) or destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Releases the ad; its pending events are dropped.
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }

  std::function<void()> OnAdClicked;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void(const AdValue&)> OnAdPaid;

 protected:
  FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  void ShowWith(std::function<void(const Reward&)> onReward);

 private:
  friend class AdsNetwork;
  AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  // The callback runs once, on a later frame, with the ad or none and an error or none.
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void Show() { ShowWith(nullptr); }
  explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  // onReward runs when the viewer has earned the reward.
  void Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }
  explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}
};

class RewardedInterstitialAd final : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
  void Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }
  explicit RewardedInterstitialAd(std::string unitId)
      : FullScreenAd(AdFormat::RewardedInterstitial, std::move(unitId)) {}
};

// A banner kept on screen at its position while it holds a loaded ad. Made with
// std::make_shared, like the full-screen ads, so its pending events can tell it is gone.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : unitId_(std::move(adUnitId)), size_(size), position_(position) {}
  void LoadAd(const AdRequest& request);
  void Destroy() { destroyed_ = true; }
  // The response information's text once an ad has loaded, else none.
  std::optional<std::string> GetResponseInfo() const { return responseInfo_; }
  const std::string& AdUnitId() const { return unitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  bool IsDestroyed() const { return destroyed_; }

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;

 private:
  friend class AdsNetwork;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  std::optional<std::string> responseInfo_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class MobileAds {
 public:
  // The callback runs once when the SDK is ready (never, while the behaviour says so).
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  static bool IsInitialized();

  static void SetBehaviour(const AdsBehaviour& behaviour);
  static AdsBehaviour Behaviour();

  // What the screen shows of a full-screen ad, for the front end's card.
  struct ShownAd {
    AdFormat Format = AdFormat::Interstitial;
    double SecondsLeft = 0;
    // A rewarded kind whose countdown has run out: the reward is earned.
    bool RewardEarned = false;
    bool Rewarded = false;
  };
  static std::optional<ShownAd> Showing();
  // The viewer closes the shown ad (the card's close button): before the countdown's end
  // it closes without a reward.
  static void CloseShownAd();
  // The viewer taps the shown ad: it reports a click and stays on screen.
  static void ClickShownAd();
  // The viewer taps the banner: a click, then the advertiser's page opens full screen and
  // is closed again a moment later.
  static void ClickBanner();
  // The banner on screen, if any: the last loaded banner view that is not destroyed.
  static std::shared_ptr<BannerView> ShownBanner();

  // Full-screen shows started since the last reset (tests and probes).
  static int ShowCount();
  // Drops every pending event, ad and banner and restores the default behaviour.
  static void Reset();
};

}  // namespace engine
