#pragma once
#include <cstdint>
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace engine {

// What plays the sound. The front end implements it over a real device; headless runs use
// the silent one. Calls come on the main thread; a voice is one playing of one clip.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(uint64_t voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void SetPaused(uint64_t voice, bool paused) = 0;
  virtual void SetVolume(uint64_t voice, float volume) = 0;
  virtual void SetGlobalVolume(float volume) = 0;
};

class SilentAudioBackend final : public AudioBackend {
 public:
  void Play(uint64_t, const std::shared_ptr<AudioClip>&, float, bool) override {}
  void Stop(uint64_t) override {}
  void SetPaused(uint64_t, bool) override {}
  void SetVolume(uint64_t, float) override {}
  void SetGlobalVolume(float) override {}
};

}  // namespace engine
