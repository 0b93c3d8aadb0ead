/*
 * Resets the scale on enable, then grows the object and fades the graphics in its whole tree side
 * by side.
 */
#include "game/VFX/UiBurst.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Graphic.h"

namespace game {

using namespace engine;

void UiBurst::OnEnable() {
  Transform* t = GetTransform();
  t->SetLocalScale({StartScale, StartScale, StartScale});
  Tween::Scale(t, EndScale, Seconds);
  for (Graphic* g : GetGameObject()->GetComponentsInChildren<Graphic>()) Tween::Fade(g, 0, Seconds).SetEase(Ease::InQuad);
  // The delay equals the tweens' length, so removal falls at their end.
  Destroy(GetGameObject(), Seconds);
}

}  // namespace game
