/*
 * Opens the pop-ups on request, dims the screen behind them and spawns floating messages. The
 * pop-up openers only forward to the matching reference, which must be set before the call.
 * OpenBlackBG and CloseBlackBG, which TipFrame calls, share one tween handle, so the latest call
 * decides what the background does.
 */
#include "game/Manager/TipManager/TipManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Manager/TipManager/SystemTip.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"

namespace game {

using namespace engine;

void TipManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // Removes the duplicate's whole object; the return below leaves Instance pointing at the first
    // manager.
    Destroy(GetGameObject());
    return;
  }
  Instance = this;
}

void TipManager::OpenBlackBG() {
  if (!BackBGTip) return;
  backgroundFade_.Kill();
  BackBGTip->GetGameObject()->SetActive(true);
  // Restarts from clear even if the background is already dimmed, so opening a second pop-up fades
  // it in again.
  BackBGTip->Color = Color{0, 0, 0, 0};
  backgroundFade_ = Tween::Fade(BackBGTip.Get(), kBackgroundAlpha, kBackgroundFadeSeconds);
}

void TipManager::CloseBlackBG() {
  if (!BackBGTip) return;
  backgroundFade_.Kill();
  BackBGTip->GetGameObject()->SetActive(true);
  // Starts at 0.5 whatever the current alpha, so a full dim of 0.8 drops to 0.5 at once and fades
  // from there.
  BackBGTip->Color = Color{0, 0, 0, kBackgroundCloseAlpha};
  GameObject* background = BackBGTip->GetGameObject();
  backgroundFade_ = Tween::Fade(BackBGTip.Get(), 0.0f, kBackgroundFadeSeconds).OnComplete([background] {
    background->SetActive(false);
  });
}

void TipManager::OpenFusionRewardTip(int rewardID) { FusionRewardTip->OpenTip(rewardID); }
void TipManager::OpenGoldBoxTip() { GoldBoxTip->OpenTip(); }
void TipManager::OpenUnLockHoleTip(BagItem* itme) { UnLockHoleTip->OpenTip(itme); }
void TipManager::OpenAddTimeTip() { AddTimeTip->OpenTip(); }
void TipManager::OpenLoadTip() { LoadTip->OpenTip(); }
void TipManager::OpenClockInTip() { ClockInTip->OpenTip(); }
void TipManager::OpenDrawTip() { DrawTip->OpenTip(); }

void TipManager::AddSystemTip(int tipID) {
  if (!SystemTip.Build) return;
  GameObject* tip = Instantiate(SystemTip);
  tip->SetActive(true);
  // The parent is set before the local position, so the zero below is measured from the list.
  tip->GetTransform()->SetParent(SystemTipList ? SystemTipList->GetTransform() : nullptr);
  tip->GetTransform()->SetLocalPosition({0, 0, 0});
  // The member SystemTip hides the class of the same name here, so the type needs its game::
  // prefix.
  if (auto* component = tip->GetComponent<game::SystemTip>()) component->InitTip(tipID);
}

}  // namespace game
