/*
 * Pays a fixed sum of gold for a rewarded ad. Update enables the ad button while an ad is loaded;
 * the press starts the ad, and its callback adds the gold, saves and closes the pop-up. The game
 * stage at that moment, not at the press, decides which purse is filled.
 */
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"

#include "engine/Core/Log.h"
#include "engine/Math/Saturating.h"
#include "engine/UI/Button.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;
using S = TipSupport;

void GoldBoxTip::Awake() {
  BindClick(RewardADBtn, this, &GoldBoxTip::RewardADBtnDown);
  BindClick(BGBtn, this, &GoldBoxTip::BGBtnDown);
}

void GoldBoxTip::OpenTip() { TipFrame::Open(*this, IsOpen); }

void GoldBoxTip::Update() {
  if (!IsOpen) return;
  if (RewardADBtn) RewardADBtn->Interactable = GameModel::Instance()->RewardedADIsLoad;
}

void GoldBoxTip::RewardADBtnDown() {
  Log::Info("GoldBoxTip RewardADBtnDown");
  S::Play(&AudioManager::BtnDownAudio);
  Ref<GoldBoxTip> self = this;
  // Nothing is paid at the press itself: gold, save and closing all wait for the callback, and
  // until it runs the pop-up stays open.
  if (GoogleManager::Instance) GoogleManager::Instance->ShowRewardAd([self] {
    if (!self) return;
    Log::Info("GoldBoxTip ShowRewardAD success");
    GameModel* model = GameModel::Instance();
    // Run gold outside a run would be wiped by the bag's Go button before it is banked.
    if (model->GameStage == GameModel::GameStageType::GamePlaying)
      model->NowMoney = Saturating::Add(model->NowMoney, kGold);
    else
      model->Money = Saturating::Add(model->Money, kGold);
    // Follows both branches, so the gold is in the model before it is saved.
    S::SaveGame();
    self->CloseTip();
  });
}

void GoldBoxTip::BGBtnDown() {
  S::Play(&AudioManager::BtnDownAudio);
  CloseTip();
}

void GoldBoxTip::CloseTip() {
  // Closing again replays the closing on whatever scale the pop-up has.
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
