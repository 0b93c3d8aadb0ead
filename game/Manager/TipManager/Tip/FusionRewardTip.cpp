#include "game/Manager/TipManager/Tip/FusionRewardTip.h"

#include "game/Manager/TipManager/TipFrame.h"

namespace game {

void FusionRewardTip::OpenTip(int /*rewardID*/) { TipFrame::Open(*this, IsOpen); }

void FusionRewardTip::CloseTip() {
  if (!IsOpen) return;
  TipFrame::Close(*this, IsOpen);
}

}  // namespace game
