/*
 * Interpolates a transform's position, local position or local scale from the value Begin reads to
 * a fixed end. Read and Write switch on the same property, and Begin must run before Apply, which
 * starts from start_.
 */
#include "engine/Tween/TransformTrack.h"

namespace engine {

TransformTrack::TransformTrack(Transform* transform, Property property, Vector3 end, uint8_t axes)
    : transform_(transform), property_(property), end_(end), axes_(axes) {
  SetTarget(transform);
}

Vector3 TransformTrack::Read() const {
  switch (property_) {
    case Property::Position: return transform_->Position();
    case Property::LocalPosition: return transform_->LocalPosition();
    case Property::LocalScale: return transform_->LocalScale();
  }
  return {};
}

void TransformTrack::Write(Vector3 v) {
  switch (property_) {
    case Property::Position: transform_->SetPosition(v); break;
    case Property::LocalPosition: transform_->SetLocalPosition(v); break;
    case Property::LocalScale: transform_->SetLocalScale(v); break;
  }
}

void TransformTrack::Begin() { start_ = Read(); }

void TransformTrack::Apply(float x, Ease ease) {
  Vector3 v = Vector3::LerpUnclamped(start_, end_, Easing::Evaluate(ease, x));
  // Write sets all three axes at once, so a masked-out axis needs its current value here or it
  // would be pulled toward end_.
  if (axes_ != kAll) {
    const Vector3 now = Read();
    if (!(axes_ & kX)) v.x = now.x;
    if (!(axes_ & kY)) v.y = now.y;
    if (!(axes_ & kZ)) v.z = now.z;
  }
  Write(v);
}

}  // namespace engine
