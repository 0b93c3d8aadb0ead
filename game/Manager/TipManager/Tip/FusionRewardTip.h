#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The merge-reward offer: one item of equipment, shown with its picture and level badge,
// for watching a rewarded ad. The item goes into the first free storage hole when the ad
// pays; the ad is not offered while no hole is free.
class FusionRewardTip : public engine::Component {
 public:
  engine::Ref<engine::Button> RewardADBtn;
  engine::Ref<engine::Button> ReturnBtn;
  engine::Ref<engine::Image> RewardADImage;
  engine::Ref<engine::Image> FusionRewardADLevel;

  void Awake() override;
  void Update() override;

  void OpenTip(int RewardID);
  void CloseTip();
  void RewardADBtnDown();
  void ReturnBtnDown();

  bool IsOpenNow() const { return IsOpen; }
  int OfferedID() const { return FusionRewardID; }

 private:
  bool IsOpen = false;
  // Set on opening; nothing else reads it.
  float TmpTime = 0;
  int FusionRewardID = 0;
};

}  // namespace game
