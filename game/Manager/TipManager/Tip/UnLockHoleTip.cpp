/*
 * Offers to unlock one bag item's hole in return for an ad. OpenTip stores the item and opens
 * through TipFrame; the ad callback then unlocks that item, saves and closes, while the return
 * button just closes.
 */
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"

#include "engine/UI/Button.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"

namespace game {

using namespace engine;
using S = TipSupport;

void UnLockHoleTip::Awake() {
  BindClick(RewardADBtn, this, &UnLockHoleTip::RewardADBtnDown);
  BindClick(ReturnBtn, this, &UnLockHoleTip::ReturnBtnDown);
}

void UnLockHoleTip::OpenTip(BagItem* Item) {
  S::Event("unlocktip_show", "tip_name", "unlocktip");
  UnLockBagItem = Item;
  TipFrame::Open(*this, IsOpen);
}

void UnLockHoleTip::Update() {
  if (!IsOpen) return;
  if (RewardADBtn) RewardADBtn->Interactable = GameModel::Instance()->RewardedADIsLoad;
}

void UnLockHoleTip::RewardADBtnDown() {
  if (!S::RewardAdReady()) {
    S::SystemTip(2);
    return;
  }
  S::Event("unlocktip_ad_onclick", "ad_state", "onclick");
  S::Play(&AudioManager::BtnDownAudio);
  // The callback runs later, when the pop-up may be gone, so it holds a Ref and tests it before
  // using any member.
  Ref<UnLockHoleTip> self = this;
  if (GoogleManager::Instance) GoogleManager::Instance->ShowRewardAd([self] {
    if (!self) return;
    S::Event("unlocktip_ad_succeed", "ad_state", "succeed");
    // The bag item may also have gone in the meantime; saving and closing go ahead either way.
    if (BagItem* bag = self->UnLockBagItem.Get()) bag->UnLockHole();
    S::SaveGame();
    self->CloseTip();
  });
}

void UnLockHoleTip::ReturnBtnDown() {
  S::Play(&AudioManager::BtnDownAudio);
  S::Event("unlocktip_ad_giveup", "ad_state", "giveup");
  CloseTip();
}

void UnLockHoleTip::CloseTip() {
  // A second close does nothing, so the background fade and the shrinking are not replayed.
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
