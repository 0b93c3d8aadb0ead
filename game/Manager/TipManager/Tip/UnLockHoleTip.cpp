#include "game/Manager/TipManager/Tip/UnLockHoleTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void UnLockHoleTip::OpenTip(BagItem* /*itme*/) { TipFrame::Open(*this, IsOpen); }

void UnLockHoleTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
