#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/Sounds/Synth.h"
#include "engine/Core/Random.h"

namespace {

using namespace content;

// Upward zero crossings per second: the pitch of a clean tone.
float CrossingsPerSecond(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return n * static_cast<float>(Synth::kSampleRate) / static_cast<float>(to - from);
}

TEST(SynthTest, TonesSoundAtTheirPitchAndGlideToTheEndPitch) {
  struct Row {
    Synth::Wave shape;
    float startHz, endHz, expectStartHz, expectEndHz;
  };
  const Row rows[] = {
      {Synth::Wave::Sine, 440, 0, 440, 440},
      {Synth::Wave::Square, 220, 0, 220, 220},
      {Synth::Wave::Triangle, 300, 0, 300, 300},
      {Synth::Wave::Saw, 800, 200, 800, 200},
  };
  for (const Row& r : rows) {
    Synth::Sound sound(1.0f);
    sound.Add(Synth::Tone{.Shape = r.shape, .StartHz = r.startHz, .EndHz = r.endHz, .Seconds = 1.0f});
    const auto& s = sound.Samples();
    if (r.endHz == 0) {
      EXPECT_NEAR(CrossingsPerSecond(s, 0, s.size()), r.expectStartHz, 2.0f) << r.startHz;
      continue;
    }
    // A glide is measured over the first and last tenth of the note.
    const size_t tenth = s.size() / 10;
    EXPECT_NEAR(CrossingsPerSecond(s, 0, tenth), r.expectStartHz, r.expectStartHz * 0.12f) << r.startHz;
    EXPECT_NEAR(CrossingsPerSecond(s, s.size() - tenth, s.size()), r.expectEndHz, r.expectEndHz * 0.12f)
        << r.startHz;
  }
  EXPECT_NEAR(Synth::NoteHz(0), 440.0f, 1e-3f);
  EXPECT_NEAR(Synth::NoteHz(12), 880.0f, 1e-2f);
  EXPECT_NEAR(Synth::NoteHz(3), 523.25f, 0.05f);
}

TEST(SynthTest, ClipKeepsTheLengthReachesThePeakAndStartsAndEndsQuiet) {
  Synth::Sound sound(0.5f, 7);
  sound.Add(Synth::Noise{.Seconds = 0.3f, .CutoffHz = 3000, .EndCutoffHz = 300})
      .Add(Synth::Tone{.Shape = Synth::Wave::Square, .StartHz = 150, .Seconds = 0.5f}, 0.1f);
  for (bool loop : {false, true}) {
    auto clip = sound.Clip("Test", 0.6f, loop);
    ASSERT_EQ(clip->Samples.size(), sound.Samples().size());
    EXPECT_EQ(clip->SampleRate, Synth::kSampleRate);
    EXPECT_EQ(clip->Channels, 1);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    int loudest = 0;
    for (int16_t v : clip->Samples) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    EXPECT_NEAR(loudest, 0.6 * 32767, 400) << loop;
    // Envelopes (and the loop fade) bring both ends to silence: no click on play or seam.
    EXPECT_LT(std::abs(clip->Samples.front()), 200) << loop;
    EXPECT_LT(std::abs(clip->Samples.back()), 200) << loop;
  }
  // A silent sound stays silent instead of dividing by zero.
  auto silent = Synth::Sound(0.1f).Clip("Silent");
  for (int16_t v : silent->Samples) ASSERT_EQ(v, 0);
  // Parts placed past the end are cut, not written beyond the buffer.
  Synth::Sound shortSound(0.05f);
  shortSound.Add(Synth::Tone{.Seconds = 1.0f}, 0.02f).Add(Synth::Noise{.Seconds = 1.0f}, 0.2f).Echo(0.03f, 0.5f);
  EXPECT_EQ(shortSound.Samples().size(), static_cast<size_t>(0.05f * Synth::kSampleRate + 0.5f));
}

TEST(SynthTest, SoundsAreTheSameEveryTimeAndLeaveTheGamesRandomNumbersAlone) {
  auto make = [] {
    return Synth::Sound(0.2f, 3).Add(Synth::Noise{.Seconds = 0.2f}).Echo(0.05f, 0.4f).Clip("Crunch")->Samples;
  };
  engine::Random::InitState(5);
  const float before = engine::Random::Range(0.0f, 1.0f);
  engine::Random::InitState(5);
  const auto first = make();
  EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), before);
  EXPECT_EQ(make(), first);
  // Another seed is another noise.
  EXPECT_NE(Synth::Sound(0.2f, 4).Add(Synth::Noise{.Seconds = 0.2f}).Clip("Other")->Samples, first);
}

}  // namespace
