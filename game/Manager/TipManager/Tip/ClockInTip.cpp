#include "game/Manager/TipManager/Tip/ClockInTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void ClockInTip::OpenTip() { TipFrame::Open(*this, IsOpen); }

void ClockInTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
