/*
 * Builds the stage-choosing screen under a given view and stores the parts that change later in
 * that view's LevelChooseView. Both stage cards stand on the same spot with one of them active,
 * and each carries its own lock as a child. Nothing here reads the player's progress: the texts,
 * the visible card and the locks are only given their starting state.
 */
#include "content/Screens/LevelChooser.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/ScreenArt.h"
#include "content/Screens/ScreenParts.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/View/UIView/LevelChooseView.h"

namespace content {

using namespace engine;

namespace {

// Shared by both cards and, through its y, by the arrows, so moving the cards keeps the arrows
// level with them.
constexpr Vector2 kCardAt{0, 120};
constexpr Vector2 kCardSize{760, 820};

// Title and locks hang under the returned object, so switching it on or off takes the whole card
// with it.
GameObject* StageCard(const char* name, Transform* view, const std::shared_ptr<Sprite>& picture, const char* title,
                      Color titleColor) {
  Image* card = UiKit::Picture(name, view, {.AnchoredPosition = kCardAt, .SizeDelta = kCardSize}, Color::White(), picture);
  card->RaycastTarget = false;
  Image* band = UiKit::Panel("TitleBand", card->GetTransform(),
                             {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {0, -90}, .SizeDelta = {420, 120}},
                             Color(0.05f, 0.07f, 0.12f, 0.75f), 60);
  band->RaycastTarget = false;
  UiKit::Label("Title", band->GetTransform(), UiKit::kStretch, title, 80, titleColor);
  return card->GetGameObject();
}

Button* ArrowButton(const char* name, Transform* view, float x, bool left) {
  // The face keeps its raycast setting while the arrow picture gives its own up, so a press on the
  // arrow lands on the button.
  Image* face = UiKit::Panel(name, view, {.AnchoredPosition = {x, kCardAt.y}, .SizeDelta = {120, 220}},
                             Color(0.05f, 0.07f, 0.12f, 0.8f), 40);
  auto* button = face->GetGameObject()->AddComponent<Button>();
  AddPressEffect(button);
  Image* arrow = UiKit::Picture("Arrow", face->GetTransform(), {.SizeDelta = {84, 84}}, Color::White(), ScreenArt::Arrow());
  arrow->RaycastTarget = false;
  // One picture serves both directions: it points right as drawn, and half a turn makes it point
  // left.
  if (left) arrow->GetTransform()->SetLocalEulerAngles({0, 0, 180});
  return button;
}

}  // namespace

void BuildLevelChooser(Transform* view) {
  // The view must already carry its LevelChooseView, since the parts are stored through this
  // pointer as they are built.
  auto* chooser = view->GetGameObject()->GetComponent<game::LevelChooseView>();
  // A full screen of its own: nothing of the run behind shows through.
  UiKit::Picture("Dim", view, UiKit::kStretch, Color::Rgb255(12, 16, 30));
  UiKit::Label("Title", view, {.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .AnchoredPosition = {0, -130}, .SizeDelta = {900, 120}},
               "CHOOSE STAGE", 90, Color::White());

  // The run gold at the top right, where the counters stand on the main screen.
  Image* goldPanel = UiKit::Panel("Gold", view,
                                  {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .Pivot = {1, 1}, .AnchoredPosition = {-40, -225},
                                   .SizeDelta = {300, 110}},
                                  Color(0.06f, 0.08f, 0.14f, 0.8f), 55);
  goldPanel->RaycastTarget = false;
  UiKit::Picture("Coin", goldPanel->GetTransform(), {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {56, 0}, .SizeDelta = {84, 84}},
                 Color::White(), SpriteArt::Coin())
      ->RaycastTarget = false;
  // The box is 300 - 120 = 180 wide and shifted 36 right, so it ends 24 short of the panel's edge.
  // Right alignment makes a longer number grow towards the coin.
  chooser->GoldText = UiKit::Label("GoldText", goldPanel->GetTransform(),
                                   {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {36, 0}, .SizeDelta = {-120, 0}}, "0",
                                   66, Color::Rgb255(255, 214, 64), TextAnchor::MiddleRight);

  chooser->Scenes1 = StageCard("Scenes1", view, ScreenArt::DayCard(), "DAY", Color::Rgb255(255, 226, 110));
  chooser->Scenes2 = StageCard("Scenes2", view, ScreenArt::NightCard(), "NIGHT", Color::Rgb255(160, 190, 255));
  // The cards overlap completely, so only one may be active at a time; the day card is the one
  // shown first.
  chooser->Scenes2->SetActive(false);
  // No screen operation shows the day lock; it stays hidden.
  Image* lock1 = UiKit::Picture("Lock1", chooser->Scenes1->GetTransform(), {.SizeDelta = {200, 200}}, Color::White(), SpriteArt::Padlock());
  lock1->RaycastTarget = false;
  lock1->GetGameObject()->SetActive(false);
  chooser->Lock1 = lock1->GetGameObject();
  // The night lock covers the night card until a run reaches the day stage's last level.
  Image* lock2 = UiKit::Panel("Lock2", chooser->Scenes2->GetTransform(), {.AnchoredPosition = {0, -60}, .SizeDelta = {700, 420}},
                              Color(0, 0, 0, 0.6f), 50);
  lock2->RaycastTarget = false;
  UiKit::Picture("Padlock", lock2->GetTransform(), {.AnchoredPosition = {0, 60}, .SizeDelta = {200, 200}},
                 Color::Rgb255(240, 220, 160), SpriteArt::Padlock())
      ->RaycastTarget = false;
  UiKit::Label("LockText", lock2->GetTransform(), {.AnchoredPosition = {0, -120}, .SizeDelta = {680, 80}},
               "FINISH THE DAY STAGE", 48, Color::White());
  // Left active, unlike the day lock, but it stays out of sight while its parent card is inactive.
  // It reaches 150 above the card's centre and the title band starts at 260, so the stage's name
  // stays readable.
  chooser->Lock2 = lock2->GetGameObject();

  // The card reaches 380 to either side and an arrow's inner edge is at 470 - 60 = 410, which
  // leaves a gap of 30.
  chooser->LeftBtn = ArrowButton("LeftBtn", view, -470, true);
  chooser->RightBtn = ArrowButton("RightBtn", view, 470, false);

  // Progress in the shown stage: the best level reached of its levels.
  UiKit::Label("BestCaption", view, {.AnchoredPosition = {0, -365}, .SizeDelta = {700, 70}}, "BEST LEVEL", 48,
               Color::Rgb255(180, 190, 215));
  Image* frame = UiKit::Panel("ProgressFrame", view, {.AnchoredPosition = {0, -455}, .SizeDelta = {760, 90}},
                              Color::Rgb255(50, 56, 74), 45);
  frame->RaycastTarget = false;
  Image* fill = UiKit::Panel("ScenesProgressImage", frame->GetTransform(), {.SizeDelta = {730, 62}},
                             Color::Rgb255(84, 214, 92), 31);
  fill->RaycastTarget = false;
  // The fill method takes effect only with the Filled type, which shows part of the picture
  // instead of resizing it, so the bar keeps its 15 margin at the sides.
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  chooser->ScenesProgressImage = fill;
  chooser->ScenesProgressText =
      UiKit::Label("ScenesProgressText", frame->GetTransform(), UiKit::kStretch, "0/10", 60, Color::White());

  chooser->PlayBtn = WideButton("PlayBtn", view, {110, 240}, Color::Rgb255(64, 170, 84), "PlayText", "PLAY");
  // The two buttons measure height differently: PLAY from the bottom edge, this one from the
  // middle. On a screen 1920 high, 240 - 960 = -720, so they stand level.
  chooser->SkinBtn = RoundButton("SkinBtn", view, {-400, -720}, Color::Rgb255(90, 110, 160), "BAG");
}

}  // namespace content
