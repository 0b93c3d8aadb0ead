/*
 * Builds the buttons that several screens share and the templates for star bursts. Both button
 * builders make an image, put a Button on its object and pass it through AddPressEffect, then
 * return the Button so that the caller can wire it up. Decoration laid over a button has its
 * raycast target switched off, so that touches reach the face. BurstTemplate creates no object
 * itself; it returns a recipe that builds a fresh one whenever it is run.
 */
#include "content/Screens/ScreenParts.h"

#include <string>

#include "content/Art/SpriteArt.h"
#include "content/Art/UiKit.h"
#include "content/Art/WeaponArt.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Tool/ButtonEff.h"
#include "game/VFX/UiBurst.h"

namespace content {

using namespace engine;

// Adds a component without looking for an existing one, so call it once per button. The two
// builders below have already done so for the buttons they return.
void AddPressEffect(Button* button) { button->GetGameObject()->AddComponent<game::ButtonEff>(); }

// `at` is measured from the middle of the parent's bottom edge, so a positive y moves the button
// up into the screen. `textName` names the label's object, which lets a caller choose the name its
// text is looked up by.
Button* WideButton(const char* name, Transform* parent, Vector2 at, Color face, const char* textName, const char* text) {
  Image* image = UiKit::Panel(
      name, parent, {.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 0}, .AnchoredPosition = at, .SizeDelta = {420, 160}},
      face, 56);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  AddPressEffect(button);
  // A darker lip along the bottom gives the button some depth.
  UiKit::Panel("Lip", image->GetTransform(),
               {.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0}, .SizeDelta = {0, 18}},
               Color(0, 0, 0, 0.22f), 9)
      ->RaycastTarget = false;
  UiKit::Label(textName, image->GetTransform(), UiKit::kStretch, text, 76, Color::White());
  return button;
}

// The caption is 60 high and centred 105 below the button, so it starts at -75, exactly at the rim
// of the 150 wide disc. Resizing the disc means moving the caption and the dot too.
Button* RoundButton(const char* name, Transform* parent, Vector2 at, Color face, const char* caption) {
  Image* image = UiKit::Picture(name, parent, {.AnchoredPosition = at, .SizeDelta = {150, 150}}, face, SpriteArt::Disc());
  auto* button = image->GetGameObject()->AddComponent<Button>();
  AddPressEffect(button);
  Transform* b = image->GetTransform();
  UiKit::Picture("Shine", b, {.AnchoredPosition = {-18, 22}, .SizeDelta = {70, 70}}, Color(1, 1, 1, 0.25f),
                 SpriteArt::Disc())
      ->RaycastTarget = false;
  UiKit::Label("Caption", b, {.AnchoredPosition = {0, -105}, .SizeDelta = {190, 60}}, caption, 40, Color::White());
  Image* dot = UiKit::Picture("RedPoint", b, {.AnchoredPosition = {56, 56}, .SizeDelta = {48, 48}},
                              Color::Rgb255(236, 48, 40), SpriteArt::Disc());
  dot->RaycastTarget = false;
  // The dot is not returned; code that wants to show it has to reach it as the child "RedPoint".
  dot->GetGameObject()->SetActive(false);
  return button;
}

// The name serves twice: "Gold" would give the template path "Screens/Gold" and objects called
// "Gold".
std::shared_ptr<Template> BurstTemplate(const char* name, Color color, float size) {
  const std::string path = std::string("Screens/") + name;
  // The factory runs later, perhaps long after this call, so it holds its own copy of the name
  // instead of the caller's pointer.
  return std::make_shared<Template>(Template{path, [name = std::string(name), color, size] {
                                               GameObject* go = GameObject::Create(name);
                                               go->SetLayerName("UI");
                                               RectTransform::Of(go)->SetSizeDelta({size, size});
                                               auto* star = go->AddComponent<Image>();
                                               star->Sprite = WeaponArt::Burst();
                                               star->Color = color;
                                               // A burst may appear over a button and must not
                                               // swallow its touches.
                                               star->RaycastTarget = false;
                                               go->AddComponent<game::UiBurst>();
                                               return go;
                                             }});
}

}  // namespace content
