/*
 * Builds the bag window's object tree under the main view: a dark back panel, sixteen item holes,
 * two wide and two round buttons and three guide layers. Holes 1 to 10 are storage and 11 to 16
 * are mounts, a split that both the placement and the colouring rely on. Every hole is wired to
 * its BagItem as it is built, by storing its child objects in the component's fields. Markers and
 * guides start inactive, and no click handlers are attached here.
 */
#include "content/BagWindow.h"

#include <string>

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipItem.h"

namespace content {

using namespace engine;

namespace {

// Storage holes are 160 apart, which leaves gaps of 24; mounts are 170 apart vertically, which
// leaves 34.
constexpr float kHoleSize = 136;
constexpr Color kStorageColor{0.12f, 0.15f, 0.22f, 0.88f};
constexpr Color kMountColor{0.1f, 0.24f, 0.3f, 0.9f};

// Where hole `hole` (1 to 16) stands: storage in two rows of five under the robot, the
// mounts in two columns of three on either side of it.
Vector2 HolePosition(int hole) {
  if (hole <= 10) {
    // Holes fill row by row from the left. Hole 1 stands at (-320, -190); hole 10 has index 9,
    // column 4 of row 1, and stands at (320, -350).
    const int index = hole - 1;
    return {-320.0f + 160.0f * static_cast<float>(index % 5), -190.0f - 160.0f * static_cast<float>(index / 5)};
  }
  const int index = hole - 11;
  // Mounts alternate between left and right going down: 11 at (-400, 560), 12 at (400, 560), and
  // so on to 16 at (400, 220).
  const float side = index % 2 == 0 ? -1.0f : 1.0f;
  return {400.0f * side, 560.0f - 170.0f * static_cast<float>(index / 2)};
}

void BuildHole(Transform* bag, int hole) {
  // Must agree with the limit of 10 in HolePosition, or a hole would have the colour of one group
  // and the place of the other.
  const bool mount = hole > 10;
  const Vector2 at = HolePosition(hole);
  Image* frame = UiKit::Panel(("BagItem" + std::to_string(hole)).c_str(), bag,
                              {.AnchoredPosition = at, .SizeDelta = {kHoleSize, kHoleSize}},
                              mount ? kMountColor : kStorageColor, 28);
  GameObject* holeObject = frame->GetGameObject();
  auto* item = holeObject->AddComponent<game::BagItem>();
  // The same number, counted from 1, that ends the object's name.
  item->HoleID = hole;
  Transform* h = holeObject->GetTransform();
  // A green rim while the mount holds an item.
  Image* worn =
      UiKit::Panel("BagBG2", h, {.SizeDelta = {kHoleSize + 12, kHoleSize + 12}}, Color::Rgb255(84, 214, 92, 110), 32);
  // The rim is 6 larger than the hole on each side and covers it, so it must let pointers through
  // to what lies under it.
  worn->RaycastTarget = false;
  worn->GetGameObject()->SetActive(false);
  item->BagBG2 = worn->GetGameObject();
  // As large as the hole, with the same corner radius, so the shade covers it exactly; the padlock
  // is its child and shows and hides with it.
  Image* lockShade = UiKit::Panel("EquipLock", h, {.SizeDelta = {kHoleSize, kHoleSize}}, Color(0, 0, 0, 0.55f), 28);
  UiKit::Picture("Padlock", lockShade->GetTransform(), {.SizeDelta = {72, 72}}, Color::Rgb255(240, 220, 160),
                 SpriteArt::Padlock())
      ->RaycastTarget = false;
  lockShade->GetGameObject()->SetActive(false);
  item->EquipLock = lockShade->GetGameObject();
  // The item's area is 120 wide, which leaves 8 of the hole's frame visible on each side.
  GameObject* equip = UiKit::Element("Equip", h, {.SizeDelta = {kHoleSize - 16, kHoleSize - 16}});
  equip->Tag = "Equip";
  item->Equip = equip->AddComponent<game::EquipItem>();
}

// The position counts from the middle of the window's bottom edge, so the button keeps its
// distance from that edge at any window height. The button is returned so that the caller can add
// to its face.
Button* WideButton(const char* name, Transform* win, Vector2 at, Color face, const char* textName, const char* text) {
  Image* image = UiKit::Panel(
      name, win, {.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 0}, .AnchoredPosition = at, .SizeDelta = {420, 160}},
      face, 56);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  // The label stretches over the whole face; presses still reach the button because UiKit::Label
  // turns off its raycast target.
  UiKit::Label(textName, image->GetTransform(), UiKit::kStretch, text, 76, Color::White());
  return button;
}

// A round button with its caption below and a red dot on its shoulder.
void RoundButton(const char* name, Transform* win, Vector2 at, Color face, const char* caption) {
  // No anchors are given here, so the layout's defaults decide what the position is measured from,
  // unlike in WideButton.
  Image* image = UiKit::Picture(name, win, {.AnchoredPosition = at, .SizeDelta = {150, 150}}, face, SpriteArt::Disc());
  image->GetGameObject()->AddComponent<Button>();
  Transform* b = image->GetTransform();
  // The disc's radius is 75 and the caption is 60 high, so a centre 105 down puts its top edge
  // right at the bottom of the disc.
  UiKit::Label("Caption", b, {.AnchoredPosition = {0, -105}, .SizeDelta = {180, 60}}, caption, 38, Color::White());
  // (56, 56) is about 79 from the centre, just outside the rim, so the dot of radius 22 straddles
  // the edge.
  Image* dot = UiKit::Picture("RedPoint", b, {.AnchoredPosition = {56, 56}, .SizeDelta = {44, 44}},
                              Color::Rgb255(236, 48, 40), SpriteArt::Disc());
  dot->RaycastTarget = false;
  dot->GetGameObject()->SetActive(false);
}

}  // namespace

void BuildBagWindow(Transform* mainView) {
  GameObject* bagWin = UiKit::Element("BagWin", mainView, UiKit::kStretch);
  // The back panel that follows hangs from the bottom edge: a width delta of -40 leaves 20 free on
  // each side, and the shift of -40 pushes its foot below the window, so 960 of its 1000 height
  // shows.
  Transform* win = bagWin->GetTransform();
  // The lower half darkens behind the storage holes and the buttons; the robot stays in view above.
  UiKit::Panel("BagBack", win,
               {.AnchorMin = {0, 0},
                .AnchorMax = {1, 0},
                .Pivot = {0.5f, 0},
                .AnchoredPosition = {0, -40},
                .SizeDelta = {-40, 1000}},
               Color(0.05f, 0.07f, 0.12f, 0.78f), 70);
  GameObject* bag = UiKit::Element("Bag", win, UiKit::kStretch);
  for (int hole = 1; hole <= 16; ++hole) BuildHole(bag->GetTransform(), hole);

  Button* buy = WideButton("BuyEquipBtn", win, {-240, 200}, Color::Rgb255(64, 170, 84), "BuyEquipBtnText", "100");
  // Anchored to the middle of the button's left edge, the coin covers 38 to 122 of the 420 width,
  // left of the centred price.
  UiKit::Picture("Coin", buy->GetTransform(),
                 {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {80, 0}, .SizeDelta = {84, 84}},
                 Color::White(), SpriteArt::Coin())
      ->RaycastTarget = false;
  // The wide buttons' centres are 480 apart and each is 420 wide, so 60 stays free between them.
  WideButton("GoBtn", win, {240, 200}, Color::Rgb255(240, 160, 40), "GoText", "GO");
  RoundButton("ClockInBtn", win, {-445, 40}, Color::Rgb255(90, 140, 230), "7 DAYS");
  RoundButton("DrawBtn", win, {445, 40}, Color::Rgb255(200, 90, 200), "WHEEL");

  // The guides are empty rectangles the size of the window, switched off as soon as they are made.
  for (const char* guide : {"BagGuide1", "BagGuide2", "BagGuide3"})
    UiKit::Element(guide, win, UiKit::kStretch)->SetActive(false);
}

}  // namespace content
