#pragma once
#include <memory>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace engine {

// A sound source on an object. Playing time runs on real time (the time scale does not
// slow sound); a source stops when its object is deactivated.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> Clip;
  bool Loop = false;
  bool PlayOnAwake = false;

  float Volume() const { return volume_; }
  void SetVolume(float v);
  void Play();
  // Plays the clip once on a voice of its own, beside whatever the source plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float PlaybackTime() const { return position_; }
  // Times Play and PlayOneShot were called (tests and probes).
  int PlayCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  float volume_ = 1.0f;
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  uint64_t voice_ = 0;
  int playCount_ = 0;
};

// The global volume and the backend that plays every source.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float v);
  static void SetBackend(AudioBackend* backend);  // null: silent
  static AudioBackend& Backend();
};

}  // namespace engine
