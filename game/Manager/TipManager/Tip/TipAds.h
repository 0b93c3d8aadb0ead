#pragma once
#include <functional>

namespace game {

// Until the ads service shows rewarded ads, no ad can be shown: nothing happens.
inline void ShowRewardAd(std::function<void()>) {}
inline void ShowInterstitialAd() {}

}  // namespace game
