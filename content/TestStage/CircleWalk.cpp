#include "content/TestStage/CircleWalk.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"

namespace content {

using namespace engine;

void CircleWalk::Update() {
  if (Radius <= 0) return;
  angle_ += Speed / Radius * Time::DeltaTime();
  Transform* t = GetTransform();
  const float y = t->Position().y;
  t->SetPosition(Centre + Vector3{std::sin(angle_), 0, std::cos(angle_)} * Radius + Vector3{0, y - Centre.y, 0});
  // Going round clockwise seen from above: the way ahead is a quarter turn on from the radius.
  t->SetRotation(Quaternion::Euler(0, angle_ * Mathf::Rad2Deg + 90, 0));
}

}  // namespace content
