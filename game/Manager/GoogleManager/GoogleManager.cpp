/*
 * Runs the ads from configuration to reward. Start reads the file, ProcessJson stores the unit ids
 * and initialises the SDK, and its callback starts the first loads. Each full-screen kind then
 * goes round a loop: a request, a loaded callback that stores the ad and attaches handlers, a
 * show, and a new request. Callers' reward callbacks wait in rewardShows_ until Grant or Refuse
 * settles them. The model's ready flags are only a snapshot, so a load or show has to be followed
 * by RefreshReadyFlags.
 */
#include "game/Manager/GoogleManager/GoogleManager.h"

#include <algorithm>

#include "engine/Core/Application.h"
#include "engine/Core/Log.h"
#include "engine/Services/FileAccess.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/MobileAds.h"
#include "engine/Services/WebRequest.h"
#include "game/GameManager.h"
#include "game/Model/AdmobAdUnits.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

namespace {

// The load callbacks also treat a missing ad without an error as a failure, and that case is
// logged as "(null)".
std::string ErrorText(const std::optional<AdError>& error) { return error ? error->ToString() : "(null)"; }

std::string PaidText(const AdValue& value) {
  return "paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".";
}

}  // namespace

void GoogleManager::Awake() {
  Instance = this;
  // No ad can be shown before the SDK is ready and has loaded one.
  RefreshReadyFlags();
}

void GoogleManager::Start() {
  std::string path = FileAccess::Combine(Application::StreamingAssetsPath(), "admob-adunits.json");
  StartCoroutine(LoadJsonFile(std::move(path)));
}

void GoogleManager::OnDestroy() {
  DestroyBannerView();
  DestroyRewardedAd();
  DestroyRewardedInterstitialAd();
  DestroyInterstitialAd();
}

void GoogleManager::AdLog(const std::string& msg) { Log::Info(VRAK + msg); }

// The path is taken by value because the coroutine goes on after Start has returned; a reference
// to Start's local string would dangle.
Routine GoogleManager::LoadJsonFile(std::string filePath) {
  // A path with a URL scheme cannot be opened as a plain file, so it is fetched through a web
  // request. Both branches end in ProcessJson or in StartWithoutAnalytics, so start-up goes on
  // either way when a game manager exists.
  if (filePath.find("://") != std::string::npos) {
    auto request = WebRequest::Get(filePath)->Send();
    co_await WaitForOperation(request);
    if (request->GetResult() == WebRequest::Result::Success) {
      // The text is copied out before Dispose, as the request is not used after it.
      std::string text = request->Text();
      request->Dispose();
      ProcessJson(text);
    } else {
      Log::Error(request->Error());
      request->Dispose();
      if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("the ad configuration could not be downloaded");
    }
    co_return;
  }
  std::string text;
  if (FileAccess::Exists(filePath) && FileAccess::ReadAllText(filePath, text)) {
    ProcessJson(text);
  } else {
    Log::Error("JSON file not found at: " + filePath);
    if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("there is no ad configuration");
  }
}

// Fields are written as they are read, so on false `units` may be partly filled and should be
// dropped. If INTERSTITIAL_UNIT_ID is a number, for example, BANNER_UNIT_ID is already stored when
// the call fails.
bool GoogleManager::ReadAdUnits(const std::string& jsonString, AdmobAdUnits& units, std::string& error) {
  JsonText::Value root;
  if (!JsonText::TryParse(jsonString, root, error)) return false;
  if (!root.is_object()) {
    error = "the top-level value is not an object";
    return false;
  }
  auto text = [&](const char* key, std::string& field) {
    auto it = root.find(key);
    // An absent or null member is no error: the field keeps the value it had before the call.
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_string()) {
      error = std::string("member \"") + key + "\" is not a string";
      return false;
    }
    field = it->get<std::string>();
    return true;
  };
  // The || chain stops at the first bad member, so `error` names that one.
  if (!text("BANNER_UNIT_ID", units.BANNER_UNIT_ID) || !text("INTERSTITIAL_UNIT_ID", units.INTERSTITIAL_UNIT_ID) ||
      !text("REWARDED_INTERSTITIAL_UNIT_ID", units.REWARDED_INTERSTITIAL_UNIT_ID) ||
      !text("REWARDED_UNIT_ID", units.REWARDED_UNIT_ID))
    return false;
  if (auto it = root.find("ISOPEN_FIREBASE"); it != root.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      error = "member \"ISOPEN_FIREBASE\" is not a boolean";
      return false;
    }
    units.ISOPEN_FIREBASE = it->get<bool>();
  }
  return true;
}

void GoogleManager::ProcessJson(const std::string& jsonString) {
  Log::Info("Loaded JSON: " + jsonString);
  AdmobAdUnits units;
  std::string error;
  if (!ReadAdUnits(jsonString, units, error)) {
    // Returning here leaves the SDK uninitialised, so sdkReady_ stays false and no ad is
    // requested.
    if (GameManager::Instance) GameManager::Instance->StartWithoutAnalytics("the ad configuration is unreadable: " + error);
    return;
  }
  Log::Info("AdmobAdUnits BANNER_UNIT_ID: " + units.BANNER_UNIT_ID);
  Log::Info("AdmobAdUnits INTERSTITIAL_UNIT_ID: " + units.INTERSTITIAL_UNIT_ID);
  Log::Info("AdmobAdUnits REWARDED_INTERSTITIAL_UNIT_ID: " + units.REWARDED_INTERSTITIAL_UNIT_ID);
  Log::Info("AdmobAdUnits REWARDED_UNIT_ID: " + units.REWARDED_UNIT_ID);
  Log::Info(std::string("AdmobAdUnits ISOPEN_FIREBASE: ") + (units.ISOPEN_FIREBASE ? "True" : "False"));
  // The ids must be stored before Initialize, because its callback starts the loads that use them.
  BANNER_AD_UNIT_ID = units.BANNER_UNIT_ID;
  REWARDED_AD_UNIT_ID = units.REWARDED_UNIT_ID;
  INTERSTITIAL_AD_UNIT_ID = units.INTERSTITIAL_UNIT_ID;
  REWARDED_INTERSTITIAL_UNIT_ID = units.REWARDED_INTERSTITIAL_UNIT_ID;
  // Set before OpenFireBase or NotOpenFireBase is called, so the model already holds the switch
  // when start-up continues.
  GameModel::Instance()->IsOpenFireBase = units.ISOPEN_FIREBASE;
  RefreshReadyFlags();
  Ref<GoogleManager> self(this);
  MobileAds::Initialize([self](const InitializationStatus&) {
    if (self) self->OnMobileAdsInitialized();
  });
  if (!GameManager::Instance) return;
  if (units.ISOPEN_FIREBASE)
    GameManager::Instance->OpenFireBase();
  else
    GameManager::Instance->NotOpenFireBase();
}

// sdkReady_ is set before the flags are refreshed, since each flag is false without it. The banner
// is requested at once, while the three full-screen kinds first wait out their delay.
void GoogleManager::OnMobileAdsInitialized() {
  AdLog("MobileAds initialized");
  sdkReady_ = true;
  LoadBannerView();
  RefreshReadyFlags();
  RequestRewardedAd();
  RequestRewardedInterstitialAd();
  RequestInterstitialAd();
}

Routine GoogleManager::LoadRewardedAd() {
  // The wait also paces retries: a failed load comes back through RequestRewardedAd, so an ad that
  // keeps failing is asked for no faster than once every 5 s of game time.
  co_await WaitForSeconds(kLoadDelaySeconds);
  SendRewardedAdRequest();
}

void GoogleManager::SendRewardedAdRequest() {
  AdLog("LoadRewardedAd");
  // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
  // before use.
  Ref<GoogleManager> self(this);
  RewardedAd::Load(REWARDED_AD_UNIT_ID, AdRequest{}, [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    if (self) self->RewardedAdLoadedCallback(std::move(ad), error);
  });
}

Routine GoogleManager::LoadRewardedInterstitialAd() {
  co_await WaitForSeconds(kLoadDelaySeconds);
  SendRewardedInterstitialAdRequest();
}

void GoogleManager::SendRewardedInterstitialAdRequest() {
  AdLog("LoadRewardedInterstitialAd");
  Ref<GoogleManager> self(this);
  RewardedInterstitialAd::Load(REWARDED_INTERSTITIAL_UNIT_ID, AdRequest{},
                               [self](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
                                 if (self) self->RewardedInterstitialAdLoadedCallback(std::move(ad), error);
                               });
}

Routine GoogleManager::LoadInterstitialAd() {
  co_await WaitForSeconds(kLoadDelaySeconds);
  AdLog("LoadInterstitialAd");
  // The old interstitial is dropped only after the wait, just before its successor is requested.
  // Refreshing the flags next keeps the model from offering the dropped ad while the new one
  // loads.
  DestroyInterstitialAd();
  RefreshReadyFlags();
  Ref<GoogleManager> self(this);
  InterstitialAd::Load(INTERSTITIAL_AD_UNIT_ID, AdRequest{},
                       [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                         if (self) self->InterstitialAdLoadCallback(std::move(ad), error);
                       });
}

// On failure _rewardedAd is left as it was and only a delayed retry is started. On success the new
// ad replaces the old one, and the flags are refreshed after the swap so that they describe the
// new ad.
void GoogleManager::RewardedAdLoadedCallback(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
  if (!ad || error) {
    AdLog("LoadRewardedAd failed " + ErrorText(error));
    RequestRewardedAd();
    return;
  }
  AdLog("LoadRewardedAd success");
  _rewardedAd = std::move(ad);
  RefreshReadyFlags();
  // False, because ShowRewardAd already requests the next ad when this one is shown; reloading on
  // close would request a second.
  AttachHandlers(*_rewardedAd, "RewardedAd", &GoogleManager::RequestRewardedAd, false);
}

void GoogleManager::RewardedInterstitialAdLoadedCallback(std::shared_ptr<RewardedInterstitialAd> ad,
                                                         const std::optional<AdError>& error) {
  if (!ad || error) {
    AdLog("LoadRewardedInterstitialAd failed " + ErrorText(error));
    RequestRewardedInterstitialAd();
    return;
  }
  AdLog("LoadRewardedInterstitialAd success");
  _rewardedInterstitialAd = std::move(ad);
  RefreshReadyFlags();
  AttachHandlers(*_rewardedInterstitialAd, "RewardedInterstitialAd", &GoogleManager::RequestRewardedInterstitialAd,
                 false);
}

// Follows the same steps as the rewarded callbacks, but passes true for reloadOnClose:
// ShowInterstitialAd requests nothing itself, so closing the ad is what starts the next load.
void GoogleManager::InterstitialAdLoadCallback(std::shared_ptr<InterstitialAd> ad,
                                               const std::optional<AdError>& error) {
  if (!ad || error) {
    AdLog("LoadInterstitialAd failed " + ErrorText(error));
    RequestInterstitialAd();
    return;
  }
  AdLog("LoadInterstitialAd success");
  _interstitialAd = std::move(ad);
  RefreshReadyFlags();
  AttachHandlers(*_interstitialAd, "InterstitialAd", &GoogleManager::RequestInterstitialAd, true);
}

void GoogleManager::AttachHandlers(FullScreenAd& ad, const std::string& name, void (GoogleManager::*reload)(),
                                   bool reloadOnClose) {
  Ref<GoogleManager> self(this);
  // The address serves only as an identity for Refuse to compare and is never dereferenced.
  // Capturing a shared pointer instead would make the ad own itself through its own handlers.
  const FullScreenAd* key = &ad;
  ad.OnAdClicked = [self, name] {
    if (self) self->AdLog(name + " OnAdClicked");
  };
  ad.OnAdFullScreenContentFailed = [self, name, reload, key](const AdError& error) {
    if (!self) return;
    self->AdLog(name + " OnAdFullScreenContentFailed " + error.ToString());
    self->RefreshReadyFlags();
    (self.Get()->*reload)();
    // The caller is told last, so its noReward callback sees refreshed flags and a reload already
    // scheduled.
    self->Refuse(key);
  };
  ad.OnAdFullScreenContentOpened = [self, name] {
    if (self) self->AdLog(name + " OnAdFullScreenContentOpened");
  };
  ad.OnAdFullScreenContentClosed = [self, name, reload, reloadOnClose, key] {
    if (!self) return;
    self->AdLog(name + " OnAdFullScreenContentClosed");
    if (reloadOnClose) (self.Get()->*reload)();
    // Closing early settles the show as refused. If the reward was earned first, Grant has removed
    // the record and this call finds nothing.
    self->Refuse(key);
  };
  ad.OnAdImpressionRecorded = [self, name] {
    if (self) self->AdLog(name + " OnAdImpressionRecorded");
  };
  ad.OnAdPaid = [self, name](const AdValue& value) {
    if (self) self->AdLog(name + " OnAdPaid " + PaidText(value));
  };
}

// Tries the rewarded ad, then the rewarded-interstitial, then a refusal on the next frame. The
// same record is passed along, so whichever path takes it settles the same pair of callbacks.
void GoogleManager::ShowRewardAd(std::function<void()> callback, std::function<void()> noReward) {
  auto show = std::make_shared<RewardShow>();
  show->Reward = std::move(callback);
  show->NoReward = std::move(noReward);
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    AdLog("ShowRewardedAd");
    show->Ad = _rewardedAd;
    // Recorded before Show, so a failure reported from inside Show would already find its entry.
    rewardShows_.push_back(show);
    Ref<GoogleManager> self(this);
    _rewardedAd->Show([self, show](const Reward&) {
      if (!self) return;
      self->AdLog("OnAdRewarded");
      self->Grant(show);
    });
    // Refreshed after Show, when the ad can no longer be offered.
    RefreshReadyFlags();
    // The next one is asked for at once: it loads while this one is on screen, so the
    // offers can show another as soon as this one closes.
    SendRewardedAdRequest();
    return;
  }
  if (ShowRewardInterstitialAd(show)) return;
  // Nothing to show: the caller hears it on the next frame, never inside its own call.
  StartCoroutine(RefuseNextFrame(show));
}

// Returns false before touching the record, so ShowRewardAd can still hand it to RefuseNextFrame.
bool GoogleManager::ShowRewardInterstitialAd(const std::shared_ptr<RewardShow>& show) {
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->CanShowAd()) return false;
  AdLog("ShowRewardedInterstitialAd");
  show->Ad = _rewardedInterstitialAd;
  rewardShows_.push_back(show);
  Ref<GoogleManager> self(this);
  _rewardedInterstitialAd->Show([self, show](const Reward&) {
    if (!self) return;
    self->AdLog("OnAdRewardedInterstitial");
    self->Grant(show);
  });
  RefreshReadyFlags();
  SendRewardedInterstitialAdRequest();
  return true;
}

// The flag drops here and stays down until the ad has closed or failed, the delay has passed and a
// new load has succeeded.
void GoogleManager::ShowInterstitialAd() {
  if (!_interstitialAd || !_interstitialAd->CanShowAd()) return;
  AdLog("ShowInterstitialAd");
  _interstitialAd->Show();
  RefreshReadyFlags();
}

void GoogleManager::Grant(const std::shared_ptr<RewardShow>& show) {
  // However many reward events one show raises, it pays once.
  if (show->Settled) return;
  // Marked and removed before the callback runs, so a callback that starts another show finds this
  // one finished. `show` must not refer to an element of rewardShows_, because the erase would
  // invalidate it before Reward is called.
  show->Settled = true;
  std::erase(rewardShows_, show);
  if (show->Reward) show->Reward();
}

// The handlers of interstitials call this too; they have no entry, so the search ends without a
// match.
void GoogleManager::Refuse(const FullScreenAd* ad) {
  auto it = std::find_if(rewardShows_.begin(), rewardShows_.end(),
                         [ad](const std::shared_ptr<RewardShow>& s) { return s->Ad.lock().get() == ad; });
  if (it == rewardShows_.end()) return;
  // This copy keeps the record alive after the erase. Erasing first also lets NoReward call
  // ShowRewardAd, which may add to the vector, without upsetting the iterator.
  std::shared_ptr<RewardShow> show = *it;
  rewardShows_.erase(it);
  if (show->Settled) return;
  show->Settled = true;
  if (show->NoReward) show->NoReward();
}

// A show that found no ad was never put in rewardShows_, so Refuse cannot reach it and it is
// settled here.
Routine GoogleManager::RefuseNextFrame(std::shared_ptr<RewardShow> show) {
  co_await NextFrame();
  if (show->Settled) co_return;
  show->Settled = true;
  if (show->NoReward) show->NoReward();
}

// The tests run left to right, so an ad pointer that is still null is never dereferenced.
void GoogleManager::RefreshReadyFlags() {
  GameModel* model = GameModel::Instance();
  model->RewardedADIsLoad = sdkReady_ && _rewardedAd && _rewardedAd->CanShowAd();
  model->RewardedInterstitialADIsLoad = sdkReady_ && _rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd();
  model->InterstitialADIsLoad = sdkReady_ && _interstitialAd && _interstitialAd->CanShowAd();
}

void GoogleManager::LoadBannerView() {
  // Any earlier banner goes first, so the new view is built with the current unit id.
  DestroyBannerView();
  AdLog("LoadBannerAd");
  if (!_bannerView) {
    AdLog("CreateBannerView");
    _bannerView = std::make_shared<BannerView>(BANNER_AD_UNIT_ID, AdSize::Banner(), AdPosition::Bottom);
  }
  _bannerView->LoadAd(AdRequest{});
  Ref<GoogleManager> self(this);
  // The banner owns this handler, so capturing a shared pointer to it would form a cycle and keep
  // it alive after DestroyBannerView.
  std::weak_ptr<BannerView> weak = _bannerView;
  _bannerView->OnBannerAdLoaded = [self, weak] {
    auto banner = weak.lock();
    if (!self || !banner) return;
    self->AdLog("Banner view loaded an ad with response : " + banner->GetResponseInfo().value_or(""));
  };
  _bannerView->OnBannerAdLoadFailed = [](const AdError& error) {
    Log::Error(VRAK + "Banner view failed to load an ad with error : " + error.ToString());
  };
  _bannerView->OnAdPaid = [self](const AdValue& value) {
    if (self) self->AdLog("Banner view paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
  };
  _bannerView->OnAdImpressionRecorded = [self] {
    if (self) self->AdLog("Banner view recorded an impression.");
  };
  _bannerView->OnAdClicked = [self] {
    if (self) self->AdLog("Banner view was clicked.");
  };
  _bannerView->OnAdFullScreenContentOpened = [self] {
    if (self) self->AdLog("Banner view full screen content opened.");
  };
  _bannerView->OnAdFullScreenContentClosed = [self] {
    if (self) self->AdLog("Banner view full screen content closed.");
  };
}

// Does nothing without a banner, which lets LoadBannerView call it on the first load.
void GoogleManager::DestroyBannerView() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

void GoogleManager::DestroyRewardedAd() {
  if (!_rewardedAd) return;
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void GoogleManager::DestroyRewardedInterstitialAd() {
  if (!_rewardedInterstitialAd) return;
  _rewardedInterstitialAd->Destroy();
  _rewardedInterstitialAd.reset();
}

// Runs before each new request as well as at teardown. The two rewarded kinds are destroyed only
// at teardown, since their next ad is requested while the current one may still be on screen.
void GoogleManager::DestroyInterstitialAd() {
  if (!_interstitialAd) return;
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}

}  // namespace game
