#pragma once
// A small synthesiser for the game's sounds: tones with pitch glides, filtered noise bursts
// and envelopes, mixed into a buffer and handed over as a PCM clip.
//
//   auto hit = Synth::Sound(0.25f)
//                  .Add(Synth::Tone{.Shape = Synth::Wave::Square, .StartHz = 220, .EndHz = 90, .Seconds = 0.2f})
//                  .Add(Synth::Noise{.Seconds = 0.08f, .CutoffHz = 3000})
//                  .Clip("Hit");
//
// Everything is deterministic: noise comes from the sound's own generator (seeded per
// sound), never from the game's random numbers, so building sounds changes no game state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace content::Synth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay to the sustain level, hold, release; the release ends the note's time, so a
// note of Seconds lasts exactly that long.
struct Envelope {
  float AttackSeconds = 0.004f;
  float DecaySeconds = 0.06f;
  float SustainLevel = 0.7f;
  float ReleaseSeconds = 0.08f;
};

// One voice: a wave whose pitch glides from StartHz to EndHz (exponentially, as the ear
// hears a glide) over the note, with optional vibrato.
struct Tone {
  Wave Shape = Wave::Sine;
  float StartHz = 440;
  float EndHz = 0;  // 0: no glide
  float Seconds = 0.2f;
  float Volume = 0.5f;
  float DutyCycle = 0.5f;  // square wave only
  float VibratoHz = 0;
  float VibratoDepth = 0;  // fraction of the pitch
  Envelope Env;
};

// A burst of white noise through a low-pass filter whose cut-off may glide (a falling
// cut-off is a thud or a blast, a high one a hiss or a crunch).
struct Noise {
  float Seconds = 0.1f;
  float Volume = 0.5f;
  float CutoffHz = 4000;
  float EndCutoffHz = 0;  // 0: fixed cut-off
  Envelope Env{.AttackSeconds = 0.002f, .DecaySeconds = 0.03f, .SustainLevel = 0.5f, .ReleaseSeconds = 0.05f};
};

// The frequency of a note given in semitones from A4 (440 Hz): 3 is C5, -9 is C4.
float NoteHz(int semitonesFromA4);

// A mono sound being built, of a fixed length; parts past its end are cut.
class Sound {
 public:
  explicit Sound(float seconds, uint32_t seed = 1);

  Sound& Add(const Tone& tone, float atSeconds = 0);
  Sound& Add(const Noise& noise, float atSeconds = 0);
  // Repeats of what is there so far, each `delaySeconds` later and `feedback` as loud.
  Sound& Echo(float delaySeconds, float feedback, int repeats = 3);
  // A gentle one-pole low-pass over the whole sound.
  Sound& Soften(float cutoffHz);

  float Seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  const std::vector<float>& Samples() const { return samples_; }

  // The sound as 16-bit PCM, scaled so its loudest sample reaches `peak` of full scale (a
  // silent sound stays silent). The last milliseconds fade out, so a part cut by the end does
  // not click; a looping clip fades in as well, so its seam does not click either.
  std::shared_ptr<engine::AudioClip> Clip(std::string name, float peak = 0.8f, bool forLoop = false) const;

 private:
  std::vector<float> samples_;
  uint32_t noiseState_;
};

}  // namespace content::Synth
