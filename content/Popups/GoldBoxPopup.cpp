/*
 * Builds the hidden gold-box card, which can be left in two ways, by the cross or by a tap on the
 * clear background around the card. The background is created before the card, so the card lies
 * over it and a tap on the card does not reach it.
 */
#include "content/Popups/GoldBoxPopup.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/PopupArt.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"

namespace content {

using namespace engine;

namespace {
constexpr Vector2 kCardSize{860, 900};
}

game::GoldBoxTip* BuildGoldBoxTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::GoldBoxTip>("GoldBoxTip", tips, kCardSize);
  Transform* t = tip->GetTransform();
  tip->BGBtn = PopupKit::Background("BGBtn", t);
  Transform* card = PopupKit::Card(t, kCardSize, "GOLD BOX");
  Button* cross = PopupKit::CloseCross("CloseBtn", card, kCardSize);
  // The tip has no separate handler for the cross here: it is bound to the background's own
  // handler, so both ways out run the same code.
  BindClick(cross, tip, &game::GoldBoxTip::BGBtnDown);
  UiKit::Picture("Glow", card, {.AnchoredPosition = {0, 130}, .SizeDelta = {480, 480}}, Color::Rgb255(255, 220, 120, 180),
                 PopupArt::Glow())
      ->RaycastTarget = false;
  UiKit::Picture("Box", card, {.AnchoredPosition = {0, 140}, .SizeDelta = {260, 260}}, Color::White(),
                 PopupArt::GiftBox())
      ->RaycastTarget = false;
  UiKit::Picture("Coin", card, {.AnchoredPosition = {-70, -60}, .SizeDelta = {80, 80}}, Color::White(), SpriteArt::Coin())
      ->RaycastTarget = false;
  // The amount is fixed text, and no field of the tip receives this label. It has to be kept in
  // step with the gold the box pays.
  UiKit::Label("Num", card, {.AnchoredPosition = {40, -60}, .SizeDelta = {200, 80}}, "1000", 64, PopupKit::kGold);
  UiKit::Label("Line", card, {.AnchoredPosition = {0, -150}, .SizeDelta = {780, 60}}, "Watch an ad to open the box!",
               40, Color::White());
  tip->RewardADBtn = PopupKit::Wide("RewardADBtn", card, {0, -300}, {520, 150}, PopupKit::kAdColor, "OPEN", true);
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
