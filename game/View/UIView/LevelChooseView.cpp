/*
 * Lets the player switch between the day and night scenes and starts a run in the one chosen.
 * NowScenesID in the game model holds the choice, 1 for day and 2 for night: OpenView and the
 * arrow buttons set it, and PlayBtnDown loads that scene. Each switch pairs a panel method, which
 * shows and hides objects, with a progress method, which fills the text and bar and decides
 * whether play can be pressed.
 */
#include "game/View/UIView/LevelChooseView.h"

#include <string>

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Controller/LevelChooseController.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {
// An unset reference is skipped, so the panel methods need no tests of their own.
void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}
void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void LevelChooseView::Awake() {
  gameModel = GameModel::Instance();
  BindClick(PlayBtn, this, &LevelChooseView::PlayBtnDown);
  BindClick(SkinBtn, this, &LevelChooseView::SkinBtnDown);
  BindClick(LeftBtn, this, &LevelChooseView::LeftBtnDown);
  BindClick(RightBtn, this, &LevelChooseView::RightBtnDown);
}

// A scene type the table lacks counts as 0 levels, and the progress methods test for 0 before they
// divide by the count.
int LevelChooseView::LevelCount(int scenesType) const {
  const auto* levels = gameModel->DifficultyLevelConfigDic.Find(scenesType);
  return levels ? static_cast<int>(levels->size()) : 0;
}

void LevelChooseView::ShowDayPanel() {
  SetShown(LeftBtn, false);
  SetShown(RightBtn, true);
  SetShown(Scenes1, true);
  SetShown(Scenes2, false);
}

void LevelChooseView::ShowDayProgress() {
  const int c1 = LevelCount(1);
  const int best = gameModel->MaxDiffLevel;
  // Levels run on into the night scene, so best can exceed c1: with 10 day levels and a best of 13
  // the text stays at 10/10.
  if (ScenesProgressText)
    ScenesProgressText->SetText(std::to_string(best < c1 ? best : c1) + "/" + std::to_string(c1));
  if (PlayBtn) PlayBtn->Interactable = true;
  if (ScenesProgressImage)
    ScenesProgressImage->SetFillAmount(c1 > 0 ? static_cast<float>(best) / static_cast<float>(c1) : 0.0f);
}

void LevelChooseView::ShowNightPanel() {
  SetShown(LeftBtn, true);
  SetShown(RightBtn, false);
  SetShown(Scenes1, false);
  SetShown(Scenes2, true);
}

void LevelChooseView::ShowNightProgress() {
  const int c1 = LevelCount(1);
  const int c2 = LevelCount(2);
  // With 10 day levels, a best of 13 gives 3 night levels and a best of 10 gives 0. Below 10 the
  // result is negative, and the text and bar are emptied.
  const int reached = gameModel->MaxDiffLevel - c1;
  if (reached < 0) {
    if (ScenesProgressText) ScenesProgressText->SetText("");
    if (ScenesProgressImage) ScenesProgressImage->SetFillAmount(0);
  } else {
    if (ScenesProgressText) ScenesProgressText->SetText(std::to_string(reached) + "/" + std::to_string(c2));
    if (ScenesProgressImage)
      ScenesProgressImage->SetFillAmount(c2 > 0 ? static_cast<float>(reached) / static_cast<float>(c2) : 0.0f);
  }
  // The lock is cleared by GameOverView::OpenView when a run ends at the last day level or beyond.
  // ShowDayProgress sets the button back to usable, so going left from a locked night allows play
  // again.
  if (PlayBtn) PlayBtn->Interactable = !gameModel->IsLockNight;
}

void LevelChooseView::OpenView() {
  gameModel = GameModel::Instance();
  // This overrides an earlier choice of day, but only on opening; LeftBtnDown can still go back to
  // the day scene afterwards.
  if (gameModel->MaxDiffLevel >= LevelCount(1)) gameModel->NowScenesID = 2;
  if (gameModel->NowScenesID == 1) {
    ShowDayPanel();
    ShowDayProgress();
  } else {
    ShowNightPanel();
    ShowNightProgress();
  }
  SetShown(Lock2, gameModel->IsLockNight);
  if (GoldText) GoldText->SetText(std::to_string(gameModel->NowMoney));
}

void LevelChooseView::LeftBtnDown() {
  ShowDayPanel();
  gameModel->NowScenesID = 1;
  ShowDayProgress();
}

void LevelChooseView::RightBtnDown() {
  ShowNightPanel();
  gameModel->NowScenesID = 2;
  ShowNightProgress();
}

void LevelChooseView::PlayBtnDown() {
  if (gameModel->NowScenesID == 2 && gameModel->IsLockNight) return;
  GameManager* gm = GameManager::Instance.Get();
  if (!gm || !gm->MainScenes) return;
  // Held in a local because the outgoing stage is still needed after the load of the next one has
  // been started.
  Ref<ScenesManager> outgoing = gm->MainScenes->NowScenesManager;
  if (outgoing) {
    Destroy(outgoing->GetGameObject());
    // The last run's monsters, shots and pickups go with the outgoing stage at the end of
    // this frame; until then they stand still, so none strikes the robot as it takes its
    // place for the new run.
    for (Transform* list : {outgoing->MonsterList(), outgoing->VFXList()})
      if (list) list->GetGameObject()->SetActive(false);
  }
  gm->LoadScenes2(gameModel->NowScenesID);
  // The run starts now on the outgoing stage; the incoming one takes its place at the
  // same origin when its load completes.
  if (outgoing) outgoing->InitScenes();
  GetGameObject()->SetActive(false);
}

void LevelChooseView::SkinBtnDown() {
  GameManager* gm = GameManager::Instance.Get();
  // Closing goes through the controller when there is one; otherwise the screen hides its own
  // object.
  if (gm && gm->LevelChooseView()) gm->LevelChooseView()->CloseView();
  else GetGameObject()->SetActive(false);
  if (gm) gm->OpenBag();
}

void LevelChooseView::ExitBtnDown() { Application::Quit(); }

void LevelChooseView::UpdateView(Model<>&) {}

}  // namespace game
