/*
 * Builds the hidden merge-bonus card and gives its `FusionRewardTip` the close cross, the ad
 * button and the two pictures that depend on the offer. The weapon picture and the level badge are
 * children of one slot panel, so they move with it, and the glow is added before the slot to lie
 * behind it.
 */
#include "content/Popups/FusionRewardPopup.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/PopupArt.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"

namespace content {

using namespace engine;

namespace {
constexpr Vector2 kCardSize{860, 900};
}

game::FusionRewardTip* BuildFusionRewardTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::FusionRewardTip>("FusionRewardTip", tips, kCardSize);
  Transform* card = PopupKit::Card(tip->GetTransform(), kCardSize, "MERGE BONUS");
  tip->ReturnBtn = PopupKit::CloseCross("ReturnBtn", card, kCardSize);
  UiKit::Picture("Glow", card, {.AnchoredPosition = {0, 120}, .SizeDelta = {460, 460}}, Color::Rgb255(255, 220, 120, 170),
                 PopupArt::Glow())
      ->RaycastTarget = false;
  // The slot shares the glow's centre, and at 260 against 460 it leaves a ring of light 100 units
  // wide on each side.
  Image* slot = UiKit::Panel("Slot", card, {.AnchoredPosition = {0, 120}, .SizeDelta = {260, 260}},
                             Color::Rgb255(40, 60, 96), 40);
  slot->RaycastTarget = false;
  // The weapon's own picture replaces the outline when the offer opens.
  tip->RewardADImage = UiKit::Picture("RewardADImage", slot->GetTransform(), {.SizeDelta = {200, 200}},
                                      Color::White(), PopupArt::WeaponGlyph());
  tip->RewardADImage->RaycastTarget = false;
  // The badge is centred at (96, -96) and is 84 wide, so it reaches 138 while the slot ends at
  // 130: it hangs 8 units over the bottom right corner. It is added after the weapon picture to
  // lie on top of it.
  tip->FusionRewardADLevel = UiKit::Picture("FusionRewardADLevel", slot->GetTransform(),
                                            {.AnchoredPosition = {96, -96}, .SizeDelta = {84, 84}},
                                            Color::Rgb255(255, 214, 64), SpriteArt::Disc());
  tip->FusionRewardADLevel->RaycastTarget = false;
  UiKit::Label("Line", card, {.AnchoredPosition = {0, -120}, .SizeDelta = {780, 70}}, "Watch an ad to get this weapon!",
               42, Color::White());
  tip->RewardADBtn =
      PopupKit::Wide("RewardADBtn", card, {0, -300}, {520, 150}, PopupKit::kAdColor, "GET IT", true);
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
