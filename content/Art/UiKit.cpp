/*
 * Builds interface elements in layers: Element makes an object with its rectangle, Picture and
 * Label add a graphic to it, and Panel is a Picture given a rounded sprite.
 */
#include "content/Art/UiKit.h"

#include "content/Art/SpriteArt.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"

namespace content {

using namespace engine;

GameObject* UiKit::Element(const char* name, Transform* parent, const Layout& layout) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->SetLayout(layout);
  return go;
}

Image* UiKit::Picture(const char* name, Transform* parent, const Layout& layout, Color color,
                      std::shared_ptr<Sprite> sprite) {
  auto* image = Element(name, parent, layout)->AddComponent<Image>();
  image->Color = color;
  image->Sprite = std::move(sprite);
  return image;
}

Image* UiKit::Panel(const char* name, Transform* parent, const Layout& layout, Color color, int cornerRadius) {
  Image* image = Picture(name, parent, layout, color);
  // The size is read only once the element has its parent and layout, since a stretched layout
  // depends on them. The sprite is made for this size and is not remade here if the rectangle
  // changes later.
  const Vector2 size = image->GetRectTransform()->Size();
  image->Sprite = SpriteArt::Panel(static_cast<int>(size.x), static_cast<int>(size.y), cornerRadius);
  return image;
}

Text* UiKit::Label(const char* name, Transform* parent, const Layout& layout, const char* text, int fontSize,
                   Color color, TextAnchor alignment) {
  auto* label = Element(name, parent, layout)->AddComponent<Text>();
  label->SetText(text);
  label->FontSize = fontSize;
  label->Color = color;
  label->Style = FontStyle::Bold;
  label->Alignment = alignment;
  label->OutlineColor = Color::Rgb255(24, 28, 40);
  // The outline grows with the type: about 5.4 at size 76 and 2.7 at size 38.
  label->OutlineWidth = fontSize / 14.0f;
  label->RaycastTarget = false;
  return label;
}

}  // namespace content
