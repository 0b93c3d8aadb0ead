/*
 * Mixes the robot's two sound clips from layered tones and filtered noise. Each method keeps its
 * clip in a function-local static, so the synthesis runs on the first call and later calls hand
 * back the same clip.
 */
#include "content/Robot/RobotSounds.h"

#include "content/Sounds/Synth.h"

namespace content {

using namespace Synth;

std::shared_ptr<engine::AudioClip> RobotSounds::Hit() {
  // C++ runs this initialiser once, even when first calls overlap. The static keeps its own
  // reference, so the clip survives callers dropping theirs.
  static auto clip = [] {
    Sound s(0.22f, 11);
    s.Add(Tone{.Shape = Wave::Square, .StartHz = 320, .EndHz = 110, .Seconds = 0.14f, .Volume = 0.5f,
               .DutyCycle = 0.3f, .Env = {.DecaySeconds = 0.05f, .SustainLevel = 0.4f, .ReleaseSeconds = 0.07f}})
        .Add(Noise{.Seconds = 0.09f, .Volume = 0.7f, .CutoffHz = 6000, .EndCutoffHz = 900})
        .Add(Tone{.StartHz = 1480, .EndHz = 1320, .Seconds = 0.2f, .Volume = 0.18f,
                  .Env = {.DecaySeconds = 0.02f, .SustainLevel = 0.5f, .ReleaseSeconds = 0.17f}},
             0.005f);
    return s.Clip("RobotHit", 0.8f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> RobotSounds::Die() {
  static auto clip = [] {
    Sound s(1.6f, 12);
    // All three layers sink together: the noise cutoff from 3200 to 120 Hz, the low tone from 110
    // to 32 Hz and the saw from 720 to 55 Hz.
    s.Add(Noise{.Seconds = 1.3f, .Volume = 0.9f, .CutoffHz = 3200, .EndCutoffHz = 120,
                .Env = {.AttackSeconds = 0.003f, .DecaySeconds = 0.25f, .SustainLevel = 0.45f, .ReleaseSeconds = 0.9f}})
        .Add(Tone{.StartHz = 110, .EndHz = 32, .Seconds = 1.1f, .Volume = 0.8f,
                  .Env = {.DecaySeconds = 0.2f, .SustainLevel = 0.6f, .ReleaseSeconds = 0.7f}})
        .Add(Tone{.Shape = Wave::Saw, .StartHz = 720, .EndHz = 55, .Seconds = 1.2f, .Volume = 0.22f,
                  .VibratoHz = 9, .VibratoDepth = 0.04f,
                  .Env = {.DecaySeconds = 0.1f, .SustainLevel = 0.8f, .ReleaseSeconds = 0.5f}},
             0.15f)
        .Echo(0.11f, 0.3f, 2);
    return s.Clip("RobotDie", 0.85f);
  }();
  return clip;
}

}  // namespace content
