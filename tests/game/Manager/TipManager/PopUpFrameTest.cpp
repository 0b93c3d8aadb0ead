/*
 * Checks the animation shared by the pop-ups and the short system messages, frame by frame. A
 * pop-up scales in over a background that is shared by all of them, so the delicate cases are
 * those where one closing and one opening overlap, and each must leave the background and the
 * pop-up in the state of the later call. Times are counted in 0.05 s frames, and checks sit on the
 * frame where a step should end. The fixture builds the sound manager first, since opening a
 * pop-up plays a sound through its shared instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Popups/Popups.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/TipManager/SystemTip.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

namespace {

// The pop-up layer as the game builds it, on a canvas of its own, with the sound manager
// whose open sound every pop-up plays. Frames of 0.05 s, so the 0.2 s steps end on frames.
class PopUpFrameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Host.SetFrameSeconds(0.05f);
    GameObject* audio = GameObject::Create("AudioManager");
    // Only the open sound gets a source, as it is the only one these tests count. The child has to
    // exist before the AudioManager is added.
    GameObject::Create("ADTipAudio", audio->GetTransform())->AddComponent<AudioSource>();
    audio->AddComponent<game::AudioManager>();
    // The game's UI camera: the canvas plane is z = 0 at one world unit per canvas unit.
    GameObject* cameraObject = GameObject::Create("UICamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->OrthographicSize = 960;
    GameObject* canvas = GameObject::Create("Canvas");
    auto* ui = canvas->AddComponent<Canvas>();
    ui->WorldCamera = camera;
    ui->UpdateLayout();
    // Tips belongs to the objects under the canvas; the fixture keeps only a plain pointer to it.
    Tips = content::BuildPopups(canvas->GetTransform());
  }

  GameObject* Background() const { return Tips->BackBGTip->GetGameObject(); }
  float BackgroundAlpha() const { return Tips->BackBGTip->Color.a; }
  // Counts since the source was created, so a test that opens twice expects 2.
  int OpenSounds() const { return game::AudioManager::Instance->ADTipAudio->PlayCount(); }
  // Adding 0.5 rounds to the nearest whole frame. Division in float can land just under a whole
  // number, and plain truncation would then run 3 frames instead of 4 for 0.2 s.
  void RunSeconds(float seconds) { Host.Run(static_cast<int64_t>(seconds / 0.05f + 0.5f)); }

  game::TipManager* Tips = nullptr;
};

// Reads x alone as the scale of the whole pop-up.
float Scale(Component& tip) { return tip.GetTransform()->LocalScale().x; }

TEST_F(PopUpFrameTest, OpeningScalesPastOneAndBackOverTheFadingInBackground) {
  game::ClockInTip& tip = *Tips->ClockInTip;
  Tips->OpenClockInTip();
  EXPECT_EQ(OpenSounds(), 1);
  EXPECT_TRUE(tip.GetGameObject()->ActiveSelf());
  // Starts at 0.3 in the same call, before any frame has run, so the pop-up never appears at full
  // size first.
  EXPECT_FLOAT_EQ(Scale(tip), 0.3f);
  EXPECT_TRUE(Background()->ActiveSelf());
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(Tips->BackBGTip->Color.r, 0.0f);

  // Four frames end the first step at its overshoot of 1.2, with the background at its full 0.8.
  // Four more bring the scale back to 1.
  RunSeconds(0.2f);
  EXPECT_NEAR(Scale(tip), 1.2f, 1e-4f);
  EXPECT_NEAR(BackgroundAlpha(), 0.8f, 1e-4f);
  RunSeconds(0.2f);
  EXPECT_NEAR(Scale(tip), 1.0f, 1e-4f);
  // An extra second shows that nothing runs on after the opening has settled.
  RunSeconds(1.0f);
  EXPECT_NEAR(Scale(tip), 1.0f, 1e-4f);
  EXPECT_NEAR(BackgroundAlpha(), 0.8f, 1e-4f);
  EXPECT_TRUE(Background()->ActiveSelf());
}

TEST_F(PopUpFrameTest, ClosingShrinksThePopUpAndHidesItAndTheBackground) {
  game::DrawTip& tip = *Tips->DrawTip;
  tip.OpenTip();
  RunSeconds(1.0f);
  tip.CloseTip();
  // The close sets the alpha straight from 0.8 to 0.5 and fades from there, so the background dims
  // at once.
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.5f);
  EXPECT_TRUE(tip.GetGameObject()->ActiveSelf());
  RunSeconds(0.1f);
  EXPECT_GT(Scale(tip), 0.0f);
  EXPECT_LT(Scale(tip), 1.0f);
  // The shrink and the fade both take 0.2 s. The objects are hidden only when those end, which is
  // why the pop-up is still active right after CloseTip.
  RunSeconds(0.1f);
  EXPECT_NEAR(Scale(tip), 0.0f, 1e-4f);
  EXPECT_FALSE(tip.GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Background()->ActiveSelf());
  EXPECT_NEAR(BackgroundAlpha(), 0.0f, 1e-4f);
}

TEST_F(PopUpFrameTest, OpeningAnOpenPopUpReplaysTheOpening) {
  game::FusionRewardTip& tip = *Tips->FusionRewardTip;
  Tips->OpenFusionRewardTip(1);
  // At 0.3 s the opening is in its second step, on the way from 1.2 back to 1. Left running, it
  // would end 0.1 s after the reopening and pull against the new climb.
  RunSeconds(0.3f);
  Tips->OpenFusionRewardTip(1);
  EXPECT_EQ(OpenSounds(), 2);
  EXPECT_FLOAT_EQ(Scale(tip), 0.3f);
  EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
  // The first opening's tweens are gone: the scale climbs from 0.3 again and settles once.
  RunSeconds(0.2f);
  EXPECT_NEAR(Scale(tip), 1.2f, 1e-4f);
  RunSeconds(0.2f);
  EXPECT_NEAR(Scale(tip), 1.0f, 1e-4f);
}

// Another pop-up (or the same one) opening while the background still fades out after a
// closing: the background must stay behind it, and a pop-up reopened while it shrinks must
// not be hidden by the end of that shrinking.
TEST_F(PopUpFrameTest, OpeningDuringAClosingKeepsTheBackgroundAndThePopUp) {
  struct Case {
    const char* name;
    bool samePopUp;
  };
  for (const Case& c : {Case{"another pop-up", false}, Case{"the same pop-up", true}}) {
    SCOPED_TRACE(c.name);
    game::UnLockHoleTip& first = *Tips->UnLockHoleTip;
    first.OpenTip(nullptr);
    RunSeconds(1.0f);
    first.CloseTip();
    // Half of the 0.2 s closing is still to run when the next opening comes. If its end were not
    // cancelled, it would hide the background 0.1 s later.
    RunSeconds(0.1f);
    Component* second = nullptr;
    if (c.samePopUp) {
      first.OpenTip(nullptr);
      second = &first;
    } else {
      Tips->OpenGoldBoxTip();
      second = Tips->GoldBoxTip.Get();
    }
    RunSeconds(1.0f);
    EXPECT_TRUE(Background()->ActiveSelf());
    EXPECT_NEAR(BackgroundAlpha(), 0.8f, 1e-4f);
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(Scale(*second), 1.0f, 1e-4f);
    // Closes both whichever case ran, which is harmless for one that is already closed, and the
    // second that follows lets the background hide before the next case.
    Tips->GoldBoxTip->CloseTip();
    first.CloseTip();
    RunSeconds(1.0f);
  }
}

// Four pop-ups ignore a closing while they are closed; the gold-box and add-time offers
// replay it, fading the background out again.
TEST_F(PopUpFrameTest, ClosingAClosedPopUp) {
  struct Case {
    const char* name;
    std::function<void()> close;
    // True when closing an already closed pop-up still brings the background up for a moment.
    bool replays;
  };
  const std::vector<Case> cases = {
      {"check-in", [this] { Tips->ClockInTip->CloseTip(); }, false},
      {"wheel", [this] { Tips->DrawTip->CloseTip(); }, false},
      {"merge reward", [this] { Tips->FusionRewardTip->CloseTip(); }, false},
      {"unlock hole", [this] { Tips->UnLockHoleTip->CloseTip(); }, false},
      {"gold box", [this] { Tips->GoldBoxTip->CloseTip(); }, true},
      {"add time", [this] { Tips->AddTimeTip->CloseTip(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.close();
    // Checked before any frame runs: a replayed closing shows the background at once, an ignored
    // one leaves it hidden. The 0.3 s below outlast the 0.2 s fade, so each case starts with it
    // hidden again.
    EXPECT_EQ(Background()->ActiveSelf(), c.replays);
    RunSeconds(0.3f);
    EXPECT_FALSE(Background()->ActiveSelf());
  }
}

TEST_F(PopUpFrameTest, SystemTipsShowTheirMessageRiseFadeAndGo) {
  struct Case {
    int id;
    bool noHole;
    bool adNotReady;
  };
  Transform* list = Tips->SystemTipList->GetTransform();
  // Id 1 shows the no-hole message and id 2 the ad message. Id 7 matches neither, yet still makes
  // a tip that rises and goes, with no image to check.
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{7, false, false}}) {
    SCOPED_TRACE(c.id);
    const int before = static_cast<int>(list->ChildCount());
    Tips->AddSystemTip(c.id);
    Tips->AddSystemTip(c.id);
    // The two new tips are the last children, so their indexes follow from the earlier count. This
    // check guards the GetChild calls below.
    ASSERT_EQ(static_cast<int>(list->ChildCount()), before + 2);
    auto* a = list->GetChild(before)->GetGameObject()->GetComponent<game::SystemTip>();
    auto* b = list->GetChild(before + 1)->GetGameObject()->GetComponent<game::SystemTip>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->NoHoleTip->GetGameObject()->ActiveSelf(), c.noHole);
    EXPECT_EQ(a->AdNotReadyTip->GetGameObject()->ActiveSelf(), c.adNotReady);
    const float startY = a->GetTransform()->Position().y;
    EXPECT_FLOAT_EQ(startY, list->Position().y);
    Image* shown = c.noHole ? a->NoHoleTip.Get() : c.adNotReady ? a->AdNotReadyTip.Get() : nullptr;

    RunSeconds(1.0f);
    // Tips made in one frame stand on top of each other and move together.
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().y, b->GetTransform()->Position().y);
    EXPECT_GT(a->GetTransform()->Position().y, startY);
    EXPECT_LT(a->GetTransform()->Position().y, 20.0f);
    if (shown) {
      EXPECT_GT(shown->Color.a, 0.0f);
      EXPECT_LT(shown->Color.a, 1.0f);
    }
    // 20 frames have run, and 19 more make 39, or 1.95 s, one frame short of the end.
    Host.Run(19);
    ASSERT_EQ(static_cast<int>(list->ChildCount()), before + 2) << "still there just before 2 s";
    // One frame before the end, a steady rise would still lack 1/40 of the way, or 2.5 percent.
    // Allowing only 1 percent therefore requires a motion that slows towards y = 20.
    EXPECT_NEAR(a->GetTransform()->Position().y, 20.0f, 0.01f * (20.0f - startY));
    if (shown) {
      EXPECT_NEAR(shown->Color.a, 0.0f, 0.01f);
    }
    // The 40th frame reaches 2 s and must remove both tips together.
    Host.Step();
    EXPECT_EQ(static_cast<int>(list->ChildCount()), before) << "gone 2 s after they were made";
  }
}

}  // namespace
}  // namespace gametest
