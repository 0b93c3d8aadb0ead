/*
 * Synthesises the sounds by layering noise and tones in a Sound and turning that into a clip. Each
 * method keeps its clip in a function-local static: the first call renders it and later calls
 * return the same shared clip, so a change made to it through one pointer reaches every holder.
 * The layers' lengths plus their start offsets stay inside the length given to Sound.
 */
#include "content/Monsters/MonsterSounds.h"

#include "content/Sounds/Synth.h"

namespace content {

using namespace Synth;

std::shared_ptr<engine::AudioClip> MonsterSounds::Strike() {
  static auto clip = [] {
    Sound s(0.2f, 21);
    // The noise sweeps down from 9000 to 2500 Hz for the swish; the low tone enters 0.04 s later
    // and ends at 0.14 s, within the 0.2 s.
    s.Add(Noise{.Seconds = 0.12f, .Volume = 0.8f, .CutoffHz = 9000, .EndCutoffHz = 2500})
        .Add(Tone{.Shape = Wave::Triangle, .StartHz = 180, .EndHz = 90, .Seconds = 0.1f, .Volume = 0.5f}, 0.04f);
    return s.Clip("MonsterStrike", 0.7f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Slam() {
  static auto clip = [] {
    Sound s(0.45f, 22);
    // The fall from 90 to 38 Hz gives the weight, and the noise closing from 1800 to 200 Hz the
    // impact.
    s.Add(Tone{.StartHz = 90, .EndHz = 38, .Seconds = 0.35f, .Volume = 0.9f,
               .Env = {.DecaySeconds = 0.1f, .SustainLevel = 0.5f, .ReleaseSeconds = 0.2f}})
        .Add(Noise{.Seconds = 0.25f, .Volume = 0.7f, .CutoffHz = 1800, .EndCutoffHz = 200});
    return s.Clip("MonsterSlam", 0.85f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Spit() {
  static auto clip = [] {
    Sound s(0.25f, 23);
    s.Add(Tone{.Shape = Wave::Sine, .StartHz = 900, .EndHz = 260, .Seconds = 0.16f, .Volume = 0.6f,
               .VibratoHz = 40, .VibratoDepth = 0.08f})
        .Add(Noise{.Seconds = 0.1f, .Volume = 0.4f, .CutoffHz = 2500, .EndCutoffHz = 600}, 0.02f);
    return s.Clip("MonsterSpit", 0.7f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Cannon() {
  static auto clip = [] {
    Sound s(0.4f, 24);
    s.Add(Noise{.Seconds = 0.3f, .Volume = 0.9f, .CutoffHz = 4000, .EndCutoffHz = 300})
        .Add(Tone{.Shape = Wave::Square, .StartHz = 160, .EndHz = 55, .Seconds = 0.22f, .Volume = 0.4f,
                  .DutyCycle = 0.25f});
    return s.Clip("MonsterCannon", 0.75f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Death() {
  static auto clip = [] {
    Sound s(0.7f, 26);
    s.Add(Noise{.Seconds = 0.5f, .Volume = 0.9f, .CutoffHz = 5000, .EndCutoffHz = 250,
                .Env = {.AttackSeconds = 0.002f, .DecaySeconds = 0.12f, .SustainLevel = 0.4f, .ReleaseSeconds = 0.3f}})
        .Add(Tone{.Shape = Wave::Saw, .StartHz = 340, .EndHz = 60, .Seconds = 0.4f, .Volume = 0.35f,
                  .VibratoHz = 18, .VibratoDepth = 0.1f})
        .Echo(0.07f, 0.25f, 2);
    return s.Clip("MonsterDeath", 0.8f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Coin() {
  static auto clip = [] {
    Sound s(0.3f, 27);
    // The second note's offset of 0.07 s equals the first one's length, so they follow without gap
    // or overlap; change both together.
    s.Add(Tone{.Shape = Wave::Square, .StartHz = NoteHz(14), .Seconds = 0.07f, .Volume = 0.35f, .DutyCycle = 0.5f})
        .Add(Tone{.Shape = Wave::Square, .StartHz = NoteHz(19), .Seconds = 0.2f, .Volume = 0.35f, .DutyCycle = 0.5f,
                  .Env = {.DecaySeconds = 0.05f, .SustainLevel = 0.5f, .ReleaseSeconds = 0.14f}},
             0.07f);
    return s.Clip("PickupCoin", 0.6f);
  }();
  return clip;
}

std::shared_ptr<engine::AudioClip> MonsterSounds::Battery() {
  static auto clip = [] {
    Sound s(0.35f, 28);
    // Both tones climb two octaves, 300 to 1200 Hz and 600 to 2400 Hz, the upper one quieter and
    // starting 0.03 s later.
    s.Add(Tone{.Shape = Wave::Triangle, .StartHz = 300, .EndHz = 1200, .Seconds = 0.3f, .Volume = 0.5f,
               .VibratoHz = 25, .VibratoDepth = 0.03f})
        .Add(Tone{.Shape = Wave::Sine, .StartHz = 600, .EndHz = 2400, .Seconds = 0.3f, .Volume = 0.2f}, 0.03f);
    return s.Clip("PickupBattery", 0.6f);
  }();
  return clip;
}

}  // namespace content
