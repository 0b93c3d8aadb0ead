/*
 * Copies a picture's alpha to its labels and their outlines, late in each frame, skipping empty
 * entries.
 */
#include "content/Popups/LabelFade.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace content {

void LabelFade::LateUpdate() {
  if (!Picture) return;
  const float alpha = Picture->Color.a;
  for (auto& label : Labels) {
    if (!label) continue;
    label->Color.a = alpha;
    label->OutlineColor.a = alpha;
  }
}

}  // namespace content
