#pragma once

namespace game {

// The rewards of one check-in day, free track and ad track.
struct ClockInConfigData {
  int ID = 0;
  // 1 = one item of equipment RewardID; any other value = RewardNum gold.
  int RewardType = 0;
  int RewardID = 0;
  int RewardNum = 0;
  int AdRewardType = 0;
  int AdRewardID = 0;
  int AdRewardNum = 0;
};

}  // namespace game
