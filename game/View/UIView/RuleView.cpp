/*
 * Fetches the game manager on start and hides the screen by deactivating its object.
 */
#include "game/View/UIView/RuleView.h"

#include "engine/Core/GameObject.h"
#include "game/GameManager.h"

namespace game {

void RuleView::Start() { GM = GameManager::Instance; }

void RuleView::UpdateView(Model<>&) {}

void RuleView::ReturnBtnDown() { GetGameObject()->SetActive(false); }

}  // namespace game
