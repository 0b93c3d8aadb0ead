/*
 * Ages a monster projectile until its lifetime ends and turns contacts with the robot into damage.
 */
#include "game/View/Monster/MonsterBulletItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collision.h"
#include "game/GameManager.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

void MonsterBulletItem::Update() {
  tmpTime += Time::DeltaTime();
  if (tmpTime >= kLifetimeSeconds) Destroy(GetGameObject());
}

void MonsterBulletItem::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.GetGameObject();
  if (!other || !other->CompareTag("Player")) return;
  GameManager* gm = GameManager::Instance.Get();
  // The tag only identifies the contact; the robot itself comes from the main scene. The
  // projectile stays, so a new contact within its lifetime hurts again.
  if (Player* robot = gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr) robot->Attacked(BulletHurt);
}

}  // namespace game
