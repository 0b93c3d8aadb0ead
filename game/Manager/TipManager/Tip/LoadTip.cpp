/*
 * Drives the loading cover frame by frame: Awake or OpenTip sets a start value and raises the open
 * flag, then Update advances the fill until it reaches 1, hides the object and lowers the flag.
 */
#include "game/Manager/TipManager/Tip/LoadTip.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

void LoadTip::Awake() {
  LoadNum = 0.6f;
  // Starts open, so the cover fills from 0.6 in about 0.2 seconds without an OpenTip call.
  IsOpen = true;
}

void LoadTip::OpenTip() {
  LoadNum = Random::Range(0.4f, 0.8f);
  IsOpen = true;
  GetGameObject()->SetActive(true);
}

void LoadTip::Update() {
  if (!IsOpen) return;
  if (LoadNum < 1) {
    LoadNum += 2 * Time::DeltaTime();
    GetGameObject()->SetActive(true);
    if (LoadImage) LoadImage->SetFillAmount(LoadNum);
    return;
  }
  const GameModel* model = GameModel::Instance();
  if (model->IsOpenFireBase && !model->IsInitFireBase) return;
  GetGameObject()->SetActive(false);
  IsOpen = false;
  LoadNum = Random::Range(0.0f, 0.4f);
  if (LoadImage) LoadImage->SetFillAmount(LoadNum);
}

void LoadTip::BGBtnDown() {}

}  // namespace game
