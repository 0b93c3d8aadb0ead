/*
 * Builds five simple screens from two local helpers, Card for the dimmed background with its
 * titled panel and CardButton for the buttons. Start paints a full background in place of a card.
 * Start and settings store their buttons in the fields of the view component, which must already
 * be on the object. The other three only create a "ReturnBtn" and connect nothing to it.
 */
#include "content/Screens/SmallScreens.h"

#include <array>

#include "content/Art/UiKit.h"
#include "content/Screens/ScreenParts.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/View/UIView/SetUpView.h"
#include "game/View/UIView/StartView.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kBack = Color::Rgb255(18, 22, 34);
constexpr Color kCard = Color::Rgb255(28, 34, 54, 245);

// A centred card over a dimmed screen with a title; returns the card.
Transform* Card(Transform* view, const char* title, float height) {
  // Created before the card, so the card is drawn over it.
  UiKit::Picture("Dim", view, UiKit::kStretch, Color(0.02f, 0.03f, 0.07f, 0.8f));
  Image* card = UiKit::Panel("BG", view, {.SizeDelta = {900, height}}, kCard, 60);
  // Touches on the card's empty areas fall through to the dim cover instead of stopping at the
  // card.
  card->RaycastTarget = false;
  // Hangs from the card's top edge, so it keeps its distance of 100 whatever the height: on a 700
  // high card it is centred 250 above the middle, on a 1000 high one 400.
  UiKit::Label("Title", card->GetTransform(), {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {0, -100}, .SizeDelta = {840, 110}},
               title, 80, Color::White());
  return card->GetTransform();
}

// A button centred at `at` in its parent's middle.
Button* CardButton(const char* name, Transform* parent, Vector2 at, Color face, const char* text) {
  // `at` counts from the parent's middle, unlike WideButton, which counts from the bottom edge.
  Image* image = UiKit::Panel(name, parent, {.AnchoredPosition = at, .SizeDelta = {560, 150}}, face, 60);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  AddPressEffect(button);
  UiKit::Label("Text", image->GetTransform(), UiKit::kStretch, text, 70, Color::White());
  return button;
}

}  // namespace

void BuildStartScreen(Transform* view) {
  // Opaque, so nothing behind the start screen shows through.
  UiKit::Picture("Back", view, UiKit::kStretch, kBack);
  UiKit::Label("Title", view, {.AnchoredPosition = {0, 300}, .SizeDelta = {1040, 200}}, "ROBOT ARENA", 116,
               Color::Rgb255(255, 214, 64));
  // Needs the StartView on the view's object, since the field is written without a check.
  view->GetGameObject()->GetComponent<game::StartView>()->StartGameBtn =
      CardButton("StartGameBtn", view, {0, -300}, Color::Rgb255(64, 170, 84), "START");
}

void BuildSetUpScreen(Transform* view) {
  Transform* card = Card(view, "SETTINGS", 700);
  auto* screen = view->GetGameObject()->GetComponent<game::SetUpView>();
  // This button only closes the screen, so it says so.
  screen->ResetGameBtn = CardButton("ResetGameBtn", card, {0, 40}, Color::Rgb255(90, 140, 230), "RESUME");
  // Both buttons are 150 high, so centres 210 apart leave a gap of 60, and the lower one ends at
  // -245, inside the card's edge at -350.
  screen->ExitGameBtn = CardButton("ExitGameBtn", card, {0, -170}, Color::Rgb255(200, 70, 60), "QUIT");
}

void BuildAchievScreen(Transform* view) {
  Transform* card = Card(view, "", 1000);
  // One title per language; the screen shows the one of the language in force.
  GameObject* titles = UiKit::Element("TitleList", card, {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {0, -100}, .SizeDelta = {840, 110}});
  // Each text is also the name of its object, so a change of wording changes the name a lookup
  // would need.
  const std::array<const char*, 4> names = {"ACHIEVEMENTS", "ERFOLGE", "SUCCES", "LOGROS"};
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject* title = UiKit::Label(names[i], titles->GetTransform(), UiKit::kStretch, names[i], 80, Color::White())->GetGameObject();
    // Only the first title starts visible. All four lie on the same spot, so showing one means
    // hiding the others.
    title->SetActive(i == 0);
  }
  UiKit::Label("Empty", card, {.SizeDelta = {800, 200}}, "NONE YET", 60, Color::Rgb255(170, 178, 200));
  // The button belongs to the view, not the card, and sits below it: the card ends at -500 and the
  // button's top is at -545. A taller card needs a lower button.
  CardButton("ReturnBtn", view, {0, -620}, Color::Rgb255(90, 110, 160), "BACK");
}

void BuildRuleScreen(Transform* view) {
  Transform* card = Card(view, "HOW TO PLAY", 1100);
  const std::array<const char*, 4> lines = {"DRAG TO STEER THE ROBOT", "WEAPONS AIM AND FIRE BY THEMSELVES",
                                            "COLLECT GOLD, BUY WEAPONS", "MERGE TWO ALIKE FOR A STRONGER ONE"};
  // The rows are 130 apart, at 220, 90, -40 and -170, which leaves 30 between text areas of 100. A
  // fifth would be at -300, still on the card, which reaches down to -550.
  for (size_t i = 0; i < lines.size(); ++i)
    UiKit::Label("Line", card, {.AnchoredPosition = {0, 220 - 130.0f * static_cast<float>(i)}, .SizeDelta = {860, 100}},
                 lines[i], 44, Color::Rgb255(220, 226, 240));
  CardButton("ReturnBtn", view, {0, -680}, Color::Rgb255(90, 110, 160), "BACK");
}

void BuildSecondGameScreen(Transform* view) {
  // The card ends at -350 and the button starts at -405, the same gap of 55 as on the rules
  // screen.
  Card(view, "MORE GAMES", 700);
  CardButton("ReturnBtn", view, {0, -480}, Color::Rgb255(90, 110, 160), "BACK");
}

}  // namespace content
