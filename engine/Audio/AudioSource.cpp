/*
 * Starts, pauses and ends voices through one replaceable backend, and tracks the playback position
 * itself because the backend reports nothing back. Play takes a fresh voice number and enters the
 * source in a shared list; the audio pass of the frame then walks that list, wraps loops and stops
 * sources that ran past their clip. The voice counter, the lists, the global volume and the
 * backend pointer are shared by all sources.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace engine {

namespace {
SilentAudioBackend g_silent;
// Never null: SetBackend falls back to the silent one, so calls through it need no check.
AudioBackend* g_backend = &g_silent;
float g_volume = 1.0f;
// Starts at 1 because a source's voice_ of 0 means it has never played.
uint64_t g_nextVoice = 1;

struct OneShot {
  uint64_t Voice;
  float Remaining;
};
std::vector<Ref<AudioSource>> g_playing;
std::vector<OneShot> g_oneShots;
}  // namespace

// Advances playing sources on real time and stops those that reached their end.
class AudioSystem final : public EngineSystem {
 public:
  void PostLateUpdate(float) override {
    const float dt = Time::UnscaledDeltaTime();
    for (auto& ref : g_playing) {
      AudioSource* s = ref.Get();
      if (!s || !s->playing_ || s->paused_) continue;
      s->position_ += dt;
      const float len = s->Clip ? s->Clip->Length() : 0.0f;
      if (s->position_ >= len) {
        // A missing or empty clip has length 0 and ends here even when looping, since fmod by 0
        // gives NaN. Otherwise the overshoot is kept: position 2.5 in a 2 second loop goes on at
        // 0.5.
        if (s->Loop && len > 0) {
          s->position_ = std::fmod(s->position_, len);
        } else {
          s->playing_ = false;
          s->position_ = 0;
          g_backend->Stop(s->voice_);
        }
      }
    }
    // Paused sources keep playing_ set and so stay listed.
    g_playing.erase(std::remove_if(g_playing.begin(), g_playing.end(),
                                   [](const Ref<AudioSource>& r) { return !r || !r->playing_; }),
                    g_playing.end());
    for (auto& o : g_oneShots) o.Remaining -= dt;
    g_oneShots.erase(std::remove_if(g_oneShots.begin(), g_oneShots.end(),
                                    [](const OneShot& o) { return o.Remaining <= 0; }),
                     g_oneShots.end());
  }
  // g_nextVoice is left running, so voice numbers are not reused after a reset.
  void Reset() override {
    g_playing.clear();
    g_oneShots.clear();
    g_volume = 1.0f;
    g_backend->SetGlobalVolume(1.0f);
  }
};

static void EnsureSystem() { Scene::UseSystem<AudioSystem>(SystemSlot::Audio); }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (voice_) g_backend->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  EnsureSystem();
  ++playCount_;
  if (voice_) g_backend->Stop(voice_);
  voice_ = g_nextVoice++;
  playing_ = Clip != nullptr;
  paused_ = false;
  position_ = 0;
  if (!Clip) return;
  g_backend->Play(voice_, Clip, volume_, Loop);
  g_playing.emplace_back(this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  EnsureSystem();
  ++playCount_;
  if (!clip) return;
  // The number is not stored in voice_, so Stop and Pause on the source leave this voice alone.
  uint64_t v = g_nextVoice++;
  g_backend->Play(v, clip, volume_ * volumeScale, false);
  g_oneShots.push_back({v, clip->Length()});
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  g_backend->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  g_backend->SetPaused(voice_, false);
}

void AudioSource::Stop() {
  if (voice_ && playing_) g_backend->Stop(voice_);
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::OnEnable() {
  if (PlayOnAwake && Clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioListener::Volume() { return g_volume; }
void AudioListener::SetVolume(float v) {
  g_volume = std::clamp(v, 0.0f, 1.0f);
  g_backend->SetGlobalVolume(g_volume);
}
void AudioListener::SetBackend(AudioBackend* backend) {
  g_backend = backend ? backend : &g_silent;
  // Hands the current volume to the new backend, which has not been told it yet.
  g_backend->SetGlobalVolume(g_volume);
}
AudioBackend& AudioListener::Backend() { return *g_backend; }

}  // namespace engine
