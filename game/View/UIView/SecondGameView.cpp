/*
 * Looks up its button in Awake and the game manager in Start, then hides itself on return by
 * deactivating its object; model updates change nothing here.
 */
#include "game/View/UIView/SecondGameView.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "game/GameManager.h"

namespace game {

void SecondGameView::Awake() {
  if (engine::GameObject* go = GetTransform()->FindObject("ReturnBtn")) RuleBtn = go->GetComponent<engine::Button>();
}

void SecondGameView::Start() { GM = GameManager::Instance; }

void SecondGameView::UpdateView(Model<>&) {}

void SecondGameView::ReturnBtnDown() { GetGameObject()->SetActive(false); }

}  // namespace game
