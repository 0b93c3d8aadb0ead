/*
 * Plays generated tones through MixerAudioBackend and checks the state of its voices, first
 * directly and then through an AudioSource. Voices are known by numbers that the caller picks,
 * while the mixer plays them on channels that are used again. The tests therefore look at whether
 * a number still stands for its own sound. Each test opens its own backend.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <memory>

#include "app/Desktop/MixerAudioBackend.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Core.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(int sampleRate, int channels, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->Name = "tone";
  clip->SampleRate = sampleRate;
  clip->Channels = channels;
  const int frames = static_cast<int>(sampleRate * seconds);
  // One sample per channel is added for each frame, so channels alternate. Two seconds of 48000 Hz
  // stereo make 96000 frames and 192000 samples.
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      clip->Samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.05f)));
  return clip;
}

// The mixer on SDL's dummy device (the tests' environment), which mixes without a speaker.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!backend_.Open()) GTEST_SKIP() << "no sound device, not even the dummy one";
    engine::Scene::Reset();
  }
  void TearDown() override {
    // The listener lets go of the backend first, since backend_ is destroyed with the fixture soon
    // after this.
    engine::AudioListener::SetBackend(nullptr);
    engine::Scene::Reset();
  }
  desktop::MixerAudioBackend backend_;
};

TEST_F(MixerAudioBackendTest, ClipsOfEveryShapeBecomeSound) {
  struct Row {
    int SampleRate, Channels;
  };
  const Row rows[] = {{44100, 1}, {22050, 1}, {48000, 2}, {11025, 2}};
  uint64_t voice = 1;
  for (const Row& r : rows) {
    backend_.Play(voice, Tone(r.SampleRate, r.Channels, 2.0f), 0.5f, true);
    EXPECT_TRUE(backend_.IsPlaying(voice)) << r.SampleRate << " Hz, " << r.Channels << " channels";
    // The mixer keeps volume in whole steps up to 128, so the tolerance leaves room for one step
    // of rounding.
    EXPECT_NEAR(backend_.VoiceVolume(voice), 0.5f, 0.01f);
    ++voice;
  }
}

TEST_F(MixerAudioBackendTest, StoppingAnEndedVoiceLeavesTheVoiceOnItsChannelAlone) {
  auto clip = Tone(44100, 1, 2.0f);
  backend_.Play(1, clip, 1.0f, true);
  backend_.Stop(1);
  backend_.Play(2, clip, 1.0f, true);  // takes the channel voice 1 had
  // Voice 1 has already ended. Its number must no longer lead to the channel, or this call would
  // silence voice 2.
  backend_.Stop(1);
  EXPECT_FALSE(backend_.IsPlaying(1));
  EXPECT_TRUE(backend_.IsPlaying(2));
}

TEST_F(MixerAudioBackendTest, MoreVoicesThanChannelsAllSound) {
  auto clip = Tone(44100, 1, 2.0f);
  // The clips loop, so no voice can run out by itself before the second loop asks about it.
  for (uint64_t v = 1; v <= 80; ++v) backend_.Play(v, clip, 1.0f, true);
  for (uint64_t v = 1; v <= 80; ++v) EXPECT_TRUE(backend_.IsPlaying(v)) << "voice " << v;
}

TEST_F(MixerAudioBackendTest, SourcesPlayPauseAndStopThroughTheDevice) {
  engine::AudioListener::SetBackend(&backend_);
  engine::GameObject* go = engine::GameObject::Create("Music");
  auto* source = go->AddComponent<engine::AudioSource>();
  source->Clip = Tone(44100, 2, 2.0f);
  source->Loop = true;
  source->Play();
  const uint64_t voice = backend_.NewestVoice();
  ASSERT_TRUE(backend_.IsPlaying(voice));

  source->Pause();
  EXPECT_TRUE(backend_.IsPaused(voice));
  source->UnPause();
  EXPECT_FALSE(backend_.IsPaused(voice));
  source->SetVolume(0.25f);
  EXPECT_NEAR(backend_.VoiceVolume(voice), 0.25f, 0.01f);
  engine::AudioListener::SetVolume(0.5f);
  // An argument of -1 only reads the master volume. Half of the maximum of 128 is 64.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  // Hiding the object is enough to stop its sound; the source is not told to stop.
  go->SetActive(false);
  EXPECT_FALSE(backend_.IsPlaying(voice));
}

}  // namespace
