#include "content/Popups/Popups.h"

#include "content/Art/UiKit.h"
#include "content/Popups/AddTimePopup.h"
#include "content/Popups/ClockInPopup.h"
#include "content/Popups/DrawPopup.h"
#include "content/Popups/FusionRewardPopup.h"
#include "content/Popups/GoldBoxPopup.h"
#include "content/Popups/UnLockHolePopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Manager/TipManager/SystemTip.h"
#include "game/Manager/TipManager/Tip/AddTimeTip.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Manager/TipManager/Tip/GoldBoxTip.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Tool/LabelFade.h"

namespace content {

using namespace engine;

namespace {

// A system tip rises to the height of 20 (the canvas's middle is the world's 0), here
// from just below it; its message stands far above its origin, so that it shows at the
// top of the screen between the level and the gold counters, over nothing a player reads
// on any screen or pop-up: every pop-up card and the result screen's card end below it.
constexpr Vector2 kSystemTipOrigin{0, -40};
constexpr Vector2 kMessageAt{-40, 870};
constexpr Vector2 kMessageSize{336, 110};

// One message picture of the system tip: a dark rounded strip with its words.
Image* Message(const char* name, Transform* tip, const char* words) {
  Image* picture =
      UiKit::Panel(name, tip, {.AnchoredPosition = kMessageAt, .SizeDelta = kMessageSize}, Color::Rgb255(24, 28, 40), 30);
  picture->RaycastTarget = false;
  Text* label = UiKit::Label("Text", picture->GetTransform(), {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {-20, -10}},
                             words, 36, Color::Rgb255(255, 214, 64));
  auto* fade = picture->GetGameObject()->AddComponent<game::LabelFade>();
  fade->Picture = picture;
  fade->Labels.push_back(label);
  picture->GetGameObject()->SetActive(false);
  return picture;
}

// Tips are made after the scene is built, so they take the UI layer themselves.
void SetUiLayer(GameObject* go) {
  go->SetLayerName("UI");
  for (Transform* child : go->GetTransform()->Children()) SetUiLayer(child->GetGameObject());
}

GameObject* BuildSystemTip() {
  GameObject* root = GameObject::Create("SystemTip");
  RectTransform::Of(root)->SetLayout({.SizeDelta = {0, 0}});
  auto* tip = root->AddComponent<game::SystemTip>();
  tip->NoHoleTip = Message("NoHoleTip", root->GetTransform(), "No free slot\nin the bag");
  tip->AdNotReadyTip = Message("AdNotReadyTip", root->GetTransform(), "No ad ready,\ntry again soon");
  SetUiLayer(root);
  return root;
}

// The loading cover: a dark screen over everything with a bar that fills as the stage loads.
game::LoadTip* BuildLoadingCover(Transform* tips) {
  Image* cover = UiKit::Picture("LoadTip", tips, UiKit::kStretch, Color::Rgb255(18, 22, 34));
  auto* loadTip = cover->GetGameObject()->AddComponent<game::LoadTip>();
  loadTip->BGBtn = cover->GetGameObject()->AddComponent<Button>();
  Transform* c = cover->GetTransform();
  UiKit::Label("Title", c, {.AnchoredPosition = {0, 260}, .SizeDelta = {1040, 200}}, "ROBOT ARENA", 116,
               Color::Rgb255(255, 214, 64));
  UiKit::Label("Loading", c, {.AnchoredPosition = {0, -90}, .SizeDelta = {700, 90}}, "LOADING", 56, Color::White());
  Image* frame = UiKit::Panel("LoadFrame", c, {.AnchoredPosition = {0, -200}, .SizeDelta = {760, 64}},
                              Color::Rgb255(50, 56, 74), 32);
  Image* fill =
      UiKit::Panel("LoadImage", frame->GetTransform(), {.SizeDelta = {736, 40}}, Color::Rgb255(84, 214, 92), 20);
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  loadTip->LoadImage = fill;
  return loadTip;
}

}  // namespace

game::TipManager* BuildPopups(Transform* canvas) {
  GameObject* tips = UiKit::Element("TipManager", canvas, UiKit::kStretch);
  auto* manager = tips->AddComponent<game::TipManager>();
  Transform* t = tips->GetTransform();

  // The dimming catches every pointer, so nothing behind an open pop-up can be pressed.
  Image* background = UiKit::Picture("BackBGTip", t, UiKit::kStretch, Color{0, 0, 0, 0});
  background->GetGameObject()->SetActive(false);
  manager->BackBGTip = background;

  manager->FusionRewardTip = BuildFusionRewardTip(t);
  manager->GoldBoxTip = BuildGoldBoxTip(t);
  manager->UnLockHoleTip = BuildUnLockHoleTip(t);
  manager->AddTimeTip = BuildAddTimeTip(t);
  manager->ClockInTip = BuildClockInTip(t);
  manager->DrawTip = BuildDrawTip(t);

  GameObject* list = UiKit::Element("SystemTipList", t, {.AnchoredPosition = kSystemTipOrigin, .SizeDelta = {0, 0}});
  manager->SystemTipList = RectTransform::Of(list);
  manager->SystemTip = Template{"Prefab/UI/SystemTip", BuildSystemTip};

  manager->LoadTip = BuildLoadingCover(t);
  return manager;
}

}  // namespace content
