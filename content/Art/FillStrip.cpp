#include "content/Art/FillStrip.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"

namespace content {

using namespace engine;

void FillStrip::Start() { LateUpdate(); }

void FillStrip::LateUpdate() {
  Transform* parent = GetTransform()->Parent();
  const Image* image = parent ? parent->GetGameObject()->GetComponent<Image>() : nullptr;
  if (image && image->FillAmount() != shown_) Show(image->FillAmount());
}

void FillStrip::Show(float fill) {
  shown_ = fill;
  Transform* t = GetTransform();
  // An empty bar keeps a sliver of thickness so the renderer never sees a zero scale.
  const float width = FullWidth * (fill > 0.001f ? fill : 0.001f);
  const Vector3 scale = t->LocalScale();
  t->SetLocalScale({width, scale.y, scale.z});
  const Vector3 at = t->LocalPosition();
  t->SetLocalPosition({-FullWidth / 2 + width / 2, at.y, at.z});
}

}  // namespace content
