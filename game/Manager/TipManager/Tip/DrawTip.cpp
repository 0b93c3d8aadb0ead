/*
 * Spins a prize wheel and pays out where it stops. The spin buttons run their checks, store the
 * time of the spin and call StartRotation; Update then slows the pointer frame by frame and calls
 * CheckPrize once at the stop. The stored times decide whether a spin is still open today, while
 * the buttons' Interactable flags decide which button is shown. DrawCount links the wheel to the
 * box: CheckPrize raises it, Update shows it and BoxBtnDown clears it.
 */
#include "game/Manager/TipManager/Tip/DrawTip.h"

#include <string>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/Tip/TipClock.h"
#include "game/Manager/TipManager/Tip/TipSupport.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"
#include "game/Manager/TipManager/TipFrame.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;
using S = TipSupport;

void DrawTip::Awake() {
  BindClick(ReturnBtn, this, &DrawTip::ReturnBtnDown);
  BindClick(SpinBtn, this, &DrawTip::SpinBtnDown);
  BindClick(AdSpinBtn, this, &DrawTip::AdSpinBtnDown);
  BindClick(BoxBtn, this, &DrawTip::BoxBtnDown);
}

namespace {

// A spin whose prize could be an item the equipment table lacks would be used up for
// nothing: the wheel turns only when every item prize can be given.
bool PrizesGrantable() {
  GameManager* gm = GameManager::Instance.Get();
  if (!gm) return true;
  for (int sector = 0; sector < WheelPrize::kSectors; ++sector)
    if (const WheelPrize prize = WheelPrize::OfSector(sector); !prize.IsGold() && !gm->CanAddEquip(prize.EquipID, "Wheel spin"))
      return false;
  return true;
}

}  // namespace

bool DrawTip::IsTimestampToday(int64_t timestamp) const { return TipClock::IsTimestampToday(timestamp); }
int64_t DrawTip::GetUtcTimestamp() const { return TipClock::GetUtcTimestamp(); }

void DrawTip::OpenTip() {
  S::Event("drawtip_show", "tip_name", "drawtip");
  TipFrame::Open(*this, IsOpen);
  GameModel* model = GameModel::Instance();
  if (SpinBtn) SpinBtn->Interactable = !IsTimestampToday(model->CommonDrawTime);
  if (AdSpinBtn) AdSpinBtn->Interactable = !IsTimestampToday(model->AdDrawTime);
}

void DrawTip::StartRotation() {
  // The upper bound is exclusive, hence the + 1. A start at 800 stops after about 1.6 s and 640
  // degrees, one at 1199 after about 2.4 s and 1438 degrees, so even the slowest spin passes a
  // full turn.
  rotateSpeed = static_cast<float>(Random::Range(kMinSpeed, kMaxSpeed + 1));
  isRotating = true;
}

bool DrawTip::SpunByTheClock(Button* button, int64_t spinTime) {
  if (!IsTimestampToday(spinTime)) return false;
  // The clock was set back since the wheel opened (or while an ad ran) onto the last spin's
  // date or before it: that spin is today's.
  if (button) button->Interactable = false;
  return true;
}

void DrawTip::SpinBtnDown() {
  // A press in mid-spin would replace the running speed, and two spins would end in a single
  // CheckPrize.
  if (isRotating) return;
  if (SpunByTheClock(SpinBtn.Get(), GameModel::Instance()->CommonDrawTime)) return;
  if (S::NullHoleID() == 0) {
    S::SystemTip(1);
    return;
  }
  if (!PrizesGrantable()) return;
  // The time goes into the model at the start, which shuts the free spin for today; the save
  // follows in CheckPrize when the pointer stops.
  GameModel::Instance()->CommonDrawTime = GetUtcTimestamp();
  if (SpinBtn) SpinBtn->Interactable = false;
  StartRotation();
}

void DrawTip::AdSpinBtnDown() {
  // The ad is tested first, so with no ad ready the player gets that message even when the storage
  // is full too.
  if (!S::RewardAdReady()) {
    S::SystemTip(2);
    return;
  }
  if (isRotating) return;
  if (SpunByTheClock(AdSpinBtn.Get(), GameModel::Instance()->AdDrawTime)) return;
  if (S::NullHoleID() == 0) {
    S::SystemTip(1);
    return;
  }
  if (!PrizesGrantable()) return;
  S::Event("drawtip_ad_onclick", "ad_state", "onclick");
  S::Play(&AudioManager::BtnDownAudio);
  Ref<DrawTip> self = this;
  if (GoogleManager::Instance) GoogleManager::Instance->ShowRewardAd([self] {
    if (!self || self->SpunByTheClock(self->AdSpinBtn.Get(), GameModel::Instance()->AdDrawTime)) return;
    S::Event("drawtip_ad_succeed", "ad_state", "succeed");
    // The spin's time goes into the save with it: a restart in mid-spin neither offers the
    // paid spin again nor loses the record of it.
    GameModel::Instance()->AdDrawTime = self->GetUtcTimestamp();
    if (self->AdSpinBtn) self->AdSpinBtn->Interactable = false;
    S::SaveGame();
    self->StartRotation();
  });
}

void DrawTip::CheckPrize() {
  // Without a pointer the angle counts as 0. The angle is read after the last turn of the spin, so
  // it matches what the player sees.
  const int angle = WheelPrize::WholeDegrees(Pointer ? Pointer->GetTransform()->LocalEulerAngles().z : 0.0f);
  Log::Info(std::to_string(angle));
  GameModel* model = GameModel::Instance();
  // The spin counts toward the box whatever the prize turns out to be.
  model->DrawCount = Saturating::Add(model->DrawCount, 1);
  const WheelPrize prize = WheelPrize::At(angle);
  if (prize.IsGold()) {
    model->Money = Saturating::Add(model->Money, prize.Gold);
  } else if (GameManager* gm = GameManager::Instance.Get()) {
    // The press tested for room, but the hole itself is chosen only now. Gold skips this, as it
    // needs no hole.
    if (const int hole = gm->GetNullHoleID(); hole != 0) {
      S::Play(&AudioManager::BuyDownAudio);
      gm->AddEquip(gm->GetBagItem(hole), prize.EquipID);
    }
  }
  S::SaveGame();
}

// Makes no test of DrawCount itself: Update keeps the button disabled below 2. The count goes back
// to 0 rather than down by 2, so a third spin made before opening the box is not carried over.
void DrawTip::BoxBtnDown() {
  S::Play(&AudioManager::BuyDownAudio);
  GameModel* model = GameModel::Instance();
  model->DrawCount = 0;
  model->Money = Saturating::Add(model->Money, kBoxGold);
  S::SaveGame();
}

void DrawTip::ReturnBtnDown() {
  // The wheel cannot be left by this button in mid-spin: Update stops working once the pop-up is
  // closed, and the prize would stay unpaid until it is opened again.
  if (isRotating) return;
  S::Play(&AudioManager::BtnDownAudio);
  CloseTip();
  S::Event("drawtip_ad_giveup", "ad_state", "giveup");
}

void DrawTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
  S::RefreshRedPoint();
}

bool DrawTip::RedPoint() const {
  const GameModel* model = GameModel::Instance();
  if (!IsTimestampToday(model->AdDrawTime)) return true;
  return !IsTimestampToday(model->CommonDrawTime);
}

// Shows one spin button at most. The free spin comes first, the ad spin appears once the free one
// is used, and with both used neither is shown.
void DrawTip::RefreshSpinButtons() {
  if (!SpinBtn || !AdSpinBtn) return;
  if (AdSpinBtn->Interactable && !SpinBtn->Interactable) {
    SpinBtn->GetGameObject()->SetActive(false);
    AdSpinBtn->GetGameObject()->SetActive(true);
  } else {
    SpinBtn->GetGameObject()->SetActive(SpinBtn->Interactable);
    AdSpinBtn->GetGameObject()->SetActive(false);
  }
}

void DrawTip::Update() {
  if (!IsOpen) return;
  GameModel* model = GameModel::Instance();
  if (BoxBtn) BoxBtn->Interactable = model->DrawCount > 1;
  // One spin fills 0.5 of the bar and two fill 1.0, the same count at which the box button opens
  // up.
  if (ProggressBar) ProggressBar->SetFillAmount(static_cast<float>(model->DrawCount) * 0.5f);
  if (isRotating) {
    const float dt = Time::DeltaTime();
    // The speed drops before the turn, so the last step can go slightly backwards: at speed 5 and
    // a frame of 0.02 s it becomes -5 and turns the pointer by -0.1 degrees. The prize is read
    // after that.
    rotateSpeed -= kSlowdownPerSecond * dt;
    if (Pointer) Pointer->GetTransform()->Rotate({0, 0, rotateSpeed * dt});
    if (rotateSpeed <= 0) {
      rotateSpeed = 0;
      isRotating = false;
      CheckPrize();
    }
  }
  // Comes last and runs on each open frame, so a button disabled by a press or by the ad's
  // callback is swapped without further calls.
  RefreshSpinButtons();
}

}  // namespace game
