/*
 * Supplies the building blocks bullets share: effects that remove themselves, damage to monsters
 * in a sphere, and a lobbed flight. Effects are created under the current scene's effect list, or
 * with no parent when there is no such scene. The helpers take what they work on as arguments and
 * tolerate a missing effect, body or target.
 */
#include "game/View/Bullet/BulletBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Tween/CatmullRomPath.h"
#include "engine/Tween/Tween.h"
#include "game/GameManager.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

// Looks at the effect itself, then at its first child only; with no particle system in either, the
// result is 0.
float BulletBase::EffectDuration(GameObject* effect) {
  if (!effect) return 0;
  if (auto* ps = effect->GetComponent<ParticleSystem>()) return ps->Duration;
  Transform* t = effect->GetTransform();
  if (t->ChildCount() > 0)
    if (auto* ps = t->GetChild(0)->GetGameObject()->GetComponent<ParticleSystem>()) return ps->Duration;
  return 0;
}

Transform* BulletBase::EffectList() {
  GameManager* manager = GameManager::Instance.Get();
  if (!manager || !manager->MainScenes || !manager->MainScenes->NowScenesManager) return nullptr;
  return manager->MainScenes->NowScenesManager->VFXList();
}

GameObject* BulletBase::SpawnEffect(const std::shared_ptr<Template>& effect, Vector3 position, Quaternion rotation,
                                    float lifetimeSeconds) {
  if (!effect) return nullptr;
  GameObject* clone = Instantiate(*effect, position, rotation, EffectList());
  // A negative lifetime asks for the effect's own duration, while 0 is taken literally.
  Destroy(clone, lifetimeSeconds < 0 ? EffectDuration(clone) : lifetimeSeconds);
  return clone;
}

void BulletBase::DamageSphere(Vector3 centre, float radius, int hurt, Vector3 direction) {
  // A monster that dies from an earlier collider is still in play until the end of the
  // frame, so every collider the query found can be struck in turn.
  for (Collider* c : Physics::OverlapSphere(centre, radius)) {
    GameObject* go = c->GetGameObject();
    if (!go->CompareTag("Monster")) continue;
    if (auto* monster = go->GetComponent<MonsterItem>()) monster->Attacked(hurt, direction);
  }
}

void BulletBase::Freeze(Rigidbody* body) {
  if (body) body->SetConstraints(RigidbodyConstraints::FreezeAll);
}

// Multiplying on the left turns about the fixed vertical axis, not the rotated object's own up.
Quaternion BulletBase::HalfTurned(Quaternion rotation) { return Quaternion::Euler(0, 180, 0) * rotation; }

Vector3 BulletBase::GroundPointUnder(GameObject* target, Transform* shell) {
  // Without a target, the point under the shell itself is used.
  const Vector3 p = target ? target->GetTransform()->Position() : shell->Position();
  return {p.x, kGroundY, p.z};
}

void BulletBase::Lob(Transform* shell, Vector3 endPoint, float seconds) {
  const Vector3 start = shell->Position();
  // The peak lies above the midpoint by half the distance: from (0,0,0) to (10,0,0) the path
  // passes through (5,5,0).
  const Vector3 top = (start + endPoint) * 0.5f + Vector3::Up() * (Vector3::Distance(start, endPoint) * 0.5f);
  Tween::Path(shell, CatmullRomPath({start, top, endPoint}), seconds).SetEase(Ease::OutQuad).SetTarget(shell);
}

}  // namespace game
