/*
 * Checks that a finished step plays one of the listed sounds and leaves a copy of the dust
 * template at the landing point. The fixture puts a recording audio backend in place and adds
 * StepEffects to the walker, whose OnStepFinished event drives both halves. Some tests raise that
 * event by hand, another lets the walker walk. Sounds are then read from the backend and dust from
 * the scene's roots. A frame must run after the component is added, before the event is raised, so
 * that it is listening.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Math/Quaternion.h"
#include "game/ProceduralAnimation/StepEffects.h"
#include "tests/game/ProceduralAnimation/LegFixture.h"

namespace gametest {

using namespace engine;
using Kestrin::StepEffects;

namespace {

// Remembers the clip of every sound started.
class RecordingBackend final : public AudioBackend {
 public:
  void Play(uint64_t, const std::shared_ptr<AudioClip>& clip, float, bool) override { Played.push_back(clip); }
  void Stop(uint64_t) override {}
  void SetPaused(uint64_t, bool) override {}
  void SetVolume(uint64_t, float) override {}
  void SetGlobalVolume(float) override {}
  std::vector<std::shared_ptr<AudioClip>> Played;
};

// A clip with nothing but a name, which is enough to tell the recorded sounds apart.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->Name = name;
  return clip;
}

}  // namespace

// The walker with step effects beside its stepping: a sound source, step sounds and a dust
// template whose copies are counted.
class StepEffectsTest : public LegTest {
 protected:
  void SetUp() override {
    LegTest::SetUp();
    AudioListener::SetBackend(&Backend);
  }
  void TearDown() override {
    // The listener was given a plain pointer to a member of this fixture, so it has to let go
    // before the fixture is destroyed.
    AudioListener::SetBackend(nullptr);
    LegTest::TearDown();
  }
  // Without withEffect, stepVFX stays unset; with clips at 0, the sound list stays empty.
  StepEffects* AddEffects(bool withSource, int clips, bool withEffect) {
    if (withSource) Body->AddComponent<AudioSource>();
    auto* effects = Body->AddComponent<StepEffects>();
    for (int i = 0; i < clips; ++i) effects->stepSVX.push_back(Clip("Step" + std::to_string(i + 1)));
    if (withEffect)
      effects->stepVFX = std::make_shared<Template>(Template{"Dust", [] { return GameObject::Create("StepDust"); }});
    return effects;
  }
  // Sees only roots, so dust parented to the walker would go uncounted.
  static std::vector<GameObject*> Dust() {
    std::vector<GameObject*> out;
    for (Transform* root : Scene::Roots())
      if (root->GetGameObject()->Name == "StepDust") out.push_back(root->GetGameObject());
    return out;
  }

  RecordingBackend Backend;
};

TEST_F(StepEffectsTest, EachHalfOfTheEffectPlaysOnlyWithWhatItNeeds) {
  const struct {
    const char* Name;
    bool Source;
    int Clips;
    bool Effect;
    size_t Sounds, Dusts;
  } cases[] = {
      {"sound and dust", true, 1, true, 1, 1},
      {"no sounds listed", true, 0, true, 0, 1},
      {"no sound source", false, 2, true, 0, 1},
      {"no effect template", true, 2, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Rebuild();
    Backend.Played.clear();
    StepEffects* effects = AddEffects(c.Source, c.Clips, c.Effect);
    // Outside a run no leg starts a step, so the landing raised by hand is the only one counted.
    SetPlaying(false);
    Host.Step();
    const Vector3 at{3, 0.5f, -2};
    Legs->OnStepFinished.Invoke(Legs, at);
    EXPECT_EQ(Backend.Played.size(), c.Sounds);
    // With a single clip the draw has one possible result; with two, either could be played, so
    // only the number is checked.
    if (c.Clips == 1 && c.Sounds == 1) {
      EXPECT_EQ(Backend.Played[0], effects->stepSVX[0]);
    }
    const std::vector<GameObject*> dust = Dust();
    ASSERT_EQ(dust.size(), c.Dusts);
    if (!dust.empty()) {
      EXPECT_TRUE(Vector3::Exactly(dust[0]->GetTransform()->Position(), at));
      EXPECT_TRUE(dust[0]->GetTransform()->Rotation() == Quaternion::Identity());
      EXPECT_EQ(dust[0]->GetTransform()->Parent(), nullptr);
    }
  }
}

TEST_F(StepEffectsTest, TheSoundIsDrawnFromTheWholeList) {
  StepEffects* effects = AddEffects(true, 3, false);
  Host.Step();
  // No frame passes between these calls, so the walker adds no landings of its own and the total
  // is exactly 90. An even draw gives each clip about 30, with a standard deviation near 4.5,
  // which leaves the bound of 15 over three deviations away.
  for (int i = 0; i < 90; ++i) Legs->OnStepFinished.Invoke(Legs, {1, 0, 1});
  std::map<std::string, int> counts;
  for (const auto& clip : Backend.Played) ++counts[clip->Name];
  ASSERT_EQ(Backend.Played.size(), 90u);
  for (const auto& clip : effects->stepSVX) EXPECT_GT(counts[clip->Name], 15) << clip->Name;
}

TEST_F(StepEffectsTest, EveryLandingOfAWalkLeavesDustOnItsLandingPoint) {
  AddEffects(true, 2, true);
  std::vector<Vector3> landings;
  // Added before the first frame, so the test's own record misses no landing that the effects
  // hear.
  Legs->OnStepFinished.AddListener([&](Object*, Vector3 at) { landings.push_back(at); });
  Host.Step();
  Walk({3, 0, 0}, 120);
  ASSERT_GE(landings.size(), 4u);
  const std::vector<GameObject*> dust = Dust();
  ASSERT_EQ(dust.size(), landings.size());
  // Compares by index, and so relies on the roots being listed in the order the dust was created.
  for (size_t i = 0; i < dust.size(); ++i) EXPECT_TRUE(Vector3::Exactly(dust[i]->GetTransform()->Position(), landings[i]));
  EXPECT_EQ(Backend.Played.size(), landings.size());
}

TEST_F(StepEffectsTest, WithoutASteppingComponentBesideItItSaysSoAndStaysIdle) {
  GameObject* lone = GameObject::Create("LoneCrate");
  lone->AddComponent<AudioSource>();
  lone->AddComponent<StepEffects>();
  // Has to exist before the frame runs, since the component reports the lack when it starts, not
  // when it is added.
  LogCapture log;
  Host.Step();
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.Text == "procedural animation script required on LoneCrate";
  EXPECT_EQ(errors, 1);
  // The walker in the same scene does have a stepping component, and the crate's effects must not
  // attach themselves to it.
  EXPECT_EQ(Legs->OnStepFinished.ListenerCount(), 0);
}

}  // namespace gametest
