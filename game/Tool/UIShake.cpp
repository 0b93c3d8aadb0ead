/*
 * Starts a single shake tween that restarts without end, with the same strength on all three axes.
 */
#include "game/Tool/UIShake.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/ShakeTrack.h"
#include "engine/Tween/Tween.h"

namespace game {

using namespace engine;

void UIShake::Start() {
  Transform* t = GetTransform();
  // Read before the tween starts, so it holds the resting place and not a shaken one.
  originalPosition = t->Position();
  ShakeSettings settings;
  settings.Strength = {shakeStrength, shakeStrength, shakeStrength};
  settings.Vibrato = vibrato;
  settings.Randomness = 90;
  settings.Snapping = false;
  settings.FadeOut = true;
  Tween::ShakePosition(t, shakeDuration, settings).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Restart);
}

}  // namespace game
