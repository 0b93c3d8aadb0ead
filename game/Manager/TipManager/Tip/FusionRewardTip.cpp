/*
 * Offers one piece of equipment in return for a rewarded ad. OpenTip stores the offered id and
 * shows its pictures, and Update ties the ad button to the ad's loading state. RewardADBtnDown
 * runs all its checks before the ad; the callback then adds the stored item, saves and closes.
 * Declining goes through ReturnBtnDown and grants nothing.
 */
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"

#include <string>

#include "engine/Render/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"

namespace game {

using namespace engine;
using S = TipSupport;

void FusionRewardTip::Awake() {
  BindClick(RewardADBtn, this, &FusionRewardTip::RewardADBtnDown);
  BindClick(ReturnBtn, this, &FusionRewardTip::ReturnBtnDown);
}

void FusionRewardTip::OpenTip(int RewardID) {
  S::Event("fusiontip_show", "tip_name", "fusiontip");
  FusionRewardID = RewardID;
  TmpTime = 0;
  TipFrame::Open(*this, IsOpen);
  const auto* row = GameModel::Instance()->EquipConfigDic.Find(RewardID);
  // The pop-up is already open here. An id without a row leaves both images with the pictures they
  // had.
  if (!row || !*row) return;
  if (auto sprite = ResourceManager::Load<Sprite>("Texture/Weapon/" + std::to_string((*row)->ArtID));
      sprite && RewardADImage)
    RewardADImage->Sprite = sprite;
  if (auto sprite = ResourceManager::Load<Sprite>("Texture/WeaponLevel/" + std::to_string((*row)->Level));
      sprite && FusionRewardADLevel)
    FusionRewardADLevel->Sprite = sprite;
}

void FusionRewardTip::Update() {
  if (!IsOpen) return;
  // Read anew each frame, so the button comes alive as soon as an ad has loaded while the offer is
  // open.
  if (RewardADBtn) RewardADBtn->Interactable = GameModel::Instance()->RewardedADIsLoad;
}

void FusionRewardTip::RewardADBtnDown() {
  if (!S::RewardAdReady()) {
    S::SystemTip(2);
    return;
  }
  // Asked before the ad, so that a watched ad never ends in "no room".
  if (S::NullHoleID() == 0) {
    S::SystemTip(1);
    return;
  }
  // Nor in an item the equipment table lacks.
  if (GameManager* gm = GameManager::Instance.Get(); gm && !gm->CanAddEquip(FusionRewardID, "Merge reward")) return;
  S::Event("fusiontip_ad_onclick", "ad_state", "onclick");
  S::Play(&AudioManager::BtnDownAudio);
  Ref<FusionRewardTip> self = this;
  if (GoogleManager::Instance) GoogleManager::Instance->ShowRewardAd([self] {
    if (!self) return;
    S::Event("fusiontip_ad_succeed", "ad_state", "succeed");
    // Room is tested again because the callback runs later than the press, and the hole is looked
    // up at that moment.
    if (GameManager* gm = GameManager::Instance.Get(); gm && gm->GetNullHoleID() != 0) {
      BagItem* bag = gm->GetBagItem(gm->GetNullHoleID());
      gm->AddEquip(bag, self->FusionRewardID);
      gm->SaveGame();
      if (bag) bag->OpenBuyVFX();
    }
    // Outside the test for room, so the offer closes after a paid ad in either case.
    self->CloseTip();
  });
}

void FusionRewardTip::ReturnBtnDown() {
  S::Play(&AudioManager::BtnDownAudio);
  S::Event("fusiontip_ad_giveup", "ad_state", "giveup");
  CloseTip();
}

void FusionRewardTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
