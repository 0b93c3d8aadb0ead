/*
 * Subscribes the rules view to the game model at start, and shows or hides it by switching its
 * object active.
 */
#include "game/Controller/RuleController.h"

#include "engine/Core/GameObject.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/RuleView.h"

namespace game {

void RuleController::Start() { Bind(m_View.Get(), GameModel::Instance()); }

void RuleController::OpenView() { m_View->GetGameObject()->SetActive(true); }

void RuleController::CloseView() { m_View->GetGameObject()->SetActive(false); }

}  // namespace game
