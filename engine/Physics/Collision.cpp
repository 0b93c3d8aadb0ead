/*
 * Resolves the object, transform and body behind a contact or cast hit through the collider it
 * names, giving null when there is none.
 */
#include "engine/Physics/Collision.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {

GameObject* Collision::GetGameObject() const { return Other ? Other->GetGameObject() : nullptr; }
Transform* Collision::GetTransform() const { return Other ? Other->GetTransform() : nullptr; }

GameObject* RaycastHit::GetGameObject() const { return HitCollider ? HitCollider->GetGameObject() : nullptr; }
Transform* RaycastHit::GetTransform() const { return HitCollider ? HitCollider->GetTransform() : nullptr; }
// Also null when the collider is static geometry, so a hit does not promise a body.
Rigidbody* RaycastHit::GetRigidbody() const { return HitCollider ? HitCollider->AttachedRigidbody() : nullptr; }

}  // namespace engine
