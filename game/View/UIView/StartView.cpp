/*
 * Handles the start screen's buttons by opening the main game view or quitting, and draws nothing
 * from the model.
 */
#include "game/View/UIView/StartView.h"

#include "engine/Core/Application.h"
#include "engine/UI/Button.h"
#include "game/GameManager.h"

namespace game {

void StartView::UpdateView(Model<>&) {}

void StartView::StartGameBtnDown() {
  if (GameManager::Instance) GameManager::Instance->OpenMainGameView();
}

void StartView::ExitBtnDown() { engine::Application::Quit(); }

}  // namespace game
