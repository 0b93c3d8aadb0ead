/*
 * Synthesises the stage's looping tune into one Sound buffer, bar by bar, and returns it as a
 * shared clip. Each bar takes its chord from a four-entry table that runs through twice, and every
 * part places its notes at times counted from the start of the loop. Drums, bass and arpeggio play
 * in all the bars, while the lead joins at bar index 4. Filtering and conversion come last, once
 * all the notes are in the buffer.
 */
#include "content/Stage/StageMusic.h"

#include "content/Sounds/Synth.h"

namespace content {

using namespace Synth;

namespace {

// One beat is 0.46875 s, so a bar of four beats lasts 1.875 s and the eight bars 15 s.
constexpr float kBeat = 60.0f / 128;  // seconds per beat at 128 bpm
constexpr int kBars = 8;

// A minor progression, one chord a bar: A minor, F, C, G (in semitones from A4).
struct Chord {
  int Root;      // bass root, two octaves down
  int Tones[3];  // the arpeggio's notes
};
constexpr Chord kChords[4] = {
    {-24, {0, 3, 7}}, {-28, {-4, 0, 3}}, {-21, {3, 7, 10}}, {-26, {-2, 2, 5}}};

void Kick(Sound& s, float at) {
  s.Add(Tone{.StartHz = 150, .EndHz = 42, .Seconds = 0.16f, .Volume = 0.9f,
             .Env = {.AttackSeconds = 0.001f, .DecaySeconds = 0.05f, .SustainLevel = 0.6f, .ReleaseSeconds = 0.1f}},
        at);
}

void Snare(Sound& s, float at) {
  s.Add(Noise{.Seconds = 0.14f, .Volume = 0.42f, .CutoffHz = 5200, .EndCutoffHz = 1800}, at)
      .Add(Tone{.Shape = Wave::Triangle, .StartHz = 220, .EndHz = 160, .Seconds = 0.08f, .Volume = 0.25f}, at);
}

void Hat(Sound& s, float at, float volume) {
  s.Add(Noise{.Seconds = 0.035f, .Volume = volume, .CutoffHz = 9500,
              .Env = {.AttackSeconds = 0.001f, .DecaySeconds = 0.01f, .SustainLevel = 0.4f, .ReleaseSeconds = 0.02f}},
        at);
}

}  // namespace

std::shared_ptr<engine::AudioClip> StageMusicLoop() {
  // The lambda runs on the first call only; later calls return the same clip.
  static auto clip = [] {
    const float barSeconds = 4 * kBeat;
    Sound s(kBars * barSeconds, 21);
    // The lead's line over the second half, one note per beat (99: rest).
    const int lead[16] = {12, 10, 7, 99, 8, 7, 3, 99, 7, 10, 12, 15, 14, 12, 10, 99};
    for (int bar = 0; bar < kBars; ++bar) {
      const Chord& chord = kChords[bar % 4];
      const float barStart = bar * barSeconds;
      for (int beat = 0; beat < 4; ++beat) {
        const float t = barStart + beat * kBeat;
        Kick(s, t);
        if (beat % 2 == 1) Snare(s, t);
        Hat(s, t + kBeat / 2, 0.16f);
        Hat(s, t + kBeat * 0.75f, 0.08f);
      }
      // Eighth-note bass, root and octave.
      for (int e = 0; e < 8; ++e) {
        const int note = chord.Root + (e % 2 == 1 ? 12 : 0);
        s.Add(Tone{.Shape = Wave::Square, .StartHz = NoteHz(note), .Seconds = kBeat / 2 * 0.9f, .Volume = 0.22f,
                   .DutyCycle = 0.25f, .Env = {.DecaySeconds = 0.08f, .SustainLevel = 0.5f, .ReleaseSeconds = 0.05f}},
              barStart + e * kBeat / 2);
      }
      // Sixteenth-note arpeggio, up and down the chord.
      const int order[4] = {0, 1, 2, 1};
      for (int x = 0; x < 16; ++x) {
        // At x = 9 in an A minor bar, order[1] picks tone 3 and the second half lifts it an octave
        // to 15.
        s.Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(chord.Tones[order[x % 4]] + (x >= 8 ? 12 : 0)),
                   .Seconds = kBeat / 4 * 0.8f, .Volume = 0.12f,
                   .Env = {.DecaySeconds = 0.04f, .SustainLevel = 0.35f, .ReleaseSeconds = 0.03f}},
              barStart + x * kBeat / 4);
      }
      if (bar >= 4) {
        for (int beat = 0; beat < 4; ++beat) {
          // The index wraps every four bars: bar 5, beat 2 reads 4 + 2 = 6, which is note 3 (C5).
          const int note = lead[(bar - 4) * 4 % 16 + beat];
          if (note == 99) continue;
          s.Add(Tone{.Shape = Wave::Square, .StartHz = NoteHz(note), .Seconds = kBeat * 0.9f, .Volume = 0.13f,
                     .DutyCycle = 0.5f, .VibratoHz = 5.5f, .VibratoDepth = 0.006f,
                     .Env = {.DecaySeconds = 0.12f, .SustainLevel = 0.6f, .ReleaseSeconds = 0.12f}},
                barStart + beat * kBeat);
        }
      }
    }
    // The filter works on what is in the buffer, so notes added after it would stay unsoftened.
    s.Soften(7000);
    return s.Clip("StageMusic", 0.8f, true);
  }();
  return clip;
}

}  // namespace content
