/*
 * Pays daily rewards on two parallel tracks that share one reward table. GameModel holds for each
 * track a map from day to state and the time of its last claim. OpenTip brings both tracks up to
 * date and then paints the cells. The free track is claimed directly in GetBtnDown, while the ad
 * track goes from AdBtnDown through the ad's callback to GrantAdReward; both grant the reward,
 * mark the day, store the claim time and save, in that order. Update runs the countdowns, which
 * close the pop-up when they run out.
 */
#include "game/Manager/TipManager/Tip/ClockInTip.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Math/Saturating.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/Controller/MainGameController.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/ClockInRewardItem.h"
#include "game/Manager/TipManager/Tip/TipClock.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Tool/GameTool.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

using namespace engine;
using S = TipSupport;

namespace {

constexpr int kLastDay = 7;

// Equipment into the first free storage hole, or gold into the banked gold.
void Grant(int type, int id, int num) {
  GameManager* gm = GameManager::Instance.Get();
  // Gold needs neither a hole nor the GameManager, so it is paid before either is looked at.
  if (type != 1) {
    GameModel* model = GameModel::Instance();
    model->Money = Saturating::Add(model->Money, num);
    return;
  }
  if (!gm) return;
  // Both claim paths have already refused equipment while the free hole's ID is 0, the value for
  // no room.
  BagItem* bag = gm->GetBagItem(gm->GetNullHoleID());
  if (bag) bag->OpenBuyVFX();
  gm->AddEquip(bag, id);
}

// An item reward whose equipment the table lacks cannot be given: the day is not used up.
bool Grantable(int type, int id, int day, const char* track) {
  GameManager* gm = GameManager::Instance.Get();
  return type != 1 || !gm || gm->CanAddEquip(id, std::string(track) + " check-in of day " + std::to_string(day));
}

}  // namespace

void ClockInTip::Awake() {
  BindClick(BGBtn, this, &ClockInTip::BGBtnDown);
  BindClick(GetBtn, this, &ClockInTip::GetBtnDown);
  BindClick(AdBtn, this, &ClockInTip::AdBtnDown);
}

bool ClockInTip::IsTimestampToday(int64_t timestamp) const { return TipClock::IsTimestampToday(timestamp); }
int64_t ClockInTip::GetUtcTimestamp() const { return TipClock::GetUtcTimestamp(); }
int64_t ClockInTip::GetTimeToMidnight() const { return TipClock::GetTimeToMidnight(); }

// Days are looked up by number from 1 up to the map's size, and a number without an entry is
// skipped. The result 0 cannot be mistaken for a day, as days start at 1.
int ClockInTip::FirstClaimableDay(const OrderedMap<int, int>& days) {
  for (int day = 1; day <= static_cast<int>(days.size()); ++day)
    if (const int* state = days.Find(day); state && *state == 2) return day;
  return 0;
}

// Moves a track on by one day at most. States 3, 3, 1, 1 become 3, 3, 2, 1, and a second call
// stops at the 2 and changes nothing, so days on which the player stayed away do not pile up as
// several claimable rewards.
void ClockInTip::AdvanceTrack(OrderedMap<int, int>& days) {
  for (int day = 1; day <= static_cast<int>(days.size()); ++day) {
    int* state = days.Find(day);
    if (!state) continue;
    if (*state == 2) return;
    if (*state == 1) {
      *state = 2;
      return;
    }
  }
}

void ClockInTip::RefreshTrack(Button* button, float& countdown, int64_t claimTime, OrderedMap<int, int>& days) {
  // A track claimed today must return before AdvanceTrack; otherwise closing and reopening the
  // pop-up would unlock the next day at once.
  if (IsTimestampToday(claimTime)) {
    if (button) button->Interactable = false;
    countdown = static_cast<float>(TipClock::SecondsToNextClaim(claimTime));
    return;
  }
  if (button) button->Interactable = true;
  AdvanceTrack(days);
}

void ClockInTip::OpenTip() {
  S::Event("clockintip_show", "tip_name", "clockintip");
  TipFrame::Open(*this, IsOpen);
  GameModel* model = GameModel::Instance();
  // Both tracks are refreshed before the cells are painted, so that a day unlocked by this opening
  // already shows as claimable.
  RefreshTrack(GetBtn.Get(), GetBtnTime, model->CommonClockInTime, model->CommonClockInDic);
  RefreshTrack(AdBtn.Get(), AdBtnTime, model->AdClockInTime, model->AdClockInDic);
  for (size_t i = 0; i < CommonRewardList.size(); ++i) {
    // List index 0 is day 1. One table row serves both tracks, with separate type, id and amount
    // fields for the ad cell.
    const int day = static_cast<int>(i) + 1;
    const auto* row = model->ClockInConfigDic.Find(day);
    if (!row || !*row) continue;
    if (ClockInRewardItem* cell = CommonRewardList[i].Get()) {
      const int* state = model->CommonClockInDic.Find(day);
      // A day without an entry passes state 0, which RefreshAt ignores, so the cell's marks stay
      // as they were.
      cell->InitAt((*row)->RewardType, (*row)->RewardID, state ? *state : 0);
      cell->ShowAmount((*row)->RewardType, (*row)->RewardNum);
    }
    if (i < AdRewardList.size())
      if (ClockInRewardItem* cell = AdRewardList[i].Get()) {
        const int* state = model->AdClockInDic.Find(day);
        cell->InitAt((*row)->AdRewardType, (*row)->AdRewardID, state ? *state : 0);
        cell->ShowAmount((*row)->AdRewardType, (*row)->AdRewardNum);
      }
  }
  IsAdOk = false;
}

void ClockInTip::AfterClaim(Button* button, float& countdown, int day, int64_t claimTime) {
  if (!button) return;
  // After the last day there is nothing to count down to. The button is hidden but not disabled,
  // and RunCountdown hides the label of a button that is still interactable.
  if (day == kLastDay) {
    button->GetGameObject()->SetActive(false);
    return;
  }
  button->Interactable = false;
  countdown = static_cast<float>(TipClock::SecondsToNextClaim(claimTime));
}

bool ClockInTip::ClaimedByTheClock(Button* button, float& countdown, int64_t claimTime) {
  if (!IsTimestampToday(claimTime)) return false;
  // The clock was set back since the pop-up opened (or while an ad ran) onto the last
  // claim's date or before it: the track is shut again with its countdown.
  if (button) button->Interactable = false;
  countdown = static_cast<float>(TipClock::SecondsToNextClaim(claimTime));
  return true;
}

void ClockInTip::GetBtnDown() {
  S::Play(&AudioManager::BtnDownAudio);
  GameModel* model = GameModel::Instance();
  // The tests from here to the room check change no reward state, so a refused claim leaves the
  // day claimable.
  if (ClaimedByTheClock(GetBtn.Get(), GetBtnTime, model->CommonClockInTime)) return;
  const int day = FirstClaimableDay(model->CommonClockInDic);
  if (day == 0) {
    S::SaveGame();
    return;
  }
  const auto* row = model->ClockInConfigDic.Find(day);
  if (!row || !*row) return;
  if (!Grantable((*row)->RewardType, (*row)->RewardID, day, "Free")) return;
  // Only equipment takes up a hole; a gold day can be claimed with the storage full.
  if ((*row)->RewardType == 1 && S::NullHoleID() == 0) {
    S::SystemTip(1);
    return;
  }
  // One reading of the clock serves both the countdown and the stored claim time, so the two
  // cannot fall on different sides of midnight.
  const int64_t now = GetUtcTimestamp();
  AfterClaim(GetBtn.Get(), GetBtnTime, day, now);
  S::Play(&AudioManager::BuyDownAudio);
  Grant((*row)->RewardType, (*row)->RewardID, (*row)->RewardNum);
  model->CommonClockInDic.Set(day, 3);
  if (day - 1 < static_cast<int>(CommonRewardList.size()))
    if (ClockInRewardItem* cell = CommonRewardList[day - 1].Get()) cell->RefreshAt(3);
  // State and time must both be set before the save. If the time were left out, the next opening
  // could unlock a further day on the same date.
  model->CommonClockInTime = now;
  S::SaveGame();
  S::Event("clockintip_common_onclick", "day", day);
}

void ClockInTip::AdBtnDown() {
  if (!S::RewardAdReady()) {
    S::SystemTip(2);
    return;
  }
  if (ClaimedByTheClock(AdBtn.Get(), AdBtnTime, GameModel::Instance()->AdClockInTime)) return;
  // Room is asked for whatever the reward is, gold included, because GrantAdReward makes the same
  // test before it looks at the row.
  if (S::NullHoleID() == 0) {
    S::SystemTip(1);
    return;
  }
  // Asked before the ad, so that a watched ad never pays for a reward that cannot be given.
  if (const int day = FirstClaimableDay(GameModel::Instance()->AdClockInDic); day != 0)
    if (const auto* row = GameModel::Instance()->ClockInConfigDic.Find(day); row && *row)
      if (!Grantable((*row)->AdRewardType, (*row)->AdRewardID, day, "Ad")) return;
  // The callback may run long after this method has returned, so it holds a Ref and tests it
  // before touching the pop-up.
  Ref<ClockInTip> self = this;
  if (GoogleManager::Instance) GoogleManager::Instance->ShowRewardAd([self] {
    if (!self) return;
    // The claim is made at once: the pop-up may be closed before the next frame, and what
    // the ad paid for must not wait for it to be open.
    self->IsAdOk = true;
    self->GrantAdReward();
  });
}

void ClockInTip::GrantAdReward() {
  if (!IsAdOk) return;
  // Cleared before any other test, so one ad leads to one claim at most, although both the ad's
  // callback and Update call this method.
  IsAdOk = false;
  if (S::NullHoleID() == 0) return;
  GameModel* model = GameModel::Instance();
  if (ClaimedByTheClock(AdBtn.Get(), AdBtnTime, model->AdClockInTime)) return;
  S::Play(&AudioManager::BtnDownAudio);
  const int day = FirstClaimableDay(model->AdClockInDic);
  // With no claimable day the row stays null, and the method goes straight to the closing save.
  const auto* row = day ? model->ClockInConfigDic.Find(day) : nullptr;
  if (row && *row && Grantable((*row)->AdRewardType, (*row)->AdRewardID, day, "Ad")) {
    const int64_t now = GetUtcTimestamp();
    AfterClaim(AdBtn.Get(), AdBtnTime, day, now);
    S::Play(&AudioManager::BuyDownAudio);
    Grant((*row)->AdRewardType, (*row)->AdRewardID, (*row)->AdRewardNum);
    model->AdClockInDic.Set(day, 3);
    if (day - 1 < static_cast<int>(AdRewardList.size()))
      if (ClockInRewardItem* cell = AdRewardList[day - 1].Get()) cell->RefreshAt(3);
    model->AdClockInTime = now;
    S::SaveGame();
    S::Event("clockintip_ad_onclick", "day", day);
  }
  S::SaveGame();
}

void ClockInTip::BGBtnDown() { CloseTip(); }

// The button's Interactable flag tells whether the track is claimed: while it is set the label is
// hidden and the countdown stands still. Otherwise the frame's time is taken off and the rest
// shown in whole seconds, so 59.9 is passed on as 59.
void ClockInTip::RunCountdown(Button* button, Text* text, float& countdown) {
  if (!text) return;
  if (!button || button->Interactable) {
    text->GetGameObject()->SetActive(false);
    return;
  }
  text->GetGameObject()->SetActive(true);
  countdown -= Time::DeltaTime();
  // Closing leaves it to the next OpenTip to refresh the track, which then finds a new UTC date
  // and unlocks the next day.
  if (countdown < 0) CloseTip();
  text->SetText(GameTool::FormatSecondsAsTime2(Saturating::Truncate<int>(countdown), true));
}

void ClockInTip::Update() {
  if (!IsOpen) return;
  RunCountdown(GetBtn.Get(), GetBtnText.Get(), GetBtnTime);
  if (AdBtnVFX) AdBtnVFX->SetActive(AdBtn && AdBtn->Interactable);
  RunCountdown(AdBtn.Get(), AdBtnText.Get(), AdBtnTime);
  GrantAdReward();
}

void ClockInTip::CloseTip() {
  // The guard keeps a call on a closed pop-up from replaying the closing and refreshing the red
  // point again.
  if (IsOpen) {
    TipFrame::Close(*this, IsOpen);
    S::RefreshRedPoint();
  }
  S::Event("clockintip_exit", "tip_name", "clockintip");
}

}  // namespace game
