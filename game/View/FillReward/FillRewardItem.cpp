#include "game/View/FillReward/FillRewardItem.h"

namespace game {

void FillRewardItem::InitAt(int rewardNum) { RewardNum = rewardNum; }

}  // namespace game
