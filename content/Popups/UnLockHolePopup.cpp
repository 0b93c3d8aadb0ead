/*
 * Assembles the unlock offer as one tree, tip root then card then contents, and hands the tip its
 * two buttons through ReturnBtn and RewardADBtn; no click handling is attached here.
 */
#include "content/Popups/UnLockHolePopup.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/PopupArt.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"

namespace content {

using namespace engine;

namespace {
// Shared by the root, the card and the close cross, so resizing here keeps the three in step.
constexpr Vector2 kCardSize{860, 900};
}

game::UnLockHoleTip* BuildUnLockHoleTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::UnLockHoleTip>("UnLockHoleTip", tips, kCardSize);
  Transform* card = PopupKit::Card(tip->GetTransform(), kCardSize, "NEW SLOT");
  tip->ReturnBtn = PopupKit::CloseCross("ReturnBtn", card, kCardSize);
  // Made before the slot and the label, so it draws behind both: its lower edge, 120 - 230 = -110,
  // runs under the label's top at -85.
  UiKit::Picture("Glow", card, {.AnchoredPosition = {0, 120}, .SizeDelta = {460, 460}}, Color::Rgb255(140, 200, 255, 150),
                 PopupArt::Glow())
      ->RaycastTarget = false;
  Image* slot = UiKit::Panel("Slot", card, {.AnchoredPosition = {0, 120}, .SizeDelta = {240, 240}},
                             Color::Rgb255(30, 38, 56), 40);
  slot->RaycastTarget = false;
  // Hangs under the slot, so it needs no offset of its own and moves with it.
  UiKit::Picture("Padlock", slot->GetTransform(), {.SizeDelta = {150, 150}}, Color::Rgb255(240, 220, 160),
                 SpriteArt::Padlock())
      ->RaycastTarget = false;
  UiKit::Label("Line", card, {.AnchoredPosition = {0, -120}, .SizeDelta = {780, 70}}, "Watch an ad to unlock a slot!",
               42, Color::White());
  tip->RewardADBtn =
      PopupKit::Wide("RewardADBtn", card, {0, -300}, {520, 150}, PopupKit::kAdColor, "UNLOCK", true);
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
