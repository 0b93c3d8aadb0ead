/*
 * Plays engine voices on SDL_mixer channels. voices_ leads from a voice to its channel and
 * channelVoice_ back again, with 0 for none; a voice owns a channel only while both agree, which
 * ChannelOf checks for the other methods. Clips are converted to the device's format on first play
 * and cached by address, and Play sweeps out those whose clip has died.
 */
#include "app/Desktop/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/Core/Log.h"

namespace desktop {

namespace {
constexpr int kStartChannels = 32;
// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.3 gives 38.4 and becomes 38.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

MixerAudioBackend::~MixerAudioBackend() { Close(); }

bool MixerAudioBackend::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Info(std::string("robot-arena: no sound (") + SDL_GetError() + "), playing silently");
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Info(std::string("robot-arena: no sound device (") + Mix_GetError() + "), playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device may run in another format than requested, so conversion aims at what it reports.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
  // Applies a global volume that was set before the device opened.
  Mix_MasterVolume(ToMixVolume(globalVolume_));
  open_ = true;
  return true;
}

void MixerAudioBackend::Close() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [key, c] : clips_)
    if (c.Chunk) Mix_FreeChunk(c.Chunk);
  clips_.clear();
  voices_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<engine::AudioClip>& clip) {
  Converted& c = clips_[clip.get()];
  // The weak pointer tells the same clip from a new one at a reused address.
  if (c.Chunk && c.Source.lock() == clip) return c.Chunk;
  if (c.Chunk) Mix_FreeChunk(c.Chunk);
  // This drops the sample bytes the old chunk pointed into, so the chunk had to be freed first.
  c = {};
  c.Source = clip;
  if (clip->Samples.empty() || clip->Channels <= 0 || clip->SampleRate <= 0) return nullptr;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels), clip->SampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    engine::Log::Error("robot-arena: cannot convert sound " + clip->Name + ": " + SDL_GetError());
    return nullptr;
  }
  const int len = static_cast<int>(clip->Samples.size() * sizeof(int16_t));
  // SDL converts in place, so the buffer needs room for the largest intermediate size. Turning
  // mono into stereo, for instance, doubles the bytes.
  c.Bytes.resize(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
  std::memcpy(c.Bytes.data(), clip->Samples.data(), static_cast<size_t>(len));
  cvt.buf = c.Bytes.data();
  cvt.len = len;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.Bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : len));
  // The chunk refers to these bytes without copying them, so they must not be resized or moved
  // while it exists.
  c.Chunk = Mix_QuickLoad_RAW(c.Bytes.data(), static_cast<Uint32>(c.Bytes.size()));
  return c.Chunk;
}

int MixerAudioBackend::ChannelOf(uint64_t voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  // A channel that finished on its own may since have been given to another voice.
  return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void MixerAudioBackend::Play(uint64_t voice, const std::shared_ptr<engine::AudioClip>& clip, float volume,
                             bool loop) {
  // Noted even when nothing can be played.
  newestVoice_ = voice;
  if (!open_ || !clip) return;
  SweepClips();
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // A loop count of -1 repeats until stopped, while 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: more sources play at once than ever before.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;
  }
  Mix_Volume(channel, ToMixVolume(volume));
  // A sound that ran out leaves its voice recorded until the channel is used again; that old entry
  // goes here.
  if (uint64_t previous = channelVoice_[static_cast<size_t>(channel)]) voices_.erase(previous);
  channelVoice_[static_cast<size_t>(channel)] = voice;
  voices_[voice] = channel;
}

void MixerAudioBackend::Stop(uint64_t voice) {
  const int channel = ChannelOf(voice);
  voices_.erase(voice);
  if (channel < 0) return;
  // Marks the channel free, so it no longer answers for this voice.
  channelVoice_[static_cast<size_t>(channel)] = 0;
  Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetPaused(uint64_t voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(uint64_t voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerAudioBackend::SetGlobalVolume(float volume) {
  // Kept even while closed, for Open to apply.
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_MasterVolume(ToMixVolume(globalVolume_));
}

bool MixerAudioBackend::IsPlaying(uint64_t voice) const {
  const int channel = ChannelOf(voice);
  // SDL_mixer also counts a paused channel as playing, so IsPaused is needed to tell them apart.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

bool MixerAudioBackend::IsPaused(uint64_t voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Paused(channel) != 0;
}

float MixerAudioBackend::VoiceVolume(uint64_t voice) const {
  const int channel = ChannelOf(voice);
  // Passing -1 reads the volume without changing it. The result is in mixer steps, so 0.3 comes
  // back as 38/128, about 0.297; a voice without a channel gives -1.
  return channel >= 0 ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : -1.0f;
}

void MixerAudioBackend::SweepClips() {
  for (auto it = clips_.begin(); it != clips_.end();) {
    if (it->second.Source.expired()) {
      // Freeing the chunk halts any channel still playing it.
      if (it->second.Chunk) Mix_FreeChunk(it->second.Chunk);
      it = clips_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
