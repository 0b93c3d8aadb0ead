#include "game/Manager/TipManager/Tip/DrawTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void DrawTip::OpenTip() { TipFrame::Open(*this, IsOpen); }

void DrawTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

bool DrawTip::RedPoint() { return false; }

}  // namespace game
