/*
 * Copies the picture's alpha to the fill and outline of its labels in LateUpdate, leaving their
 * colours alone.
 */
#include "game/Tool/LabelFade.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

void LabelFade::LateUpdate() {
  if (!Picture) return;
  const float alpha = Picture->Color.a;
  for (auto& label : Labels) {
    if (!label) continue;
    label->Color.a = alpha;
    label->OutlineColor.a = alpha;
  }
}

}  // namespace game
