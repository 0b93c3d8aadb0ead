/*
 * Polls the ad network's state after the frame's updates and copies it into the ad card and banner
 * strip, keeping no state of its own.
 */
#include "game/Manager/GoogleManager/AdScreen.h"

#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Services/MobileAds.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

using namespace engine;

namespace {

// The return after the switch covers a value outside the four listed formats.
const char* KindTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER AD";
    case AdFormat::Interstitial: return "INTERSTITIAL AD";
    case AdFormat::Rewarded: return "REWARDED AD";
    case AdFormat::RewardedInterstitial: return "REWARDED INTERSTITIAL AD";
  }
  return "AD";
}

}  // namespace

void AdScreen::LateUpdate() {
  const auto shown = MobileAds::Showing();
  if (Card) Card->SetActive(shown.has_value());
  if (shown) {
    if (Kind) Kind->SetText(KindTitle(shown->Format));
    // Rounding up keeps a started second visible: 4.2 s left reads 5, and 0 appears only when no
    // time is left.
    const int seconds = static_cast<int>(std::ceil(shown->SecondsLeft));
    std::string line;
    // Tested first, because an ad whose reward is earned may still count as a rewarded one.
    if (shown->RewardEarned)
      line = "REWARD EARNED";
    else if (shown->Rewarded)
      line = "REWARD IN " + std::to_string(seconds);
    else
      line = "ENDS IN " + std::to_string(seconds);
    if (Countdown) Countdown->SetText(line);
    const double total = MobileAds::Behaviour().ShowSeconds;
    // The bar fills as time runs out: with 5 s in total and 2 s left it stands at 1 - 2/5 = 0.6. A
    // total of zero would divide by zero, so the bar is simply full.
    if (Progress) Progress->SetFillAmount(total > 0 ? static_cast<float>(1.0 - shown->SecondsLeft / total) : 1.0f);
  }
  if (Banner) Banner->SetActive(MobileAds::ShownBanner() != nullptr);
}

}  // namespace game
