#include "game/Manager/TipManager/Tip/AddTimeTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void AddTimeTip::OpenTip() { TipFrame::Open(*this, IsOpen); }

void AddTimeTip::CloseTip() {
  // Closing again replays the closing on whatever scale the pop-up has.
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
