#pragma once
#include <cstdint>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "game/Model/OrderedMap.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ClockInRewardItem;


// The seven-day check-in of the bag window: a free track claimed with the claim button and
// an ad track claimed by watching a rewarded ad, one day of each track per UTC day, in day
// order. Each opening on a UTC date after a track's last claim makes that track's next day
// claimable; a claimed track's button shows the time until 00:00 UTC and the pop-up closes
// when it runs out.
class ClockInTip : public engine::Component {
 public:
  // Closes the pop-up.
  engine::Ref<engine::Button> BGBtn;
  engine::Ref<engine::Button> GetBtn;
  engine::Ref<engine::Button> AdBtn;
  engine::Ref<engine::Text> GetBtnText;
  engine::Ref<engine::Text> AdBtnText;
  // Shown on the ad button while it can be pressed.
  engine::Ref<engine::GameObject> AdBtnVFX;
  // Day 1 first, seven cells each.
  std::vector<engine::Ref<ClockInRewardItem>> CommonRewardList;
  std::vector<engine::Ref<ClockInRewardItem>> AdRewardList;

  void Awake() override;
  void Update() override;

  void OpenTip();
  // Sends "clockintip_exit" on every call, also when already closed.
  void CloseTip();
  void BGBtnDown();
  void GetBtnDown();
  void AdBtnDown();

  bool IsTimestampToday(int64_t timestamp) const;
  int64_t GetUtcTimestamp() const;
  // Seconds to the next 00:00 UTC.
  int64_t GetTimeToMidnight() const;

  bool IsOpenNow() const { return IsOpen; }

 private:
  // The track's first day in state 2, or 0.
  static int FirstClaimableDay(const OrderedMap<int, int>& days);
  // Makes the track's next locked day claimable unless one already is.
  static void AdvanceTrack(OrderedMap<int, int>& days);
  void RefreshTrack(engine::Button* button, float& countdown, int64_t claimTime, OrderedMap<int, int>& days);
  // Disables a claimed track's button with its countdown, or hides it after day 7.
  void AfterClaim(engine::Button* button, float& countdown, int day, int64_t claimTime);
  // The track's last claim lies on today's UTC date or later by the clock now: then the
  // button is disabled with its countdown and true returned. Checked again at each claim, as
  // the clock may have been set back after the pop-up opened.
  bool ClaimedByTheClock(engine::Button* button, float& countdown, int64_t claimTime);
  // The ad track's claim once the ad has paid; kept until it can be made.
  void GrantAdReward();
  void RunCountdown(engine::Button* button, engine::Text* text, float& countdown);

  bool IsOpen = false;
  float GetBtnTime = 0;
  float AdBtnTime = 0;
  // The rewarded ad reported its reward and the claim is still to be made.
  bool IsAdOk = false;
};

}  // namespace game
