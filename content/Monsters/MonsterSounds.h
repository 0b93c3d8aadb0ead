#pragma once
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace content {

// The synthesised sounds of monsters and their drops; each its own.
class MonsterSounds {
 public:
  // A claw swipe (small strikers) and a heavy slam (the big ones).
  static std::shared_ptr<engine::AudioClip> Strike();
  static std::shared_ptr<engine::AudioClip> Slam();
  // A wet spit and a cannon thump: the shooters' shots.
  static std::shared_ptr<engine::AudioClip> Spit();
  static std::shared_ptr<engine::AudioClip> Cannon();
  // A squelching burst when it dies.
  static std::shared_ptr<engine::AudioClip> Death();
  // A bright two-note coin and a rising charge: gold and energy collected.
  static std::shared_ptr<engine::AudioClip> Coin();
  static std::shared_ptr<engine::AudioClip> Battery();
};

}  // namespace content
