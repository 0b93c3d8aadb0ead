#include "content/Screens/Hud.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Screens/ScreenParts.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "game/View/UIView/MainGameView.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kPanelColor{0.06f, 0.08f, 0.14f, 0.72f};
constexpr Color kGold = Color::Rgb255(255, 214, 64);
constexpr Vector2 kCounterSize{360, 124};
// Top corners, clear of a phone's status bar.
constexpr float kTopMargin = -70;
constexpr float kSideMargin = 40;

// A gold counter panel at the top right: a coin and the number. The run-gold and the
// banked-gold counters share the spot, one shown in a run and the other in the bag, so
// collected gold always flies to the same corner.
void GoldCounter(Transform* view, const char* panelName, const char* textName, bool shown) {
  Image* panel = UiKit::Panel(panelName, view,
                              {.AnchorMin = {1, 1},
                               .AnchorMax = {1, 1},
                               .Pivot = {1, 1},
                               .AnchoredPosition = {-kSideMargin, kTopMargin},
                               .SizeDelta = kCounterSize},
                              kPanelColor, 60);
  panel->RaycastTarget = false;
  Transform* p = panel->GetTransform();
  UiKit::Picture("Coin", p,
                 {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {62, 0}, .SizeDelta = {96, 96}},
                 Color::White(), SpriteArt::Coin())
      ->RaycastTarget = false;
  UiKit::Label(textName, p,
               {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {40, 0}, .SizeDelta = {-150, 0}}, "0", 76,
               kGold, TextAnchor::MiddleRight);
  panel->GetGameObject()->SetActive(shown);
}

void LevelCounter(Transform* view) {
  Image* panel = UiKit::Panel("Level", view,
                              {.AnchorMin = {0, 1},
                               .AnchorMax = {0, 1},
                               .Pivot = {0, 1},
                               .AnchoredPosition = {kSideMargin, kTopMargin},
                               .SizeDelta = {280, 124}},
                              kPanelColor, 60);
  panel->RaycastTarget = false;
  UiKit::Label("LevelText", panel->GetTransform(), UiKit::kStretch, "lv.1", 76, Color::White());
}

void MoveStick(Transform* view) {
  // The touch area is larger than the ring, so a thumb that lands a little off still takes it.
  Image* area = UiKit::Picture("MoveJoystick", view,
                               {.AnchorMin = {0, 0},
                                .AnchorMax = {0, 0},
                                .Pivot = {0, 0},
                                .AnchoredPosition = {20, 110},
                                .SizeDelta = {520, 520}},
                               Color::Clear());
  Image* ring = UiKit::Picture("JoystickRing", area->GetTransform(), {.SizeDelta = {380, 380}}, Color(1, 1, 1, 0.6f),
                               SpriteArt::Ring());
  ring->RaycastTarget = false;
  Image* knob = UiKit::Picture("JoystickKnob", ring->GetTransform(), {.SizeDelta = {170, 170}}, Color(1, 1, 1, 0.92f),
                               SpriteArt::Disc());
  knob->RaycastTarget = false;
  UiKit::Picture("KnobCore", knob->GetTransform(), {.SizeDelta = {96, 96}}, Color::Rgb255(240, 150, 44, 235),
                 SpriteArt::Disc())
      ->RaycastTarget = false;
  auto* stick = area->GetGameObject()->AddComponent<Joystick>();
  stick->Mode = JoystickMode::Fixed;
  stick->Background = ring->GetRectTransform();
  stick->Handle = knob->GetRectTransform();

  // The first-run hint beside the stick, level with its centre: the robot stands a little
  // below the middle of the screen, well above it, and the stick's ring is to its left. The
  // main screen shows it while the move tutorial is due.
  GameObject* guide = UiKit::Element("MoveGuide1", area->GetTransform(),
                                     {.AnchorMin = {1, 0.5f},
                                      .AnchorMax = {1, 0.5f},
                                      .Pivot = {0, 0.5f},
                                      .AnchoredPosition = {-50, 0},
                                      .SizeDelta = {540, 110}});
  UiKit::Panel("HintBack", guide->GetTransform(), UiKit::kStretch, kPanelColor, 50)->RaycastTarget = false;
  UiKit::Label("HintText", guide->GetTransform(), UiKit::kStretch, "DRAG TO MOVE", 52, Color::White());
  guide->SetActive(false);
}

}  // namespace

void BuildBattleHud(Transform* mainView) {
  UiKit::Element("BagPoint1", mainView, {.AnchoredPosition = {0, 300}, .SizeDelta = {0, 0}});
  UiKit::Element("BagPoint2", mainView, {.AnchoredPosition = {0, -300}, .SizeDelta = {0, 0}});
  LevelCounter(mainView);
  GoldCounter(mainView, "NowMoney", "NowMoneyText", true);
  GoldCounter(mainView, "Money", "MoneyText", false);
  MoveStick(mainView);

  // A flash of gold over the counter when collected gold arrives; copies of it are shown.
  Image* glow = UiKit::Picture("AddGoldVFX", mainView,
                               {.AnchorMin = {1, 1},
                                .AnchorMax = {1, 1},
                                .AnchoredPosition = {-kSideMargin - 298, kTopMargin - 62},
                                .SizeDelta = {180, 180}},
                               Color::Rgb255(255, 236, 140, 170), SpriteArt::Disc());
  glow->RaycastTarget = false;
  glow->GetGameObject()->SetActive(false);
  mainView->GetGameObject()->GetComponent<game::MainGameView>()->AddGoldVFXPrefab =
      BurstTemplate("AddGoldVFX", Color::Rgb255(255, 230, 120), 200);
}

}  // namespace content
