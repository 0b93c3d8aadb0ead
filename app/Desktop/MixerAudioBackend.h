#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Audio/AudioBackend.h"

struct Mix_Chunk;

namespace desktop {

// Plays the engine's sound sources through SDL2_mixer: each voice gets a mixer channel,
// each clip is converted to the device's format once. Without a sound device it stays
// silent and every call does nothing.
class MixerAudioBackend final : public engine::AudioBackend {
 public:
  MixerAudioBackend() = default;
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // False (logged once) when no device could be opened; the backend then plays silently.
  bool Open();
  void Close();
  bool IsOpen() const { return open_; }

  void Play(uint64_t voice, const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) override;
  void Stop(uint64_t voice) override;
  void SetPaused(uint64_t voice, bool paused) override;
  void SetVolume(uint64_t voice, float volume) override;
  void SetGlobalVolume(float volume) override;

  // Whether the voice still sounds (paused counts as sounding).
  bool IsPlaying(uint64_t voice) const;
  bool IsPaused(uint64_t voice) const;
  // The voice of the latest Play call.
  uint64_t NewestVoice() const { return newestVoice_; }
  // The device's mix volume of a voice, 0 to 1; -1 when the voice has no channel.
  float VoiceVolume(uint64_t voice) const;

 private:
  struct Converted {
    std::weak_ptr<engine::AudioClip> Source;
    std::vector<uint8_t> Bytes;
    Mix_Chunk* Chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<engine::AudioClip>& clip);
  int ChannelOf(uint64_t voice) const;
  void SweepClips();

  bool open_ = false;
  int frequency_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  float globalVolume_ = 1.0f;
  uint64_t newestVoice_ = 0;
  std::unordered_map<const engine::AudioClip*, Converted> clips_;
  std::unordered_map<uint64_t, int> voices_;
  std::vector<uint64_t> channelVoice_;
};

}  // namespace desktop
