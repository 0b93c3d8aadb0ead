#pragma once
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace content {

// The stage's music: an upbeat loop of eight bars (drums, a driving bass, an arpeggio and a
// lead in the second half), synthesised once and shared by every stage.
std::shared_ptr<engine::AudioClip> StageMusicLoop();

}  // namespace content
