#pragma once
#include "engine/Core/Component.h"

namespace game {

// The lucky wheel: one free and one ad spin per UTC day.
class DrawTip : public engine::Component {
 public:
  void OpenTip();
  void CloseTip();
  // The bag's wheel button shows a red dot while this is true.
  bool RedPoint();

 private:
  bool IsOpen = false;
};

}  // namespace game
