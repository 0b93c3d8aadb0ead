#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Easing.h"
#include "engine/Tween/TweenTrack.h"

namespace engine {

enum class LoopType {
  // Every loop plays from the start value to the end value.
  Restart,
  // Loops alternate forward and backward (ping-pong).
  Yoyo,
};

// Runs every tween. Tweens advance once per frame after Update and the routines, in the
// order they were made; a tween made during a frame first advances in the next frame, so a
// tween of T seconds reaches its end T seconds of game time after it was made.
class TweenSystem final : public EngineSystem {
 public:
  // Registers the system with the scene on first use.
  static TweenSystem& Instance();

  struct Record {
    uint64_t Id = 0;
    std::unique_ptr<TweenTrack> Track;
    std::function<void()> Complete;
    float DurationSeconds = 0;
    float DelaySeconds = 0;
    float DelayElapsed = 0;
    float Elapsed = 0;
    Ease EaseType = Ease::OutQuad;
    int Loops = 1;  // -1: endless
    LoopType Loop = LoopType::Restart;
    int LoopsDone = 0;
    int64_t CreatedFrame = 0;
    bool Unscaled = false;
    bool Started = false;
    bool Active = false;
  };

  // Returns the slot and the id that a handle keeps.
  std::pair<uint32_t, uint64_t> Add(std::unique_ptr<TweenTrack> track, float durationSeconds);
  // Null once the tween has ended or been killed.
  Record* Find(uint32_t slot, uint64_t id);
  void Kill(Record& r, bool complete);
  void KillAll();
  int KillTarget(const Object* target, bool complete);
  // Kills, without completing, every running tween whose target lies in the subtree of
  // `root` (root included); returns how many.
  int KillUnder(const Transform* root);
  int ActiveCount() const;

  void PostUpdate(float dt) override;
  void Reset() override;

 private:
  TweenSystem() = default;
  void Advance(Record& r, float dt);
  void Finish(Record& r);
  void Compact();
  // Final progress: the end value, or the start value after an even number of ping-pong legs.
  static float FinalProgress(const Record& r);

  std::deque<Record> records_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> free_;
  // Never reset, so a handle kept across Scene::Reset never matches a new tween.
  uint64_t nextId_ = 0;
};

}  // namespace engine
