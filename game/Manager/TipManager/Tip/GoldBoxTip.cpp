#include "game/Manager/TipManager/Tip/GoldBoxTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void GoldBoxTip::OpenTip() { TipFrame::Open(*this, IsOpen); }

void GoldBoxTip::CloseTip() {
  // Closing again replays the closing on whatever scale the pop-up has.
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
