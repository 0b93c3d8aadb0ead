/*
 * Gives the pop-ups short calls into the audio, game and tip managers, each of which does nothing,
 * or returns 0, while the manager's Instance is unset. RewardAdReady instead reads its flags
 * straight from GameModel.
 */
#include "game/Manager/TipManager/Tip/TipSupport.h"

#include "engine/Audio/AudioSource.h"
#include "game/Controller/MainGameController.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

using namespace engine;

// The caller names the sound by a pointer to a member, such as &AudioManager::BtnDownAudio, so the
// member is looked up only after the manager is known to exist.
void TipSupport::Play(Ref<AudioSource> AudioManager::*which) {
  AudioManager* audio = AudioManager::Instance.Get();
  if (audio && (audio->*which)) (audio->*which)->Play();
}

void TipSupport::SaveGame() {
  if (GameManager::Instance) GameManager::Instance->SaveGame();
}

// A missing manager gives the same 0 as having no free hole.
int TipSupport::NullHoleID() { return GameManager::Instance ? GameManager::Instance->GetNullHoleID() : 0; }

void TipSupport::Event(const std::string& name, const std::string& parameter, const std::string& value) {
  if (GameManager::Instance) GameManager::Instance->AddFireBasePoint(name, parameter, value);
}

void TipSupport::Event(const std::string& name, const std::string& parameter, int value) {
  if (GameManager::Instance) GameManager::Instance->AddFireBasePoint(name, parameter, value);
}

void TipSupport::SystemTip(int id) {
  if (TipManager::Instance) TipManager::Instance->AddSystemTip(id);
}

bool TipSupport::RewardAdReady() {
  const GameModel* model = GameModel::Instance();
  return model->RewardedADIsLoad || model->RewardedInterstitialADIsLoad;
}

// Goes from the game manager to the main controller to its view and stops quietly at the first one
// that is missing.
void TipSupport::RefreshRedPoint() {
  GameManager* gm = GameManager::Instance.Get();
  MainGameController* controller = gm ? gm->MainGameView() : nullptr;
  if (controller && controller->m_View) controller->m_View->RefreshRedPoint();
}

}  // namespace game
