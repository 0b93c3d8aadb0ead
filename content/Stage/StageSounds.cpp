/*
 * Synthesises the payout chime on the first call and hands the same clip to later callers.
 */
#include "content/Stage/StageSounds.h"

#include "content/Sounds/Synth.h"

namespace content {

using namespace Synth;

std::shared_ptr<engine::AudioClip> OrePayoutSound() {
  static auto clip = [] {
    Sound s(0.9f, 31);
    s.Add(Noise{.Seconds = 0.18f, .Volume = 0.6f, .CutoffHz = 2500, .EndCutoffHz = 400});
    // E6, G#6, B6, E7: a major arpeggio rising like coins.
    const int notes[4] = {19, 23, 26, 31};
    for (int i = 0; i < 4; ++i)
      s.Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(notes[i]), .Seconds = 0.35f, .Volume = 0.35f,
                 .Env = {.DecaySeconds = 0.05f, .SustainLevel = 0.4f, .ReleaseSeconds = 0.28f}},
            0.06f + i * 0.07f);
    // Echo copies only what is there already, so it follows the notes. The last note ends at 0.62
    // s and its second repeat at 0.80 s, inside the 0.9 s buffer.
    s.Echo(0.09f, 0.35f, 2);
    return s.Clip("OrePayout", 0.8f);
  }();
  return clip;
}

}  // namespace content
