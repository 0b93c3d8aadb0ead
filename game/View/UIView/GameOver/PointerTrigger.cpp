/*
 * Carries a needle hit to the result screen by way of the game model: OverMultiple is written
 * here, and GameOverView::Update reads it each frame until the needle is stopped.
 */
#include "game/View/UIView/GameOver/PointerTrigger.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Collider2D.h"
#include "game/Controller/GameOverController.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/GameOver/MultipleTrigger.h"

namespace game {

using namespace engine;

void PointerTrigger::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->GetGameObject()->CompareTag("UIMultiple")) return;
  auto* zone = other->GetGameObject()->GetComponent<MultipleTrigger>();
  // A tagged object without a MultipleTrigger leaves the multiplier in force and plays no tick.
  if (!zone) return;
  GameModel::Instance()->OverMultiple = zone->Multiple;
  GameManager* gm = GameManager::Instance.Get();
  if (gm && gm->GameOverView() && gm->GameOverView()->m_View && gm->GameOverView()->m_View->BGM)
    gm->GameOverView()->m_View->BGM->Play();
}

}  // namespace game
