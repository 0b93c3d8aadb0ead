/*
 * At the first Space press it walks the tree below the object, switching on colliders and gravity,
 * and leaves a coroutine to destroy the object after the delay.
 */
#include "game/BoomTest.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"

namespace game {

using namespace engine;

void ToggleAndDestroyParent::Update() {
  if (!Input::GetKeyDown(KeyCode::Space) || isDestroying) return;
  ToggleChildrenComponents(GetTransform());
  StartCoroutine(DestroyParentAfterDelay());
  // Nothing here clears this flag, so the object can be scheduled for destruction only once.
  isDestroying = true;
}

void ToggleAndDestroyParent::ToggleChildrenComponents(Transform* parent) {
  for (Transform* child : parent->Children()) {
    GameObject* go = child->GetGameObject();
    // A node lacking either component is simply skipped.
    if (auto* box = go->GetComponent<BoxCollider>()) box->SetEnabled(true);
    if (auto* body = go->GetComponent<Rigidbody>()) body->SetUseGravity(true);
    if (child->ChildCount() > 0) ToggleChildrenComponents(child);
  }
}

Routine ToggleAndDestroyParent::DestroyParentAfterDelay() {
  co_await WaitForSeconds(destroyDelay);
  Destroy(GetGameObject());
}

}  // namespace game
