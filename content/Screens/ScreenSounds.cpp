/*
 * Synthesises the short interface sounds in code and hands them to the audio sources of the sound
 * manager. Each sound is mixed from tones and noise, shaped where needed, and turned into a clip
 * by a final call to Clip. The clip is kept in a function-local static, so it is made at the first
 * request and shared by later ones. Attach connects seven of the sounds to child objects by name.
 */
#include "content/Screens/ScreenSounds.h"

#include "content/Sounds/Synth.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace content {

using namespace engine;
using Synth::Noise;
using Synth::NoteHz;
using Synth::Tone;
using Synth::Wave;

// A falling square blip with a still shorter burst of noise for the click. Soften comes after both
// layers because it filters whatever has been mixed so far. The second argument of Sound seeds its
// noise, so the click is the same in every run.
std::shared_ptr<AudioClip> ScreenSounds::ButtonPress() {
  static const auto clip = Synth::Sound(0.09f, 11)
                               .Add(Tone{.Shape = Wave::Square, .StartHz = 1200, .EndHz = 700, .Seconds = 0.05f, .Volume = 0.35f, .DutyCycle = 0.3f})
                               .Add(Noise{.Seconds = 0.03f, .Volume = 0.25f, .CutoffHz = 6000})
                               .Soften(5000)
                               .Clip("ButtonPress", 0.6f);
  return clip;
}

// Notes count semitones from A4: 14 and 21 are the fifth, and 33 is an octave above 21. The second
// note starts at 0.08 s, before the first ends at 0.12 s. It ends at 0.38 s, so its second echo
// would last until 0.52 s and is cut at 0.45 s, where Clip's fade hides the edge.
std::shared_ptr<AudioClip> ScreenSounds::Purchase() {
  // Two bright coin notes, a fifth apart, with a little shimmer.
  static const auto clip = Synth::Sound(0.45f, 12)
                               .Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(14), .Seconds = 0.12f, .Volume = 0.5f})
                               .Add(Tone{.Shape = Wave::Triangle, .StartHz = NoteHz(21), .Seconds = 0.3f, .Volume = 0.5f}, 0.08f)
                               .Add(Tone{.Shape = Wave::Sine, .StartHz = NoteHz(33), .Seconds = 0.25f, .Volume = 0.15f}, 0.1f)
                               .Echo(0.07f, 0.3f, 2)
                               .Clip("Purchase", 0.7f);
  return clip;
}

// Pitch and noise cut-off fall together, which gives a dull thud; the noise ends at 0.05 s and
// leaves the tone to ring out.
std::shared_ptr<AudioClip> ScreenSounds::DropIntoEmpty() {
  static const auto clip = Synth::Sound(0.16f, 13)
                               .Add(Tone{.Shape = Wave::Sine, .StartHz = 320, .EndHz = 140, .Seconds = 0.12f, .Volume = 0.6f})
                               .Add(Noise{.Seconds = 0.05f, .Volume = 0.3f, .CutoffHz = 1800, .EndCutoffHz = 400})
                               .Clip("DropIntoEmpty", 0.7f);
  return clip;
}

// Two mirrored glides, up from 500 to 800 Hz and then back down, stand for the two items changing
// places. The second starts at 0.1 s and ends at 0.18 s together with the rushing noise.
std::shared_ptr<AudioClip> ScreenSounds::Swap() {
  static const auto clip = Synth::Sound(0.22f, 14)
                               .Add(Noise{.Seconds = 0.18f, .Volume = 0.4f, .CutoffHz = 900, .EndCutoffHz = 5000})
                               .Add(Tone{.Shape = Wave::Triangle, .StartHz = 500, .EndHz = 800, .Seconds = 0.08f, .Volume = 0.3f})
                               .Add(Tone{.Shape = Wave::Triangle, .StartHz = 800, .EndHz = 500, .Seconds = 0.08f, .Volume = 0.3f}, 0.1f)
                               .Clip("Swap", 0.6f);
  return clip;
}

std::shared_ptr<AudioClip> ScreenSounds::Merge() {
  // A rising major arpeggio: the item levels up.
  static const auto clip = [] {
    Synth::Sound sound(0.7f, 15);
    // Root, major third, fifth and octave: steps of 4, 7 and 12 semitones above the first note.
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i)
      sound.Add(Tone{.Shape = Wave::Square, .StartHz = NoteHz(notes[i]), .Seconds = 0.16f, .Volume = 0.3f,
                     .DutyCycle = 0.25f},
                0.08f * static_cast<float>(i));
    // A soft high note, an octave above the last of the four. It runs from 0.32 s to 0.67 s, so
    // the length of 0.7 s leaves little room for a longer tail.
    sound.Add(Tone{.Shape = Wave::Sine, .StartHz = NoteHz(27), .Seconds = 0.35f, .Volume = 0.2f, .VibratoHz = 7,
                   .VibratoDepth = 0.01f},
              0.32f);
    return sound.Soften(6000).Clip("Merge", 0.7f);
  }();
  return clip;
}

// The clunk is over by 0.09 s and the click follows at 0.12 s; the short silence between them
// makes it sound like two parts engaging.
std::shared_ptr<AudioClip> ScreenSounds::Wear() {
  // A mechanical clunk and a latch click: the weapon locks onto its mount.
  static const auto clip = Synth::Sound(0.25f, 16)
                               .Add(Noise{.Seconds = 0.08f, .Volume = 0.6f, .CutoffHz = 1200, .EndCutoffHz = 200})
                               .Add(Tone{.Shape = Wave::Square, .StartHz = 110, .EndHz = 70, .Seconds = 0.09f, .Volume = 0.4f})
                               .Add(Noise{.Seconds = 0.02f, .Volume = 0.4f, .CutoffHz = 8000}, 0.12f)
                               .Clip("Wear", 0.7f);
  return clip;
}

// Has the lowest peak of these sounds, 0.45, and is very short, which suits a sound that repeats.
// Attach does not assign it, so a caller fetches the clip here.
std::shared_ptr<AudioClip> ScreenSounds::NeedleTick() {
  static const auto clip = Synth::Sound(0.05f, 17)
                               .Add(Tone{.Shape = Wave::Sine, .StartHz = 1800, .EndHz = 1400, .Seconds = 0.04f, .Volume = 0.4f})
                               .Clip("NeedleTick", 0.45f);
  return clip;
}

// Notes 12 and 19 are again a fifth apart, but sines make them softer than the coin notes of
// Purchase.
std::shared_ptr<AudioClip> ScreenSounds::PopupChime() {
  // A soft two-note chime as a pop-up opens.
  static const auto clip = Synth::Sound(0.4f, 18)
                               .Add(Tone{.Shape = Wave::Sine, .StartHz = NoteHz(12), .Seconds = 0.15f, .Volume = 0.4f})
                               .Add(Tone{.Shape = Wave::Sine, .StartHz = NoteHz(19), .Seconds = 0.25f, .Volume = 0.4f}, 0.1f)
                               .Echo(0.08f, 0.25f, 2)
                               .Clip("PopupChime", 0.6f);
  return clip;
}

// A child that is not found, or has no AudioSource, is skipped silently, so a renamed child simply
// keeps whatever clip it had. A new sound needs a row in the table and a child of the same name.
void ScreenSounds::Attach(Transform* audioManager) {
  const struct {
    const char* Name;
    std::shared_ptr<AudioClip> (*Make)();
  } sounds[] = {{"BtnDownAudio", &ButtonPress}, {"BuyDownAudio", &Purchase}, {"EmptyEquipAudio", &DropIntoEmpty},
                {"ChangeEquipAudio", &Swap},    {"LvUpEquipAudio", &Merge}, {"WearEquipAudio", &Wear},
                {"ADTipAudio", &PopupChime}};
  for (const auto& s : sounds)
    if (Transform* child = audioManager->Find(s.Name))
      if (auto* source = child->GetGameObject()->GetComponent<AudioSource>()) {
        // Runs the sound's function only once a source has been found, so clips without a taker
        // are not synthesised here.
        source->Clip = s.Make();
        // These sounds answer an event and must not play just because the manager's objects wake
        // up.
        source->PlayOnAwake = false;
      }
}

}  // namespace content
