/*
 * Builds a hidden gift card with two tracks of seven day cells, one free and one tied to an ad.
 * One routine lays out both tracks, choosing colours, names and the tip's target fields by a flag,
 * and a second one makes each cell with its three state marks. The tip receives the cells, buttons
 * and countdown texts.
 */
#include "content/Popups/ClockInPopup.h"

#include <string>

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/PopupArt.h"
#include "content/Popups/PopupKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/Tip/ClockInRewardItem.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kCardSize{1000, 1180};
constexpr Vector2 kCellSize{124, 196};
// Cells are 124 wide, so a step of 134 leaves gaps of 10. Seven of them take 6 * 134 + 124 = 928
// of the card's 1000, or 36 spare on each side.
constexpr float kCellStep = 134;

// One day's cell: day number, reward picture, amount, and the three marks over it.
game::ClockInRewardItem* DayCell(Transform* row, int day, float y, bool adTrack) {
  // Day 4 is the middle of the row: day 1 lands at -402, day 4 at 0 and day 7 at 402.
  const float x = (day - 4) * kCellStep;
  Image* frame = UiKit::Panel(("Day" + std::to_string(day)).c_str(), row, {.AnchoredPosition = {x, y}, .SizeDelta = kCellSize},
                              adTrack ? Color::Rgb255(74, 56, 40) : Color::Rgb255(40, 60, 96), 26);
  frame->RaycastTarget = false;
  Transform* f = frame->GetTransform();
  auto* cell = frame->GetGameObject()->AddComponent<game::ClockInRewardItem>();

  // The claimable day glows behind its picture.
  Image* glow = UiKit::Picture("Wait", f, {.AnchoredPosition = {0, 6}, .SizeDelta = {200, 200}},
                               Color::Rgb255(255, 230, 120, 210), PopupArt::Glow());
  glow->RaycastTarget = false;
  // A child of the glow, so both switch together through Wait. The -6 cancels the glow's own
  // offset of 6 and centres the rim on the cell, where it stands out 5 units on each side.
  Image* waitFrame = UiKit::Panel("Rim", glow->GetTransform(), {.AnchoredPosition = {0, -6}, .SizeDelta = {kCellSize.x + 10, kCellSize.y + 10}},
                                  Color::Rgb255(255, 214, 64, 150), 30);
  waitFrame->RaycastTarget = false;
  cell->Wait = glow->GetGameObject();

  UiKit::Label("DayText", f, {.AnchoredPosition = {0, 74}, .SizeDelta = {kCellSize.x, 40}},
               ("DAY " + std::to_string(day)).c_str(), 28, Color::White());
  Image* icon = UiKit::Picture("Icon", f, {.AnchoredPosition = {0, 6}, .SizeDelta = {84, 84}}, Color::White(),
                               SpriteArt::Coin());
  icon->RaycastTarget = false;
  cell->Icon = icon;
  cell->NumText = UiKit::Label("NumText", f, {.AnchoredPosition = {0, -66}, .SizeDelta = {kCellSize.x, 40}}, "", 30,
                               PopupKit::kGold);

  // Cell-sized and created after the picture and texts, so its translucent fill dims them while
  // they stay readable.
  Image* lock = UiKit::Panel("Lock", f, {.SizeDelta = kCellSize}, Color{0.05f, 0.06f, 0.1f, 0.6f}, 26);
  lock->RaycastTarget = false;
  UiKit::Picture("Padlock", lock->GetTransform(), {.AnchoredPosition = {34, -18}, .SizeDelta = {46, 46}},
                 Color::Rgb255(200, 200, 210), SpriteArt::Padlock())
      ->RaycastTarget = false;
  cell->Lock = lock->GetGameObject();

  Image* ok = UiKit::Panel("Ok", f, {.SizeDelta = kCellSize}, Color{0.05f, 0.2f, 0.08f, 0.55f}, 26);
  ok->RaycastTarget = false;
  UiKit::Picture("Tick", ok->GetTransform(), {.SizeDelta = {96, 96}}, Color::Rgb255(110, 240, 120), PopupArt::Tick())
      ->RaycastTarget = false;
  cell->Ok = ok->GetGameObject();

  // A new cell starts as locked. The marks are separate objects with nothing here tying them
  // together, so code that changes a day's state must set all three.
  cell->Lock->SetActive(true);
  cell->Wait->SetActive(false);
  cell->Ok->SetActive(false);
  return cell;
}

// A track: its heading, seven cells, and its button with the countdown over its lower half.
Button* Track(game::ClockInTip* tip, Transform* card, float top, bool adTrack) {
  UiKit::Label(adTrack ? "AdTitle" : "CommonTitle", card, {.AnchoredPosition = {0, top}, .SizeDelta = {900, 60}},
               adTrack ? "WATCH AN AD EVERY DAY" : "FREE EVERY DAY", 40,
               adTrack ? Color::Rgb255(255, 190, 90) : Color::Rgb255(150, 200, 255));
  // The row has no size and no offset, so cell positions are in effect measured from the card's
  // centre.
  GameObject* row = UiKit::Element(adTrack ? "AdRewardList" : "CommonRewardList", card, {.SizeDelta = {0, 0}});
  // Cells are appended in day order, so index 0 is day 1. The lists are not cleared first, so each
  // one should be built once per tip.
  for (int day = 1; day <= 7; ++day) {
    auto* cell = DayCell(row->GetTransform(), day, top - 150, adTrack);
    (adTrack ? tip->AdRewardList : tip->CommonRewardList).push_back(cell);
  }
  if (adTrack) {
    // A glow behind the ad button while it can be pressed.
    Image* vfx = UiKit::Picture("AdBtnVFX", card, {.AnchoredPosition = {0, top - 345}, .SizeDelta = {600, 260}},
                                Color::Rgb255(255, 200, 80, 150), PopupArt::Glow());
    // Created before the button, so it lies behind it, and it takes no pointers although it is
    // larger than the button.
    vfx->RaycastTarget = false;
    tip->AdBtnVFX = vfx->GetGameObject();
  }
  Button* button = PopupKit::Wide(adTrack ? "AdBtn" : "GetBtn", card, {0, top - 345}, {420, 130},
                                  adTrack ? PopupKit::kAdColor : PopupKit::kClaimColor, "CLAIM",
                                  adTrack);
  Transform* b = button->GetTransform();
  Text* countdown = UiKit::Label(adTrack ? "AdBtnText" : "GetBtnText", b,
                                 {.AnchoredPosition = {0, -92}, .SizeDelta = {420, 50}}, "", 38, Color::White());
  // Starts inactive and empty; the tip holds the text, so it can fill it in and show it.
  countdown->GetGameObject()->SetActive(false);
  (adTrack ? tip->AdBtnText : tip->GetBtnText) = countdown;
  return button;
}

}  // namespace

game::ClockInTip* BuildClockInTip(Transform* tips) {
  auto* tip = PopupKit::Root<game::ClockInTip>("ClockInTip", tips, kCardSize);
  Transform* t = tip->GetTransform();
  tip->BGBtn = PopupKit::Background("BGBtn", t);
  Transform* card = PopupKit::Card(t, kCardSize, "7-DAY GIFTS");
  Button* cross = PopupKit::CloseCross("CloseBtn", card, kCardSize);
  // The cross runs the tip's own background handler, so any change to BGBtnDown also changes what
  // the cross does.
  BindClick(cross, tip, &game::ClockInTip::BGBtnDown);

  // With top at 420 the heading is at 420, the cells at 270 and the button at 75. The ad track
  // starts 490 lower, with its button at -415, above the card's lower edge at -590.
  tip->GetBtn = Track(tip, card, 420, false);
  tip->AdBtn = Track(tip, card, -70, true);
  PopupKit::Hide(tip);
  return tip;
}

}  // namespace content
