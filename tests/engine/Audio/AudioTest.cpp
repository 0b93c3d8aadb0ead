/*
 * Drives audio sources with a backend that makes no sound but keeps a list of the calls it gets.
 * The tests play, pause and deactivate sources, advance time in frames of 0.05 seconds, and
 * compare both the source's own state and the exact order of backend calls. The backend must be
 * set before a source plays, which the fixture takes care of.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

using namespace engine;

namespace {

// Backend that writes down what it is asked to do.
struct RecordingBackend : AudioBackend {
  std::vector<std::string> Calls;
  // Starts at a value outside the volume range, so a match later proves that the call arrived.
  float Global = -1;
  void Play(uint64_t, const std::shared_ptr<AudioClip>& c, float v, bool loop) override {
    Calls.push_back("play " + c->Name + (loop ? " loop" : ""));
  }
  void Stop(uint64_t) override { Calls.push_back("stop"); }
  void SetPaused(uint64_t, bool p) override { Calls.push_back(p ? "pause" : "resume"); }
  // Left out of the list on purpose for the comparisons: volume updates would otherwise appear
  // between the expected calls.
  void SetVolume(uint64_t, float) override {}
  void SetGlobalVolume(float v) override { Global = v; }
};

// At 1000 samples a second the length is easy to follow: 0.2 seconds gives 200 samples. They are
// all zero, since only their number matters here.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->Name = name;
  c->SampleRate = 1000;
  c->Samples.assign(static_cast<size_t>(seconds * 1000), 0);
  return c;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    AudioListener::SetBackend(&backend);
  }
  void TearDown() override {
    // The scene goes first, while the backend is still attached, so sources torn down with it can
    // still reach it.
    Scene::Reset();
    AudioListener::SetBackend(nullptr);
  }
  RecordingBackend backend;
  HeadlessHost host{0.05f};
};

TEST_F(AudioTest, SourcePlaysToTheEndOfItsClipOnRealTime) {
  auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
  src->Clip = Clip("hit", 0.2f);
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  Time::SetTimeScale(0);  // paused game, sound goes on
  // Five frames of 0.05 make 0.25 seconds, just past the 0.2 of the clip, although scaled time
  // stands still.
  host.Run(5);
  EXPECT_FALSE(src->IsPlaying());
  EXPECT_EQ(backend.Calls, (std::vector<std::string>{"play hit", "stop"}));
}

TEST_F(AudioTest, PauseResumeAndStopOnDeactivate) {
  auto* go = GameObject::Create("Music");
  auto* src = go->AddComponent<AudioSource>();
  src->Clip = Clip("bgm", 1.0f);
  src->Loop = true;
  src->Play();
  // Thirty frames are 1.5 seconds, half a clip beyond its end.
  host.Run(30);
  EXPECT_TRUE(src->IsPlaying()) << "a looping clip keeps playing";
  src->Pause();
  EXPECT_FALSE(src->IsPlaying());
  src->UnPause();
  go->SetActive(false);
  EXPECT_FALSE(src->IsPlaying());
  EXPECT_EQ(backend.Calls, (std::vector<std::string>{"play bgm loop", "pause", "resume", "stop"}));
}

TEST_F(AudioTest, OneShotsAndGlobalVolume) {
  auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
  src->PlayOneShot(Clip("coin", 0.1f));
  src->PlayOneShot(Clip("coin", 0.1f));
  EXPECT_FALSE(src->IsPlaying()) << "one-shots play beside the source's own clip";
  EXPECT_EQ(src->PlayCount(), 2);
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(backend.Global, 0.25f);
  AudioListener::SetVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

}  // namespace
