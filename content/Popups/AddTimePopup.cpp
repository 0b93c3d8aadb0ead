/*
 * Assembles a hidden offer card and stores its background button, countdown text, ad button and
 * button caption in the tip component. No click handlers are attached here.
 */
#include "content/Popups/AddTimePopup.h"

#include "content/Art/UiKit.h"
#include "content/Art/PopupArt.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"

namespace content {

using namespace engine;

namespace {
constexpr Vector2 kCardSize{860, 900};
}

game::AddTimeTip* BuildAddTimeTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::AddTimeTip>("AddTimeTip", tips, kCardSize);
  Transform* t = tip->GetTransform();
  // Created before the card so that it lies behind it.
  tip->BGBtn = PopupKit::Background("BGBtn", t);
  Transform* card = PopupKit::Card(t, kCardSize, "KEEP GOING?");
  UiKit::Picture("Clock", card, {.AnchoredPosition = {0, 170}, .SizeDelta = {220, 220}}, Color::White(),
                 PopupArt::ClockFace())
      ->RaycastTarget = false;
  tip->TipTimeDownText =
      UiKit::Label("TipTimeDownText", card, {.AnchoredPosition = {0, -10}, .SizeDelta = {500, 120}}, "00:10", 100,
                   Color::White());
  tip->RewardADBtn = PopupKit::Wide("RewardADBtn", card, {0, -220}, {560, 150}, PopupKit::kAdColor, "", true);
  // The button gets an empty caption of its own, and this separate label is the one the tip can
  // change. It spans -194 to 266 within the button's -280 to 280, keeping 86 units free on the
  // left.
  tip->AddTimeBtnText = UiKit::Label("AddTimeBtnText", tip->RewardADBtn->GetTransform(),
                                     {.AnchoredPosition = {36, 4}, .SizeDelta = {460, 150}}, "MORE TIME", 54,
                                     Color::White());
  UiKit::Label("GiveUp", card, {.AnchoredPosition = {0, -370}, .SizeDelta = {700, 50}}, "tap outside to give up", 34,
               Color::Rgb255(150, 160, 190));
  // Hidden last, once the tip's fields are filled.
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
