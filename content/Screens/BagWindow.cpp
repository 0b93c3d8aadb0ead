#include "content/Screens/BagWindow.h"

#include <string>

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Screens/ScreenParts.h"
#include "content/Art/WeaponArt.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/CircleCollider2D.h"
#include "engine/UI/Image.h"
#include "engine/UI/Rigidbody2D.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/Guide/BagGuide1Item.h"
#include "game/View/Guide/BagGuide2Item.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHoleSize = 150;
constexpr Color kStorageColor{0.12f, 0.15f, 0.22f, 0.9f};
constexpr Color kMountColor{0.08f, 0.26f, 0.32f, 0.92f};
// The hole's area and the dragged item's: a dragged item takes a hole once its centre is
// about half a hole from the hole's centre, and never two neighbours at once.
constexpr float kHoleAreaRadius = 48;
constexpr float kItemAreaRadius = 24;

// Where hole `hole` (1 to 16) stands: storage in two rows of five under the robot, the
// mounts in two columns of three on either side of it.
Vector2 HolePosition(int hole) {
  if (hole <= 10) {
    const int index = hole - 1;
    return {-340.0f + 170.0f * static_cast<float>(index % 5), -170.0f - 175.0f * static_cast<float>(index / 5)};
  }
  const int index = hole - 11;
  const float side = index % 2 == 0 ? -1.0f : 1.0f;
  return {405.0f * side, 600.0f - 185.0f * static_cast<float>(index / 2)};
}

void BuildHole(Transform* bag, int hole) {
  const bool mount = hole > 10;
  const Vector2 at = HolePosition(hole);
  Image* frame = UiKit::Panel(("BagItem" + std::to_string(hole)).c_str(), bag,
                              {.AnchoredPosition = at, .SizeDelta = {kHoleSize, kHoleSize}},
                              mount ? kMountColor : kStorageColor, 30);
  GameObject* holeObject = frame->GetGameObject();
  Transform* h = holeObject->GetTransform();
  auto* area = holeObject->AddComponent<CircleCollider2D>();
  area->Radius = kHoleAreaRadius;
  area->IsTrigger = true;
  auto* item = holeObject->AddComponent<game::BagItem>();
  item->HoleID = hole;
  item->coll = area;
  item->VFX_Buy = BurstTemplate("VFX_Buy", Color::Rgb255(255, 222, 90), 220);
  item->VFX_Fusion = BurstTemplate("VFX_Fusion", Color::Rgb255(236, 140, 255), 300);
  // An inner ring marks a mount: a weapon put here goes onto the robot.
  if (mount)
    UiKit::Picture("MountRing", h, {.SizeDelta = {kHoleSize - 20, kHoleSize - 20}}, Color(0.45f, 0.85f, 0.95f, 0.35f),
                   SpriteArt::Ring())
        ->RaycastTarget = false;
  // A green glow while the mount holds an item.
  Image* worn =
      UiKit::Panel("BagBG2", h, {.SizeDelta = {kHoleSize, kHoleSize}}, Color::Rgb255(84, 214, 92, 120), 30);
  worn->RaycastTarget = false;
  worn->GetGameObject()->SetActive(false);
  item->BagBG2 = worn->GetGameObject();
  Image* equipShade = UiKit::Panel("EquipLock", h, {.SizeDelta = {kHoleSize, kHoleSize}}, Color(0, 0, 0, 0.55f), 30);
  UiKit::Picture("Padlock", equipShade->GetTransform(), {.SizeDelta = {72, 72}}, Color::Rgb255(240, 120, 100),
                 SpriteArt::Padlock())
      ->RaycastTarget = false;
  equipShade->GetGameObject()->SetActive(false);
  item->EquipLock = equipShade->GetGameObject();

  // The item view: the weapon's icon with its level badge; dragged to move it.
  Image* icon = UiKit::Picture("Equip", h, {.SizeDelta = {kHoleSize - 14, kHoleSize - 14}}, Color::White());
  icon->PreserveAspect = true;
  GameObject* equip = icon->GetGameObject();
  equip->Tag = "Equip";
  equip->AddComponent<Rigidbody2D>();
  auto* equipArea = equip->AddComponent<CircleCollider2D>();
  equipArea->Radius = kItemAreaRadius;
  auto* view = equip->AddComponent<game::EquipItem>();
  item->Equip = view;
  Image* badge = UiKit::Picture("LevelImage", equip->GetTransform(),
                                {.AnchorMin = {1, 0}, .AnchorMax = {1, 0}, .AnchoredPosition = {-18, 18}, .SizeDelta = {58, 58}},
                                Color::White());
  badge->RaycastTarget = false;
  view->LevelImage = badge;

  // A locked hole: a dark cover with a padlock; pressing it offers to unlock the hole.
  Image* lockCover = UiKit::Panel("LockBtn", h, {.SizeDelta = {kHoleSize, kHoleSize}}, Color(0.02f, 0.03f, 0.06f, 0.8f), 30);
  item->LockBtn = lockCover->GetGameObject()->AddComponent<Button>();
  UiKit::Picture("Padlock", lockCover->GetTransform(), {.SizeDelta = {80, 80}}, Color::Rgb255(240, 220, 160),
                 SpriteArt::Padlock())
      ->RaycastTarget = false;
  lockCover->GetGameObject()->SetActive(false);
}

// The guides' line: between the lower row of storage holes (its bottom 420 below the
// middle) and the tops of the Buy and Go buttons (680 below), where nothing else stands.
constexpr float kHintLineY = -475;
constexpr float kHintHeight = 90;
constexpr int kHintFontSize = 46;
constexpr float kHandSize = 120;
// The strips of guides 1 and 3, one over each button's half of the line.
constexpr float kHalfStripX = 245, kHalfStripWidth = 470;
// The tops of the Buy and Go buttons: their centres stand 1920 / 2 - 200 below the middle,
// and they are 160 high.
constexpr float kButtonTopY = -760 + 80;
constexpr float kBuyX = -240, kGoX = 240;
// A hand pointing down at a button stops just above it.
constexpr float kHandGap = 6;

// A hint: a label on a dark strip and a pointing hand, drawn over the bag and letting
// every touch through. Nothing the player reads lies under either.
struct HintLook {
  Vector2 StripAt;
  float StripWidth;
  const char* Text;
  // Where the fingertip points.
  Vector2 HandAt;
  // The hand points down onto a button from above it, so it covers none of its words.
  bool PointsDown;
};

GameObject* Hint(const char* name, Transform* win, const HintLook& look, Image** hand) {
  GameObject* guide = UiKit::Element(name, win, UiKit::kStretch);
  Transform* g = guide->GetTransform();
  Image* strip = UiKit::Panel("HintBack", g, {.AnchoredPosition = look.StripAt, .SizeDelta = {look.StripWidth, kHintHeight}},
                              Color(0.05f, 0.07f, 0.12f, 0.85f), 45);
  strip->RaycastTarget = false;
  UiKit::Label("HintText", strip->GetTransform(), UiKit::kStretch, look.Text, kHintFontSize, Color::Rgb255(255, 226, 110));
  // The fingertip is the top of the picture: the pivot, about which the hand also grows.
  *hand = UiKit::Picture("Hand", g, {.Pivot = {0.5f, 1}, .AnchoredPosition = look.HandAt, .SizeDelta = {kHandSize, kHandSize}},
                         Color::White(), WeaponArt::Hand());
  if (look.PointsDown) (*hand)->GetTransform()->SetLocalEulerAngles({0, 0, 180});
  (*hand)->RaycastTarget = false;
  guide->SetActive(false);
  return guide;
}

void BuildGuides(Transform* win) {
  Image* hand = nullptr;
  // Guides 1 and 3 can show together (an item dropped before anything was bought), so each
  // keeps to the half of its button.
  GameObject* guide1 = Hint("BagGuide1", win,
                            {.StripAt = {-kHalfStripX, kHintLineY}, .StripWidth = kHalfStripWidth, .Text = "BUY A WEAPON",
                             .HandAt = {kBuyX, kButtonTopY + kHandGap}, .PointsDown = true},
                            &hand);
  guide1->AddComponent<game::BagGuide1Item>()->Hand = hand->GetGameObject();

  // Guide 2's hand presses the upper part of the bought item and drags it to the first
  // mount, so that, hanging below its fingertip, it stays off the hole below at either end.
  const Vector2 press{0, 30};
  GameObject* guide2 = Hint("BagGuide2", win,
                            {.StripAt = {0, kHintLineY}, .StripWidth = 920, .Text = "DRAG IT ONTO THE ROBOT",
                             .HandAt = HolePosition(1) + press, .PointsDown = false},
                            &hand);
  auto* slide = guide2->AddComponent<game::BagGuide2Item>();
  slide->Hand = hand->GetGameObject();
  slide->point1 =
      UiKit::Element("point1", guide2->GetTransform(), {.AnchoredPosition = HolePosition(1) + press, .SizeDelta = {0, 0}})
          ->GetTransform();
  slide->point2 =
      UiKit::Element("point2", guide2->GetTransform(), {.AnchoredPosition = HolePosition(11) + press, .SizeDelta = {0, 0}})
          ->GetTransform();

  GameObject* guide3 = Hint("BagGuide3", win,
                            {.StripAt = {kHalfStripX, kHintLineY}, .StripWidth = kHalfStripWidth, .Text = "READY? GO!",
                             .HandAt = {kGoX, kButtonTopY + kHandGap}, .PointsDown = true},
                            &hand);
  guide3->AddComponent<game::BagGuide1Item>()->Hand = hand->GetGameObject();
}

}  // namespace

void BuildBagWindow(Transform* mainView) {
  GameObject* bagWin = UiKit::Element("BagWin", mainView, UiKit::kStretch);
  Transform* win = bagWin->GetTransform();
  // The lower half darkens behind the storage holes and the buttons; the robot stays in view above.
  UiKit::Panel("BagBack", win,
               {.AnchorMin = {0, 0},
                .AnchorMax = {1, 0},
                .Pivot = {0.5f, 0},
                .AnchoredPosition = {0, -40},
                .SizeDelta = {-40, 1000}},
               Color(0.05f, 0.07f, 0.12f, 0.8f), 70);
  UiKit::Label("StorageTitle", win, {.AnchoredPosition = {0, -50}, .SizeDelta = {700, 70}}, "STORAGE", 46,
               Color::Rgb255(170, 190, 220));
  GameObject* bag = UiKit::Element("Bag", win, UiKit::kStretch);
  for (int hole = 1; hole <= 16; ++hole) BuildHole(bag->GetTransform(), hole);

  Button* buy = WideButton("BuyEquipBtn", win, {kBuyX, 200}, Color::Rgb255(64, 170, 84), "BuyEquipBtnText", "100");
  Text* price = buy->GetTransform()->Find("BuyEquipBtnText")->GetGameObject()->GetComponent<Text>();
  price->GetRectTransform()->SetLayout({.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {40, -16}, .SizeDelta = {-90, -30}});
  UiKit::Label("BuyCaption", buy->GetTransform(),
               {.AnchorMin = {0, 1}, .AnchorMax = {1, 1}, .Pivot = {0.5f, 1}, .AnchoredPosition = {0, -6}, .SizeDelta = {0, 50}},
               "BUY WEAPON", 38, Color::Rgb255(220, 255, 220));
  UiKit::Picture("Coin", buy->GetTransform(),
                 {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {84, -16}, .SizeDelta = {76, 76}},
                 Color::White(), SpriteArt::Coin())
      ->RaycastTarget = false;
  WideButton("GoBtn", win, {kGoX, 200}, Color::Rgb255(240, 160, 40), "GoText", "GO");
  // Far enough in from the sides that their captions keep clear of the screen's edges.
  RoundButton("ClockInBtn", win, {-425, 40}, Color::Rgb255(90, 140, 230), "7 DAYS");
  RoundButton("DrawBtn", win, {425, 40}, Color::Rgb255(200, 90, 200), "WHEEL");

  BuildGuides(win);
}

}  // namespace content
