/*
 * Finds the main screen's view through the GameManager singleton and passes both calls on to it,
 * so callers need not know the screen.
 */
#include "game/View/FillReward/GoldCounter.h"

#include "game/Controller/MainGameController.h"
#include "game/GameManager.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

using namespace engine;

namespace {
MainGameView* MainView() {
  // A missing manager, controller or view gives null, and PlayArrival then does nothing.
  GameManager* gm = GameManager::Instance.Get();
  MainGameController* controller = gm ? gm->MainGameView() : nullptr;
  return controller ? controller->m_View.Get() : nullptr;
}
}  // namespace

Vector3 GoldCounter::Point() {
  MainGameView* view = MainView();
  return view ? view->GetGoldPoint() : Vector3::Zero();
}

void GoldCounter::PlayArrival() {
  if (MainGameView* view = MainView()) view->StartCoroutine(view->DelayedAddGoldVFX(0));
}

}  // namespace game
