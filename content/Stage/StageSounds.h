#pragma once
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace content {

// A gold ore opening: a bright rising chime over a crunch of rock.
std::shared_ptr<engine::AudioClip> OrePayoutSound();

}  // namespace content
