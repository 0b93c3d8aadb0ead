#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/UI/EventHandlers.h"

namespace engine {

class Graphic;

// A control that shows its state (normal, highlighted, pressed, disabled) as a colour tint
// of its target graphic. The look is applied at once on pointer events and refreshed after
// every LateUpdate, so changes of Interactable or of a canvas group show in the same frame.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  // Tints multiplied into the target graphic's colour, each × ColorMultiplier.
  struct ColorBlock {
    engine::Color Normal = engine::Color::White();
    engine::Color Highlighted{0.96f, 0.96f, 0.96f, 1};
    engine::Color Pressed{0.78f, 0.78f, 0.78f, 1};
    engine::Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1.0f;
  };

  // A non-interactable control shows the disabled look and ignores presses.
  bool Interactable = true;
  ColorBlock Colors;
  // The graphic tinted; the object's own graphic when left empty.
  Ref<Graphic> TargetGraphic;

  // Interactable, and allowed by every canvas group above.
  bool IsInteractable() const;
  State CurrentState() const;
  void RefreshLook();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Selectable() override;

  // Enabled selectables on active objects, in the order they were enabled.
  static const std::vector<Selectable*>& AllActive();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
