/*
 * Builds a canvas holding two separate pieces, a bottom banner and a full-screen card, and hands
 * their objects, texts and progress bar to the screen component. Buttons only report to MobileAds
 * and change nothing on the canvas themselves. Both pieces start inactive, and the whole tree is
 * put on the UI layer as the last step.
 */
#include "content/Popups/AdScreen.h"

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Services/MobileAds.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Manager/GoogleManager/AdScreen.h"

namespace content {

using namespace engine;

namespace {

// Over the game's canvas, its pop-ups and its loading cover.
constexpr int kAdCanvasOrder = 100;
// The banner stays below the joystick's touch area, which starts 110 units up.
constexpr float kBannerHeight = 100;

// Sets the layer on the object and then on its children, recursively. It reaches just what exists
// at the time of the call, so it has to run after the tree is complete; anything added later needs
// its own call.
void SetUiLayer(GameObject* go) {
  go->SetLayerName("UI");
  for (Transform* child : go->GetTransform()->Children()) SetUiLayer(child->GetGameObject());
}

}  // namespace

// The canvas keeps the camera pointer, so the camera must outlive it. The returned component
// already has Banner, Card, Kind, Countdown and Progress set.
game::AdScreen* BuildAdScreen(Camera* uiCamera) {
  GameObject* root = GameObject::Create("AdCanvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->WorldCamera = uiCamera;
  canvas->SortingOrder = kAdCanvasOrder;
  canvas->UpdateLayout();
  auto* screen = root->AddComponent<game::AdScreen>();
  Transform* r = root->GetTransform();

  // The banner: a light strip across the very bottom.
  Image* banner = UiKit::Picture("AdBanner", r,
                                 {.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0}, .SizeDelta = {0, kBannerHeight}},
                                 Color::Rgb255(236, 238, 246));
  Transform* b = banner->GetTransform();
  UiKit::Panel("AdBadge", b, {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {70, 0}, .SizeDelta = {96, 56}},
               Color::Rgb255(255, 196, 40), 12);
  UiKit::Label("AdBadgeText", b, {.AnchorMin = {0, 0.5f}, .AnchorMax = {0, 0.5f}, .AnchoredPosition = {70, 0}, .SizeDelta = {96, 56}},
               "AD", 36, Color::Rgb255(30, 34, 48));
  // Stretched over the strip, 160 narrower and shifted 60 right, which insets it 140 on the left
  // and 20 on the right. The badge ends at 70 + 48 = 118, so the two stay 22 apart.
  Text* bannerText = UiKit::Label("AdBannerText", b, {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .AnchoredPosition = {60, 0}, .SizeDelta = {-160, 0}},
                                  "Local ad network  -  banner", 40, Color::Rgb255(40, 46, 66));
  bannerText->OutlineColor = Color::Clear();
  banner->GetGameObject()->AddComponent<Button>()->OnClick.AddListener([] { MobileAds::ClickBanner(); });
  // The screen keeps the object itself, so it can be switched on later without a search by name.
  banner->GetGameObject()->SetActive(false);
  screen->Banner = banner->GetGameObject();

  // The full-screen card: it takes every pointer, so the game behind it cannot be played.
  Image* card = UiKit::Picture("AdCard", r, UiKit::kStretch, Color::Rgb255(14, 16, 26));
  Transform* c = card->GetTransform();
  UiKit::Panel("AdBadge", c, {.AnchorMin = {0, 1}, .AnchorMax = {0, 1}, .AnchoredPosition = {110, -90}, .SizeDelta = {120, 64}},
               Color::Rgb255(255, 196, 40), 14);
  UiKit::Label("AdBadgeText", c, {.AnchorMin = {0, 1}, .AnchorMax = {0, 1}, .AnchoredPosition = {110, -90}, .SizeDelta = {120, 64}},
               "AD", 44, Color::Rgb255(30, 34, 48));
  screen->Kind = UiKit::Label("Kind", c, {.AnchoredPosition = {0, 640}, .SizeDelta = {1000, 120}}, "REWARDED AD", 72,
                              Color::White());
  // The advert itself: a bright poster of the local network.
  Image* poster = UiKit::Panel("Poster", c, {.AnchoredPosition = {0, 60}, .SizeDelta = {820, 900}},
                               Color::Rgb255(46, 120, 220), 48);
  // Only the poster counts as a click on the advert; a tap elsewhere on the card is absorbed
  // without reaching this handler.
  poster->GetGameObject()->AddComponent<Button>()->OnClick.AddListener([] { MobileAds::ClickShownAd(); });
  Transform* p = poster->GetTransform();
  UiKit::Picture("PosterSun", p, {.AnchoredPosition = {0, 160}, .SizeDelta = {360, 360}}, Color::Rgb255(255, 214, 64),
                 SpriteArt::Disc());
  // Shares the sun's centre and is created after it, so it lies on top and leaves a ring of (360 -
  // 220) / 2 = 70 units showing.
  UiKit::Picture("PosterCoin", p, {.AnchoredPosition = {0, 160}, .SizeDelta = {220, 220}}, Color::White(),
                 SpriteArt::Coin());
  UiKit::Label("PosterTitle", p, {.AnchoredPosition = {0, -160}, .SizeDelta = {780, 110}}, "YOUR AD HERE", 80,
               Color::White());
  UiKit::Label("PosterLine", p, {.AnchoredPosition = {0, -270}, .SizeDelta = {780, 80}}, "local ad network", 48,
               Color::Rgb255(210, 228, 255));
  // The poster's lower edge is at 60 - 450 = -390 and this label's upper edge at -520 + 55 = -465,
  // so they do not overlap. The bar below starts at -622.
  screen->Countdown = UiKit::Label("Countdown", c, {.AnchoredPosition = {0, -520}, .SizeDelta = {1000, 110}},
                                   "REWARD IN 4", 68, Color::Rgb255(255, 214, 64));
  Image* bar = UiKit::Panel("ProgressFrame", c, {.AnchoredPosition = {0, -640}, .SizeDelta = {820, 36}},
                            Color::Rgb255(50, 56, 74), 18);
  // Leaves a margin of 10 at the ends and 8 above and below inside the 820 by 36 frame.
  Image* fill = UiKit::Panel("Progress", bar->GetTransform(), {.SizeDelta = {800, 20}}, Color::Rgb255(255, 214, 64), 10);
  // A filled image keeps its size and reveals a share of itself: an amount of 0.25 shows 200 of
  // the 800 units. It starts at 0, an empty bar.
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  fill->SetFillAmount(0);
  screen->Progress = fill;

  // Anchored to the top right corner, so it keeps its distance from both edges at any screen
  // shape.
  Image* close = UiKit::Picture("CloseBtn", c, {.AnchorMin = {1, 1}, .AnchorMax = {1, 1}, .AnchoredPosition = {-100, -100}, .SizeDelta = {110, 110}},
                                Color::Rgb255(70, 76, 96), SpriteArt::Disc());
  UiKit::Label("CloseText", close->GetTransform(), UiKit::kStretch, "X", 60, Color::White());
  close->GetGameObject()->AddComponent<Button>()->OnClick.AddListener([] { MobileAds::CloseShownAd(); });
  card->GetGameObject()->SetActive(false);
  screen->Card = card->GetGameObject();

  SetUiLayer(root);
  return screen;
}

}  // namespace content
