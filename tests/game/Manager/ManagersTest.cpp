/*
 * Checks small managers and helpers one at a time: which copy of a singleton survives, how sound
 * sources are found, what reaches the vibrator, when the loading cover hides, and when a bound
 * view redraws. Objects are built by hand, and frames are stepped only where a result depends on
 * time or on a deferred step such as destruction or a component's start. Checks made before the
 * first step therefore describe what happens while the component is being added.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/DeviceVibrator.h"
#include "game/Controller/Controller.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Vibration/VibrationManager.h"
#include "game/View/UIView/View.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class ManagersTest : public GameTest {};

// Builds the nine children before the caller adds the AudioManager. The manager takes its sources
// by child name as it is added, and the tests look at them without running a frame in between.
GameObject* SoundManager(const char* name) {
  GameObject* go = GameObject::Create(name);
  for (const char* child : {"BtnDownAudio", "BuyDownAudio", "EmptyEquipAudio", "ChangeEquipAudio", "LvUpEquipAudio",
                            "WearEquipAudio", "ADTipAudio", "TimeEndADTipAudio", "FiveTimeDownAudio"})
    GameObject::Create(child, go->GetTransform())->AddComponent<AudioSource>();
  return go;
}

TEST_F(ManagersTest, ASecondSoundManagerRemovesItselfAndTheFirstStays) {
  GameObject* first = SoundManager("First");
  auto* a = first->AddComponent<game::AudioManager>();
  GameObject* second = SoundManager("Second");
  auto* b = second->AddComponent<game::AudioManager>();
  EXPECT_EQ(game::AudioManager::Instance.Get(), a);
  // Destruction is only pending here. The object and its component stay usable until the next
  // step, which is why b can still be read on the next line.
  EXPECT_TRUE(second->IsDestroyPending());
  EXPECT_NE(b->FiveTimeDownAudio.Get(), nullptr) << "it still takes its sources before it goes";
  Host.Step();
  // Checked again after the second object is gone, because its removal must not clear or replace
  // the shared instance.
  EXPECT_EQ(game::AudioManager::Instance.Get(), a);
  const game::AudioManager& m = *a;
  for (const Ref<AudioSource>* s : {&m.BtnDownAudio, &m.BuyDownAudio, &m.EmptyEquipAudio, &m.ChangeEquipAudio,
                                    &m.LvUpEquipAudio, &m.WearEquipAudio, &m.ADTipAudio, &m.TimeEndADTipAudio,
                                    &m.FiveTimeDownAudio})
    EXPECT_NE(s->Get(), nullptr);
  EXPECT_EQ(a->ADTipAudio->GetGameObject()->Name, "ADTipAudio");
}

TEST_F(ManagersTest, AMissingSoundChildLeavesItsSourceEmpty) {
  GameObject* go = GameObject::Create("Sparse");
  GameObject::Create("BtnDownAudio", go->GetTransform())->AddComponent<AudioSource>();
  auto* m = go->AddComponent<game::AudioManager>();
  EXPECT_NE(m->BtnDownAudio.Get(), nullptr);
  // A child that is not found leaves a null reference and does not stop the others from being
  // filled, so code that plays a sound has to allow for an empty source.
  EXPECT_EQ(m->BuyDownAudio.Get(), nullptr);
}

TEST_F(ManagersTest, ASecondPopUpManagerRemovesItself) {
  auto* first = GameObject::Create("Tips1")->AddComponent<game::TipManager>();
  GameObject* other = GameObject::Create("Tips2");
  other->AddComponent<game::TipManager>();
  EXPECT_EQ(game::TipManager::Instance.Get(), first);
  EXPECT_TRUE(other->IsDestroyPending());
}

TEST_F(ManagersTest, VibrationRequestsReachTheDevice) {
  game::VibrationManager::Vibrate(100);
  game::VibrationManager::Vibrate(100);
  // Two equal requests in a row both arrive; they are neither merged nor dropped.
  EXPECT_EQ(DeviceVibrator::Requests(), (std::vector<int64_t>{100, 100}));
}

TEST_F(ManagersTest, LoadingCoverFillsAtTwoPerSecondThenHides) {
  GameModel* model = GameModel::Instance();
  GameObject* cover = GameObject::Create("LoadTip");
  auto* tip = cover->AddComponent<game::LoadTip>();
  EXPECT_FLOAT_EQ(tip->LoadNum, 0.6f);
  EXPECT_TRUE(tip->IsOpen);
  Host.SetFrameSeconds(0.05f);
  // At 2 per second a 0.05 s frame adds 0.1, so four frames take the cover from 0.6 to 1.0. The
  // cover is still up at this point, which leaves room to set the analytics switch before it would
  // hide.
  Host.Run(4);
  EXPECT_NEAR(tip->LoadNum, 1.0f, 1e-4f);
  EXPECT_TRUE(cover->ActiveSelf());
  // Analytics switched on and not started: the full cover stays.
  model->IsOpenFireBase = true;
  Host.Run(20);
  EXPECT_TRUE(cover->ActiveSelf());
  EXPECT_TRUE(tip->IsOpen);
  // With the bar already full, this flag was the last condition, so one frame is enough to hide
  // the cover.
  model->IsInitFireBase = true;
  Host.Step();
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_FALSE(tip->IsOpen);
  EXPECT_LE(tip->LoadNum, 0.4f);
  tip->OpenTip();
  EXPECT_TRUE(cover->ActiveSelf());
  // Reopening does not promise one exact fill, only a value from 0.4 to 0.8, so the test checks
  // the range.
  EXPECT_GE(tip->LoadNum, 0.4f);
  EXPECT_LE(tip->LoadNum, 0.8f);
}

TEST_F(ManagersTest, LoadingCoverStandsStillWhileTimeStands) {
  GameObject* cover = GameObject::Create("LoadTip");
  auto* tip = cover->AddComponent<game::LoadTip>();
  Time::SetTimeScale(0);
  Host.Run(30);
  EXPECT_FLOAT_EQ(tip->LoadNum, 0.6f);
  // ManagersTest has no TearDown of its own, so the static time scale is restored here. The check
  // above does not abort the test, so this line is reached even if it fails.
  Time::SetTimeScale(1);
}

// A view that counts its redraws, and a controller that binds it.
class CountingView : public game::View {
 public:
  // Ignores the model it is given; only the number of calls matters.
  void UpdateView(game::Model<>&) override { ++Updates; }
  int Updates = 0;
};
class CountingController : public game::Controller {
 public:
  Ref<CountingView> m_View;
  // Binding waits for the first frame, so m_View can be assigned after the controller has been
  // added, but it must be set before that frame runs.
  void Start() override { Bind(m_View.Get(), GameModel::Instance()); }
};

TEST_F(ManagersTest, ABoundViewRedrawsOncePerEventEvenWhenHidden) {
  GameModel* model = GameModel::Instance();
  GameObject* holder = GameObject::Create("Screen");
  auto* controller = holder->AddComponent<CountingController>();
  GameObject* screen = GameObject::Create("View", holder->GetTransform());
  controller->m_View = screen->AddComponent<CountingView>();
  // Raised while nobody is bound yet. The event is not kept, and binding makes no redraw of its
  // own, so the final count of 1 comes only from the event sent after the view was hidden.
  model->CallUpdateEvent();
  EXPECT_EQ(controller->m_View->Updates, 0) << "not bound before its first frame";
  Host.Step();
  screen->SetActive(false);
  model->CallUpdateEvent();
  EXPECT_EQ(controller->m_View->Updates, 1);
}

}  // namespace
}  // namespace gametest
