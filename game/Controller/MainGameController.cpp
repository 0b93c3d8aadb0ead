/*
 * Subscribes the main screen's view to the game model at start, and shows or hides it by switching
 * its object active.
 */
#include "game/Controller/MainGameController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

void MainGameController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void MainGameController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void MainGameController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
