#pragma once
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace content {

// The robot's synthesised sounds, made once and shared.
struct RobotSounds {
  // A short metallic clank with a crack of noise: a monster's blow landing on the hull.
  static std::shared_ptr<engine::AudioClip> Hit();
  // A heavy blast with the robot's power winding down under it.
  static std::shared_ptr<engine::AudioClip> Die();
};

}  // namespace content
