/*
 * Press and release each start a scale routine through Run, which first stops the one under way,
 * so that two routines do not write the scale against each other.
 */
#include "game/Tool/ButtonEff.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/RectTransform.h"

namespace game {

using namespace engine;

RectTransform* ButtonEff::Rect() {
  if (!_rectTransform) _rectTransform = RectTransform::Of(GetGameObject());
  return _rectTransform.Get();
}

void ButtonEff::Run(float begin, float end, float duration) {
  if (hasRunning_) StopCoroutine(running_);
  hasRunning_ = true;
  running_ = StartCoroutine(ScaleRoutine(begin, end, duration));
}

void ButtonEff::OnPointerDown(PointerEventData&) { Run(1.0f, _downScale, _downDuration); }

// Growing starts from the current scale, so a release halfway through the shrinking does not jump.
void ButtonEff::OnPointerUp(PointerEventData&) { Run(Rect()->GetTransform()->LocalScale().x, 1.0f, _upDuration); }

void ButtonEff::OnDisable() {
  hasRunning_ = false;
  Rect()->GetTransform()->SetLocalScale({1, 1, 1});
}

Routine ButtonEff::ScaleRoutine(float begin, float end, float duration) {
  Transform* t = Rect()->GetTransform();
  float timer = 0;
  while (timer < duration) {
    // From 1 to 0.85, half the duration gives 0.925.
    const float s = begin + (end - begin) * std::min(1.0f, std::max(0.0f, timer / duration));
    t->SetLocalScale({s, s, s});
    timer += Time::FixedDeltaTime();
    co_await NextFrame();
  }
  // The loop ends before it has written the end scale; a duration of 0 comes straight here.
  t->SetLocalScale({end, end, end});
  hasRunning_ = false;
}

}  // namespace game
