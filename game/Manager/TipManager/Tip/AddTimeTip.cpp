/*
 * Runs a timed offer as a pop-up. OpenTip resets the count and hands TipFrame::Open the callback
 * that stops game time; while IsOpen is set, Update lowers the count in whole seconds and closes
 * the pop-up at zero. A press on the background ends the run before closing, while a press on the
 * ad button leaves the count and the pop-up as they are.
 */
#include "game/Manager/TipManager/Tip/AddTimeTip.h"

#include "engine/Core/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Tool/GameTool.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;
using S = TipSupport;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
}  // namespace

void AddTimeTip::Awake() {
  BindClick(RewardADBtn, this, &AddTimeTip::RewardADBtnDown);
  BindClick(BGBtn, this, &AddTimeTip::BGBtnDown);
}

void AddTimeTip::OpenTip() {
  TipTimeDown = kCountdownSeconds;
  TmpTime = 0;
  if (TipTimeDownText) TipTimeDownText->Color = kWhite;
  TipFrame::Open(*this, IsOpen, [] { Time::SetTimeScale(0); });
}

void AddTimeTip::Update() {
  if (!IsOpen) return;
  if (TipTimeDownText) TipTimeDownText->SetText(GameTool::FormatSecondsAsTime(static_cast<int>(TipTimeDown)));
  TmpTime += Time::DeltaTime();
  if (TmpTime < 1) return;
  TipTimeDown -= 1;
  if (TipTimeDown <= 0)
    CloseTip();
  else if (TipTimeDownText)
    TipTimeDownText->Color = TipTimeDown <= 5 ? kRed : kWhite;
  // The part beyond one second is dropped: with frames of 0.4 s a step comes at 1.2 s, and the
  // next one is counted from 0 again.
  TmpTime = 0;
}

void AddTimeTip::RewardADBtnDown() {
  S::Play(&AudioManager::BtnDownAudio);
  if (GoogleManager::Instance) GoogleManager::Instance->ShowInterstitialAd();
}

void AddTimeTip::BGBtnDown() {
  // The opening's callback may have set the scale to 0, so game time is started again before the
  // run is ended and the pop-up closed.
  Time::SetTimeScale(1);
  GameManager* gm = GameManager::Instance.Get();
  Player* robot = gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr;
  // A robot already dead has ended its run once; ending it again would count a second death.
  if (robot && !robot->IsDie) robot->PlayerDie();
  S::Play(&AudioManager::BtnDownAudio);
  CloseTip();
}

void AddTimeTip::OpenAddTimeOkTip() {}

void AddTimeTip::CloseTip() { TipFrame::Close(*this, IsOpen); }

}  // namespace game
