/*
 * Builds the hidden lucky-wheel card and hands its moving and pressable parts to a `DrawTip`. The
 * builder lays everything out from the card's centre, back to front: glow, wheel, hub, pointer,
 * spin buttons, box bar. `Prize` hangs one slot per sector on the wheel picture itself, so turning
 * that one rectangle carries the prizes along, while the hub and the pointer belong to the card
 * and stay still. Sector angles here have to agree with the picture drawn by `PopupArt::Wheel` and
 * with `WheelPrize`.
 */
#include "content/Popups/DrawPopup.h"

#include <cmath>
#include <string>

#include "content/Art/PopupArt.h"
#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/EquipIcon.h"
#include "game/Manager/TipManager/Tip/WheelPrize.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kCardSize{980, 1380};
constexpr float kWheelSize = 720;
constexpr float kWheelY = 150;
// Where the prize pictures sit on the wheel, from its centre.
constexpr float kPrizeRadius = 236;

// The prize of sector `sector` on the wheel, upright when the sector is under the pointer.
void Prize(Transform* wheel, int sector) {
  // Sector 0 sits at the top and the others follow clockwise, 45 degrees apart. Sine gives x and
  // cosine gives y, so sector 2, at 90 degrees, lands at (236, 0), on the right.
  const float clockwise = 45.0f * static_cast<float>(sector);
  const float a = clockwise * Mathf::Deg2Rad;
  GameObject* slot = UiKit::Element(("Prize" + std::to_string(sector)).c_str(), wheel,
                                    {.AnchoredPosition = {std::sin(a) * kPrizeRadius, std::cos(a) * kPrizeRadius},
                                     .SizeDelta = {120, 150}});
  // Turned so that its top faces the rim, as it does under the pointer.
  slot->GetTransform()->SetLocalEulerAngles({0, 0, -clockwise});
  // Icon and number are placed in the slot's own turned frame, so the number stays on the hub side
  // of the icon in every sector.
  Transform* s = slot->GetTransform();
  const game::WheelPrize prize = game::WheelPrize::OfSector(sector);
  if (prize.IsGold()) {
    UiKit::Picture("Icon", s, {.AnchoredPosition = {0, 18}, .SizeDelta = {92, 92}}, Color::White(), SpriteArt::Coin())
        ->RaycastTarget = false;
    UiKit::Label("Num", s, {.AnchoredPosition = {0, -52}, .SizeDelta = {140, 44}},
                 std::to_string(prize.Gold).c_str(), 36, Color::White());
    return;
  }
  // The dark outline and the empty level text are what shows until the equip component fills them
  // in. Gold sectors have returned before this point and get no such component.
  Image* icon = UiKit::Picture("Icon", s, {.AnchoredPosition = {0, 18}, .SizeDelta = {96, 96}},
                               Color::Rgb255(40, 40, 60), PopupArt::WeaponGlyph());
  icon->RaycastTarget = false;
  Text* level = UiKit::Label("Num", s, {.AnchoredPosition = {0, -52}, .SizeDelta = {140, 44}}, "", 34, Color::White());
  auto* equip = slot->AddComponent<game::EquipIcon>();
  equip->EquipID = prize.EquipID;
  equip->Target = icon;
  equip->LevelText = level;
}

}  // namespace

game::DrawTip* BuildDrawTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::DrawTip>("DrawTip", tips, kCardSize);
  Transform* card = PopupKit::Card(tip->GetTransform(), kCardSize, "LUCKY WHEEL");
  tip->ReturnBtn = PopupKit::CloseCross("ReturnBtn", card, kCardSize);

  // A glow ring behind the wheel, then the wheel that turns with its prizes.
  UiKit::Picture("WheelGlow", card, {.AnchoredPosition = {0, kWheelY}, .SizeDelta = {kWheelSize + 140, kWheelSize + 140}},
                 Color::Rgb255(255, 220, 120, 120), PopupArt::Glow())
      ->RaycastTarget = false;
  Image* wheel = UiKit::Picture("Wheel", card, {.AnchoredPosition = {0, kWheelY}, .SizeDelta = {kWheelSize, kWheelSize}},
                                Color::White(), PopupArt::Wheel());
  wheel->RaycastTarget = false;
  for (int sector = 0; sector < game::WheelPrize::kSectors; ++sector) Prize(wheel->GetTransform(), sector);
  // Despite its name, `Pointer` receives the wheel, the part that turns. The fixed marker is the
  // `PointerMark` picture below, which the tip is not given.
  tip->Pointer = wheel->GetRectTransform();
  UiKit::Picture("Hub", card, {.AnchoredPosition = {0, kWheelY}, .SizeDelta = {90, 90}}, Color::Rgb255(255, 214, 64),
                 SpriteArt::Disc())
      ->RaycastTarget = false;
  // The wheel's top edge is at 150 + 360 = 510. The marker's centre is at 520 and its height is
  // 110, so it reaches down to 465 and overlaps the rim.
  UiKit::Picture("PointerMark", card,
                 {.AnchoredPosition = {0, kWheelY + kWheelSize / 2 + 10}, .SizeDelta = {110, 110}}, Color::White(),
                 PopupArt::Pointer())
      ->RaycastTarget = false;

  // Spin buttons share one place: the free one first, the ad one once it is used.
  const Vector2 spinAt{0, -330};
  tip->SpinBtn = PopupKit::Wide("SpinBtn", card, spinAt, {460, 140}, PopupKit::kClaimColor, "FREE SPIN", false);
  tip->AdSpinBtn = PopupKit::Wide("AdSpinBtn", card, spinAt, {460, 140}, PopupKit::kAdColor, "SPIN", true);
  // Both buttons cover the same rectangle, so only one of them may be active at a time.
  tip->AdSpinBtn->GetGameObject()->SetActive(false);

  // The box bar: two spins fill it, then the gift box pays.
  const float barY = -520;
  UiKit::Label("BoxTitle", card, {.AnchoredPosition = {-90, barY + 62}, .SizeDelta = {620, 50}}, "SPIN TWICE FOR A BOX",
               34, Color::Rgb255(200, 210, 240));
  Image* frame = UiKit::Panel("BoxBar", card, {.AnchoredPosition = {-90, barY}, .SizeDelta = {600, 56}},
                              Color::Rgb255(30, 34, 52), 28);
  frame->RaycastTarget = false;
  // The fill is 16 units smaller than its frame each way, which leaves an even border of 8 around
  // it.
  Image* fill = UiKit::Panel("ProggressBar", frame->GetTransform(), {.SizeDelta = {584, 40}},
                             Color::Rgb255(255, 190, 60), 20);
  fill->RaycastTarget = false;
  // A filled image is cut off according to its fill amount instead of being resized, so the bar
  // keeps its rounded left end. It starts at 0, which shows an empty bar.
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  fill->SetFillAmount(0);
  tip->ProggressBar = fill;
  Image* box = UiKit::Picture("BoxBtn", card, {.AnchoredPosition = {300, barY + 10}, .SizeDelta = {150, 150}},
                              Color::White(), PopupArt::GiftBox());
  // The picture itself is the press area, so its `RaycastTarget` is not switched off as it is for
  // the decorations.
  tip->BoxBtn = box->GetGameObject()->AddComponent<Button>();
  UiKit::Label("BoxNum", box->GetTransform(), {.AnchoredPosition = {0, -80}, .SizeDelta = {160, 44}}, "1000", 34,
               PopupKit::kGold);
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
