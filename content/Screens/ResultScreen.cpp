/*
 * Lays out the screen shown at the end of a run and fills in the fields of the GameOverView found
 * on the same object. The card holds the reward, a row of trigger zones, a needle with its own
 * trigger and the two buttons. Needle and zones share one set of constants, so the needle's height
 * and its end points follow when the row is resized. The zones carry their multiplier in a
 * MultipleTrigger and the needle carries a PointerTrigger; moving the needle is left to other
 * code.
 */
#include "content/Screens/ResultScreen.h"

#include <array>
#include <cstdio>
#include <string>

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/ScreenArt.h"
#include "content/Screens/ScreenParts.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/BoxCollider2D.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Rigidbody2D.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/GameOver/MultipleTrigger.h"
#include "game/View/UIView/GameOver/PointerTrigger.h"

namespace content {

using namespace engine;

namespace {

struct Zone {
  float Multiple;
  Color Face;
};
// The best multiplier in the middle and the row symmetric, so either swing offers the same.
constexpr std::array<Zone, 5> kZones = {{{1.5f, Color::Rgb255(70, 150, 230)},
                                         {2.0f, Color::Rgb255(70, 190, 110)},
                                         {3.0f, Color::Rgb255(240, 170, 40)},
                                         {2.0f, Color::Rgb255(70, 190, 110)},
                                         {1.5f, Color::Rgb255(70, 150, 230)}}};
// Five zones and four gaps make 5 * 168 + 4 * 6 = 864, which fits the 900 wide row element and the
// 980 wide card. Check both when changing these.
constexpr float kZoneWidth = 168, kZoneHeight = 120, kZoneGap = 6;
constexpr float kZonesY = -40;
constexpr Vector2 kNeedleSize{64, 128};
// How far the needle's tip reaches down into the zones.
constexpr float kNeedleReach = 24;

}  // namespace

void BuildResultScreen(Transform* view) {
  // The GameOverView must already be on the view's object, because its fields are filled in
  // throughout this function.
  auto* screen = view->GetGameObject()->GetComponent<game::GameOverView>();
  // The dim cover takes every touch, so nothing behind the screen reacts.
  UiKit::Picture("Dim", view, UiKit::kStretch, Color(0.02f, 0.03f, 0.07f, 0.78f));
  Image* card = UiKit::Panel("Card", view, {.AnchoredPosition = {0, 60}, .SizeDelta = {980, 1160}},
                             Color::Rgb255(28, 34, 54, 245), 60);
  // The card lets touches through to the dim cover; only the buttons on it should answer.
  card->RaycastTarget = false;
  Transform* c = card->GetTransform();
  UiKit::Label("Title", c, {.AnchoredPosition = {0, 470}, .SizeDelta = {900, 120}}, "ROBOT DOWN", 96,
               Color::Rgb255(255, 110, 90));
  UiKit::Label("Caption", c, {.AnchoredPosition = {0, 350}, .SizeDelta = {900, 70}}, "YOUR REWARD", 50,
               Color::Rgb255(180, 190, 215));
  UiKit::Picture("Coin", c, {.AnchoredPosition = {-250, 220}, .SizeDelta = {130, 130}}, Color::White(),
                 SpriteArt::Coin())
      ->RaycastTarget = false;
  screen->MoneyText = UiKit::Label("MoneyText", c, {.AnchoredPosition = {60, 220}, .SizeDelta = {560, 170}}, "0", 150,
                                   Color::Rgb255(255, 214, 64));

  // The multiplier display: the zones in a row, pulsed when the ad is asked for.
  GameObject* multiple = UiKit::Element("Multiple", c, {.AnchoredPosition = {0, kZonesY}, .SizeDelta = {900, kZoneHeight}});
  // The view gets the parent of the zones, so scaling it pulses the whole row at once.
  screen->Multiple = multiple->GetTransform();
  const float span = kZones.size() * kZoneWidth + (kZones.size() - 1) * kZoneGap;
  for (size_t i = 0; i < kZones.size(); ++i) {
    // Centres of the zones, counted from the middle of the row: -348, -174, 0, 174 and 348.
    const float x = -span / 2 + kZoneWidth / 2 + static_cast<float>(i) * (kZoneWidth + kZoneGap);
    const std::string name = "Zone" + std::to_string(i + 1);
    Image* zone = UiKit::Panel(name.c_str(), multiple->GetTransform(), {.AnchoredPosition = {x, 0}, .SizeDelta = {kZoneWidth, kZoneHeight}},
                               kZones[i].Face, 22);
    zone->RaycastTarget = false;
    GameObject* z = zone->GetGameObject();
    z->Tag = "UIMultiple";
    // The trigger covers exactly the painted zone, so what the player sees under the tip is what
    // counts.
    auto* area = z->AddComponent<BoxCollider2D>();
    area->Size = {kZoneWidth, kZoneHeight};
    area->IsTrigger = true;
    z->AddComponent<game::MultipleTrigger>()->Multiple = kZones[i].Multiple;
    char label[16];
    // %g drops trailing zeros: 1.5 becomes "x1.5" and 2.0 becomes "x2".
    std::snprintf(label, sizeof label, "x%g", kZones[i].Multiple);
    // The value keeps below the top of the zone, into which the needle's tip reaches.
    constexpr float inset = kNeedleReach + 4;
    // Stretched over the zone, but 28 shorter and moved down by 14, so the text area loses its
    // height at the top only.
    UiKit::Label("Value", z->GetTransform(),
                 {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {0, -inset / 2}, .SizeDelta = {0, -inset}},
                 label, 60, Color::White());
  }

  // The needle swings between the two ends over the zones; its tip reaches into the top of
  // the row, above the values.
  const float swing = span / 2 - 10;
  // Works out to -40 + 60 - 24 + 64 = 60. The picture's lower edge is then at -4, which is 24
  // below the row's top edge at 20.
  const float needleY = kZonesY + kZoneHeight / 2 - kNeedleReach + kNeedleSize.y / 2;
  // The two points have no size or picture; they only mark the ends of the swing. They share the
  // needle's parent and height, so their positions can be compared directly with the needle's.
  screen->Point1 = UiKit::Element("Point1", c, {.AnchoredPosition = {-swing, needleY}, .SizeDelta = {0, 0}})->GetTransform();
  screen->Point2 = UiKit::Element("Point2", c, {.AnchoredPosition = {swing, needleY}, .SizeDelta = {0, 0}})->GetTransform();
  // Starts on Point1, the left end of the swing.
  Image* needle = UiKit::Picture("Pointer", c, {.Pivot = {0.5f, 0.5f}, .AnchoredPosition = {-swing, needleY}, .SizeDelta = kNeedleSize},
                                 Color::White(), ScreenArt::Needle());
  needle->RaycastTarget = false;
  GameObject* pointer = needle->GetGameObject();
  pointer->AddComponent<Rigidbody2D>();
  auto* tip = pointer->AddComponent<BoxCollider2D>();
  // A narrow strip near the tip, not the whole picture. Being 4 wide, it is narrower than the gap
  // of 6 between zones and cannot lie in two zones at once.
  tip->Size = {4, 40};
  // Puts the strip between 20 and 60 below the needle's centre. With the needle at 60 it spans 0
  // to 40 on the card, so its lower 20 units overlap the zones. Moving the needle or the row must
  // keep this overlap.
  tip->Offset = {0, -40};
  tip->IsTrigger = true;
  pointer->AddComponent<game::PointerTrigger>();
  screen->Pointer = pointer->GetTransform();

  // The ad button: bright, with a film badge.
  Image* adFace = UiKit::Panel("AdBtn", c, {.AnchoredPosition = {0, -260}, .SizeDelta = {680, 180}},
                               Color::Rgb255(255, 196, 40), 70);
  auto* ad = adFace->GetGameObject()->AddComponent<Button>();
  AddPressEffect(ad);
  UiKit::Picture("Film", adFace->GetTransform(), {.AnchoredPosition = {-230, 0}, .SizeDelta = {120, 90}},
                 Color::Rgb255(60, 40, 10), ScreenArt::Film())
      ->RaycastTarget = false;
  UiKit::Label("AdText", adFace->GetTransform(), {.AnchoredPosition = {60, 0}, .SizeDelta = {480, 150}}, "CLAIM", 84,
               Color::White());
  screen->AdBtn = ad;

  // Give-up: a quiet link under the card, shown after a moment.
  Image* giveUpArea = UiKit::Picture("GiveUpBtn", c, {.AnchoredPosition = {0, -450}, .SizeDelta = {520, 110}}, Color::Clear());
  auto* giveUp = giveUpArea->GetGameObject()->AddComponent<Button>();
  AddPressEffect(giveUp);
  UiKit::Label("GiveUpText", giveUpArea->GetTransform(), UiKit::kStretch, "NO THANKS", 54, Color::Rgb255(170, 178, 200));
  // Hidden from the start; the view holds the button and can switch its object on.
  giveUpArea->GetGameObject()->SetActive(false);
  screen->GiveUpBtn = giveUp;

  // The source sits on the view's own object, not on the card, and gets no clip here.
  screen->BGM = view->GetGameObject()->AddComponent<AudioSource>();
}

}  // namespace content
