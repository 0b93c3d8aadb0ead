/*
 * Subscribes the second-game view to the game model at start, and shows or hides the screen by
 * switching the view's object active.
 */
#include "game/Controller/SecondGameController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/SecondGameView.h"

namespace game {

void SecondGameController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void SecondGameController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void SecondGameController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
