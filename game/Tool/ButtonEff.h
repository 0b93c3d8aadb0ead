#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/UI/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

// A button that shrinks while it is pressed and grows back when let go. The scale routine
// advances by one fixed physics step per frame, so the effect lasts a number of frames,
// not a span of real time.
class ButtonEff : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  // Scale while held, 0 to 1.
  float _downScale = 0.85f;
  float _downDuration = 0.2f;
  float _upDuration = 0.15f;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // A hidden button comes back at full size.
  void OnDisable() override;

 private:
  engine::RectTransform* Rect();
  void Run(float begin, float end, float duration);
  engine::Routine ScaleRoutine(float begin, float end, float duration);

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Coroutine running_;
  bool hasRunning_ = false;
};

}  // namespace game
