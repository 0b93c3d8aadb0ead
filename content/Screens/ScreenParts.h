#pragma once
#include <memory>

#include "engine/Core/Template.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace content {

// Parts the screens share, in one look: pressable buttons that shrink when held, and the
// one-off bursts of the purchase, merge and gold effects.

// A wide rounded button anchored to the bottom centre of `parent`, with a big label.
engine::Button* WideButton(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Color face,
                           const char* textName, const char* text);
// A round button with its caption below and a hidden red dot "RedPoint" on its shoulder.
engine::Button* RoundButton(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Color face,
                            const char* caption);
// Makes a button shrink while it is pressed.
void AddPressEffect(engine::Button* button);
// A template of a coloured star burst `size` units wide that flashes once and goes.
std::shared_ptr<engine::Template> BurstTemplate(const char* name, engine::Color color, float size);

}  // namespace content
