/*
 * A small software synthesiser: a Sound is a buffer of mono float samples of fixed length that
 * tones and noise are added to. Add mixes a layer in at a given time, Echo and Soften rework the
 * whole buffer as it stands, and Clip converts it to 16-bit samples. The order of calls matters,
 * since layers added after an effect are not touched by it. Levels may exceed 1 while mixing,
 * because Clip rescales to the loudest sample at the end.
 */
#include "content/Sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::Synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Negative times become 0, so a layer placed before the start begins at the start.
int SamplesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

// Envelope level at t seconds into a note of `length` seconds.
float Level(const Envelope& env, float t, float length) {
  // A note shorter than its release fades over its whole length instead of starting the release
  // before time 0.
  const float release = std::min(env.ReleaseSeconds, length);
  const float releaseStart = length - release;
  float level;
  if (t < env.AttackSeconds)
    level = env.AttackSeconds > 0 ? t / env.AttackSeconds : 1;
  else if (t < env.AttackSeconds + env.DecaySeconds)
    level = 1 - (1 - env.SustainLevel) * (t - env.AttackSeconds) / env.DecaySeconds;
  else
    level = env.SustainLevel;
  // Multiplies the level reached so far, so a release that begins during attack or decay carries
  // on without a jump.
  if (t >= releaseStart && release > 0) level *= std::max(0.0f, (length - t) / release);
  return level;
}

// Expects a phase from 0 up to but not including 1. The triangle runs from -1 at phase 0 to 1 at
// 0.5 and back; `duty` is the part of the cycle a square stays high.
float WaveAt(Wave shape, float phase, float duty) {
  switch (shape) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle:
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// Pitch or cut-off gliding exponentially from `from` to `to` over the fraction u.
float Glide(float from, float to, float u) {
  // The power needs two positive ends; otherwise the value stays at `from`. Halfway from 800 to
  // 200 the glide is at 400, so equal times give equal musical steps.
  if (to <= 0 || from <= 0) return from;
  return from * std::pow(to / from, u);
}

}  // namespace

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// Xorshift never leaves the state 0, so a seed of 0 is replaced by 1. The length is fixed here;
// layers and echoes that run past it are cut off.
Sound::Sound(float seconds, uint32_t seed) : samples_(SamplesFor(seconds), 0.0f), noiseState_(seed ? seed : 1) {}

Sound& Sound::Add(const Tone& tone, float atSeconds) {
  const int start = SamplesFor(atSeconds);
  const int count = SamplesFor(tone.Seconds);
  float phase = 0;
  for (int i = 0; i < count && start + i < static_cast<int>(samples_.size()); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float u = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
    float hz = Glide(tone.StartHz, tone.EndHz, u);
    if (tone.VibratoHz > 0) hz *= 1 + tone.VibratoDepth * std::sin(kTwoPi * tone.VibratoHz * t);
    samples_[start + i] += tone.Volume * Level(tone.Env, t, tone.Seconds) * WaveAt(tone.Shape, phase, tone.DutyCycle);
    // The phase is summed step by step rather than computed from t, so the wave stays continuous
    // while the pitch glides or wavers.
    phase += hz / kSampleRate;
    // Wraps back into the range that WaveAt expects.
    phase -= std::floor(phase);
  }
  return *this;
}

Sound& Sound::Add(const Noise& noise, float atSeconds) {
  const int start = SamplesFor(atSeconds);
  const int count = SamplesFor(noise.Seconds);
  float filtered = 0;
  for (int i = 0; i < count && start + i < static_cast<int>(samples_.size()); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float u = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
    // xorshift32: the sound's own generator.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state to the range from about -1 to 1. The state carries on between calls,
    // so two noise layers in one sound differ.
    const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
    const float cutoff = Glide(noise.CutoffHz, noise.EndCutoffHz, u);
    // One-pole low-pass, worked out anew for each sample because the cut-off may glide. The higher
    // the cut-off, the closer a is to 1 and the closer the output follows the white noise.
    const float a = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
    filtered += a * (white - filtered);
    samples_[start + i] += noise.Volume * Level(noise.Env, t, noise.Seconds) * filtered;
  }
  return *this;
}

Sound& Sound::Echo(float delaySeconds, float feedback, int repeats) {
  const int delay = SamplesFor(delaySeconds);
  if (delay <= 0) return *this;
  // Repeats are taken from this copy, or each echo would echo the earlier ones as well. With
  // feedback 0.3 the repeats have gains of 0.3 and 0.09.
  const std::vector<float> dry = samples_;
  float gain = 1;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    const size_t offset = static_cast<size_t>(delay) * r;
    for (size_t i = 0; i + offset < samples_.size(); ++i) samples_[i + offset] += gain * dry[i];
  }
  return *this;
}

Sound& Sound::Soften(float cutoffHz) {
  const float a = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
  float y = 0;
  for (float& s : samples_) {
    y += a * (s - y);
    s = y;
  }
  return *this;
}

std::shared_ptr<engine::AudioClip> Sound::Clip(std::string name, float peak, bool forLoop) const {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->Name = std::move(name);
  clip->SampleRate = kSampleRate;
  clip->Channels = 1;
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Brings the loudest sample to `peak`: a mix reaching 2 with peak 0.6 is scaled by 0.3. Silence
  // gets 0, which avoids dividing by zero.
  const float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0;
  const size_t n = samples_.size();
  // A part cut by the sound's end would click: the last few milliseconds always fade out.
  const size_t fade = std::min(n / 2, static_cast<size_t>(kSampleRate / 200));
  clip->Samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    float g = scale;
    // Only loops fade in as well, so that both sides of the seam are at zero; a one-shot keeps its
    // sharp attack.
    if (forLoop && i < fade) g *= static_cast<float>(i) / fade;
    if (n - 1 - i < fade) g *= static_cast<float>(n - 1 - i) / fade;
    clip->Samples[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i] * g, -1.0f, 1.0f) * 32767.0f));
  }
  return clip;
}

}  // namespace content::Synth
