#include "engine/Tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace engine {

namespace {
// Frame times summed in float miss round durations by a few ulps; within this a tween (or a
// delay) counts as having reached its end, so a 0.2 s tween at 0.05 s frames ends in frame 4.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

TweenSystem& TweenSystem::Instance() {
  return static_cast<TweenSystem&>(
      Scene::UseSystem(SystemSlot::Tween, [] { return std::unique_ptr<EngineSystem>(new TweenSystem()); }));
}

std::pair<uint32_t, uint64_t> TweenSystem::Add(std::unique_ptr<TweenTrack> track, float durationSeconds) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[slot];
  r = Record{};
  r.Id = ++nextId_;
  r.Track = std::move(track);
  r.DurationSeconds = std::max(0.0f, durationSeconds);
  r.CreatedFrame = Time::FrameCount();
  r.Active = true;
  order_.push_back(slot);
  return {slot, r.Id};
}

TweenSystem::Record* TweenSystem::Find(uint32_t slot, uint64_t id) {
  if (slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.Active && r.Id == id ? &r : nullptr;
}

float TweenSystem::FinalProgress(const Record& r) {
  if (r.Loop == LoopType::Yoyo && r.Loops > 0 && r.Loops % 2 == 0) return 0.0f;
  return 1.0f;
}

void TweenSystem::Finish(Record& r) {
  r.Track->Apply(FinalProgress(r), r.EaseType);
  r.Active = false;
  // The callback may make or kill tweens; the record stays put (deque) but is done with.
  auto complete = std::move(r.Complete);
  r.Complete = nullptr;
  if (complete) complete();
}

void TweenSystem::Kill(Record& r, bool complete) {
  if (!r.Active) return;
  if (!complete || !r.Track->TargetAlive()) {
    r.Active = false;
    r.Complete = nullptr;
    return;
  }
  if (!r.Started) {
    r.Started = true;
    r.Track->Begin();
  }
  Finish(r);
}

void TweenSystem::KillAll() {
  for (Record& r : records_) {
    r.Active = false;
    r.Complete = nullptr;
  }
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Completion callbacks may add records; walk the ones that exist now.
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Record& r = records_[order_[i]];
    if (r.Active && r.Track->Target() == target) {
      Kill(r, complete);
      ++killed;
    }
  }
  return killed;
}

namespace {
// The transform a tween's target object sits on: a transform itself, a component's or a
// game object's; none for targets that are not scene objects.
const Transform* PlaceOf(const Object* target) {
  if (!target) return nullptr;
  if (auto* t = dynamic_cast<const Transform*>(target)) return t;
  if (auto* c = dynamic_cast<const Component*>(target)) return c->GetTransform();
  if (auto* go = dynamic_cast<const GameObject*>(target)) return go->GetTransform();
  return nullptr;
}
}  // namespace

int TweenSystem::KillUnder(const Transform* root) {
  if (!root) return 0;
  int killed = 0;
  for (uint32_t slot : order_) {
    Record& r = records_[slot];
    if (!r.Active) continue;
    const Transform* at = PlaceOf(r.Track->Target());
    if (at && at->IsChildOf(root)) {
      r.Active = false;
      r.Complete = nullptr;
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (uint32_t slot : order_)
    if (records_[slot].Active) ++n;
  return n;
}

void TweenSystem::Advance(Record& r, float dt) {
  if (!r.Track->TargetAlive()) {
    r.Active = false;
    r.Complete = nullptr;
    return;
  }
  if (!r.Started) {
    r.DelayElapsed += dt;
    if (r.DelayElapsed < r.DelaySeconds - kTimeSlack) return;
    // The part of this frame beyond the delay already counts toward the tween.
    dt = std::max(0.0f, r.DelayElapsed - r.DelaySeconds);
    r.Started = true;
    r.Track->Begin();
  }
  if (r.DurationSeconds <= 0.0f) {
    Finish(r);
    return;
  }
  r.Elapsed += dt;
  while (r.Elapsed >= r.DurationSeconds - kTimeSlack) {
    if (r.Loops >= 0 && r.LoopsDone + 1 >= r.Loops) {
      Finish(r);
      return;
    }
    r.Elapsed = std::max(0.0f, r.Elapsed - r.DurationSeconds);
    r.LoopsDone += 1;
  }
  float x = r.Elapsed / r.DurationSeconds;
  if (r.Loop == LoopType::Yoyo && r.LoopsDone % 2 == 1) x = 1.0f - x;
  r.Track->Apply(x, r.EaseType);
}

void TweenSystem::PostUpdate(float dt) {
  const int64_t frame = Time::FrameCount();
  const float unscaledDt = Time::UnscaledDeltaTime();
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Record& r = records_[order_[i]];
    if (!r.Active || r.CreatedFrame == frame) continue;
    Advance(r, r.Unscaled ? unscaledDt : dt);
  }
  // Slots are recycled only here, so a handle or a walk in progress never sees a slot reused.
  Compact();
}

void TweenSystem::Compact() {
  auto keep = std::remove_if(order_.begin(), order_.end(), [this](uint32_t slot) {
    Record& r = records_[slot];
    if (r.Active) return false;
    r.Track.reset();
    r.Complete = nullptr;
    free_.push_back(slot);
    return true;
  });
  order_.erase(keep, order_.end());
}

void TweenSystem::Reset() {
  records_.clear();
  order_.clear();
  free_.clear();
}

}  // namespace engine
