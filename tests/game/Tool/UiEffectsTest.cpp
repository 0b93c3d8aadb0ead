/*
 * Checks the small visual helpers of the interface in a running game: the press effect on buttons,
 * the endless shake, the change of drawing order, and the screens that do little more than open,
 * close or change a title. Components are put on elements made for the test or found on the real
 * screens. Host then advances whole frames, and scale, position or visibility is read between
 * them. Expected scales follow from the number of frames, so an added or dropped frame changes the
 * result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIInput.h"
#include "game/Controller/AchievController.h"
#include "game/Controller/SetUpController.h"
#include "game/Controller/StartController.h"
#include "game/Tool/ButtonEff.h"
#include "game/Tool/SetUILayer.h"
#include "game/Tool/UIShake.h"
#include "game/View/UIView/AchievView.h"
#include "game/View/UIView/SetUpView.h"
#include "game/View/UIView/StartView.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class UiEffectsTest : public ScreensTest {
 protected:
  // A button-sized element on the canvas with the press effect.
  game::ButtonEff* PressableButton() {
    GameObject* go = GameObject::Create("Pressable", Manager->UICanvas->GetTransform());
    RectTransform::Of(go)->SetSizeDelta({300, 120});
    go->AddComponent<Image>();
    return go->AddComponent<game::ButtonEff>();
  }
  // The x scale alone stands for the whole size in these checks.
  static float ScaleOf(Component* c) { return c->GetTransform()->LocalScale().x; }
  // A default event for calling the press handlers directly, without going through screen
  // positions.
  PointerEventData pointer;
};

// The press routine moves by one fixed physics step (0.02 s) per frame, whatever the frame
// lasts: 0.2 s down is ten frames at any frame rate.
TEST_F(UiEffectsTest, APressShrinksTheButtonFrameByFrame) {
  StartNewGame();
  // The two frame lengths lie on either side of the 0.02 s step. An effect driven by real frame
  // time would be a different way along after five frames at each rate.
  for (float frameSeconds : {1.0f / 120, 1.0f / 30}) {
    SCOPED_TRACE(frameSeconds);
    Host.SetFrameSeconds(frameSeconds);
    auto* eff = PressableButton();
    eff->OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(ScaleOf(eff), 1.0f) << "the first frame shows the start";
    Host.Run(5);
    // The full press takes off 0.15 over ten frames, so half of it leaves 1 − 0.075 = 0.925.
    EXPECT_NEAR(ScaleOf(eff), 0.925f, 1e-4f);
    Host.Run(5);
    EXPECT_NEAR(ScaleOf(eff), 0.85f, 1e-4f);
    // Three more frames while still held show that the scale stops at 0.85.
    Host.Run(3);
    EXPECT_NEAR(ScaleOf(eff), 0.85f, 1e-4f);
  }
}

TEST_F(UiEffectsTest, AQuickTapGrowsBackFromWhereThePressGot) {
  StartNewGame();
  auto* eff = PressableButton();
  eff->OnPointerDown(pointer);
  Host.Run(4);
  const float reached = ScaleOf(eff);
  // Four of ten frames take off 0.15 × 0.4 = 0.06.
  EXPECT_NEAR(reached, 0.94f, 1e-4f);
  eff->OnPointerUp(pointer);
  // The release does not jump to 0.85 or to full size; growth starts from the scale the press had
  // reached.
  EXPECT_FLOAT_EQ(ScaleOf(eff), reached);
  Host.Run(4);
  EXPECT_GT(ScaleOf(eff), reached);
  EXPECT_LT(ScaleOf(eff), 1.0f);
  // 0.15 s is 7.5 steps of 0.02 s, so the eighth frame is the one that completes the growth.
  Host.Run(4);
  EXPECT_FLOAT_EQ(ScaleOf(eff), 1.0f) << "0.15 s up: eight frames";
}

TEST_F(UiEffectsTest, HidingAPressedButtonBringsItBackToFullSize) {
  StartNewGame();
  auto* eff = PressableButton();
  eff->OnPointerDown(pointer);
  Host.Run(10);
  // The scale is restored by the hiding itself, since no frame runs before the next check.
  // Otherwise the button would come back still shrunk.
  eff->GetGameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(ScaleOf(eff), 1.0f);
  eff->GetGameObject()->SetActive(true);
  Host.Run(3);
  EXPECT_FLOAT_EQ(ScaleOf(eff), 1.0f) << "the press ended with the hiding";
}

// A finger held on a screen's button shrinks it to 0.85 in 0.2 s; lifted away from it (no
// click), the button grows back to full size.
TEST_F(UiEffectsTest, TheScreensButtonsShrinkWhenPressed) {
  struct Row {
    const char* Name;
    std::function<void()> Open;  // brings up the button's screen; null: it is up already
    std::function<Button*()> Pressed;
  };
  // The order of the rows matters. Those without an Open use the bag that the first row brought
  // up, and the chooser is reached by pressing the bag's go button.
  const Row rows[] = {
      {"bag buy", [this] { Manager->OpenBag(); }, [this] { return Main()->BuyEquipBtn.Get(); }},
      {"bag go", nullptr, [this] { return Main()->GoBtn.Get(); }},
      {"bag check-in", nullptr, [this] { return Main()->ClockInBtn.Get(); }},
      {"bag wheel", nullptr, [this] { return Main()->DrawBtn.Get(); }},
      {"chooser play", [this] { Press(Main()->GoBtn); }, [this] { return Chooser()->PlayBtn.Get(); }},
      {"result ad", [this] { Manager->OpenGameOverView(); }, [this] { return Result()->AdBtn.Get(); }},
  };
  StartNewGame();
  const Vector2 away{5, 5};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    if (r.Open) r.Open();
    Host.Step();
    Button* button = r.Pressed();
    ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    // Goes through the real pointer input at the button's place on the screen, so it also shows
    // that the button can be reached there and carries the effect.
    UIInput::PointerDown(0, ScreenOf(button->GetTransform()));
    // Two frames more than the ten the press needs.
    Host.Run(12);
    EXPECT_NEAR(ScaleOf(button), 0.85f, 1e-4f) << "held";
    // Moving off before the release avoids a click. A click on the go button, for one, would open
    // the chooser and take away the screen that the next rows need.
    UIInput::PointerMove(0, away);
    UIInput::PointerUp(0, away);
    Host.Run(10);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "let go";
  }
}

TEST_F(UiEffectsTest, AShakeGoesOnUntilTheTweensAreCleared) {
  StartNewGame();
  GameObject* go = GameObject::Create("Shaken", Manager->UICanvas->GetTransform());
  RectTransform::Of(go);
  go->AddComponent<game::UIShake>();
  const Vector3 start = go->GetTransform()->Position();
  Host.Step();
  // The shake has taken its resting position by the first frame, before it has moved the element.
  EXPECT_EQ(go->GetComponent<game::UIShake>()->originalPosition, start);
  bool moved = false;
  for (int frame = 0; frame < 30; ++frame) {
    Host.Step();
    // Collected over all frames, because a shaking element can pass close to its start in a single
    // one.
    moved |= Vector3::Distance(go->GetTransform()->Position(), start) > 0.5f;
  }
  EXPECT_TRUE(moved);
  Host.RunSeconds(6);
  // The call returns how many tweens it ended. Exactly one means the shake is still alive after
  // six seconds and has not piled up further tweens.
  EXPECT_EQ(Tween::KillTweensOf(go->GetTransform()), 1) << "still shaking after its first 5 s";
}

TEST_F(UiEffectsTest, SetUILayerPutsItsElementBehindItsSiblings) {
  StartNewGame();
  Transform* parent = GameObject::Create("Parent", Manager->UICanvas->GetTransform())->GetTransform();
  GameObject::Create("A", parent);
  GameObject::Create("B", parent);
  GameObject* back = GameObject::Create("Back", parent);
  back->AddComponent<game::SetUILayer>();
  // Adding the component changes nothing yet: the third child still has index 2. The move to index
  // 0, which is drawn first and so lies behind the others, comes with the first frame.
  EXPECT_EQ(back->GetTransform()->GetSiblingIndex(), 2);
  Host.Step();
  EXPECT_EQ(back->GetTransform()->GetSiblingIndex(), 0);
}

TEST_F(UiEffectsTest, TheSmallScreens) {
  StartNewGame();
  Manager->OpenStartView();
  // The start button has to do three things together: set the playing stage, show the main view
  // and hide its own screen.
  Press(Manager->StartView()->m_View->StartGameBtn);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_TRUE(Main()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Manager->StartView()->m_View->GetGameObject()->ActiveSelf());

  Manager->OpenSetUpView();
  Host.Step();
  // The saved text is compared as well as the money, since a reset could reach the save while the
  // model still shows the old amount.
  const std::string before = SavedWithMarker();
  const int money = Model->Money;
  Press(Manager->SetUpView()->m_View->ResetGameBtn);
  EXPECT_FALSE(Manager->SetUpView()->m_View->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Model->Money, money) << "the reset button only closes the screen";
  EXPECT_EQ(Saved(), before);
}

TEST_F(UiEffectsTest, TheAchievementTitleFollowsTheLanguageEvenWhileHidden) {
  StartNewGame();
  // The screen is looked up in the canvas and never opened, so the titles have to change without
  // it being shown.
  Transform* screen = Manager->UICanvas->GetTransform()->Find("AchievView/Screen");
  ASSERT_NE(screen, nullptr);
  Transform* titles = screen->Find("BG/TitleList");
  // Reads one flag per title in child order, so a comparison also fails if two titles show at once
  // or none does.
  auto shown = [&] {
    std::vector<bool> s;
    for (Transform* t : titles->Children()) s.push_back(t->GetGameObject()->ActiveSelf());
    return s;
  };
  const std::vector<bool> asBuilt = shown();
  struct Case {
    int language;
    std::vector<bool> titles;
  };
  // Languages 1, 3 and 4 show the first, third and fourth title. 0 and 5 show the third, as 3
  // does.
  for (const Case& c : std::vector<Case>{{3, {false, false, true, false}},
                                         {0, {false, false, true, false}},
                                         {5, {false, false, true, false}},
                                         {1, {true, false, false, false}},
                                         {4, {false, false, false, true}}}) {
    Manager->ChangeLanguage(c.language);
    EXPECT_EQ(shown(), c.titles) << "language " << c.language;
  }
  // The state taken before the first change shows the first title, so the switch to the third
  // under language 3 was a real change.
  EXPECT_EQ(asBuilt, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace gametest
