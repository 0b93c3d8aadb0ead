#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Button;
}

namespace game {

class BagItem;

// The unlock-hole offer: the locked storage hole that opened it is unlocked for watching a
// rewarded ad.
class UnLockHoleTip : public engine::Component {
 public:
  engine::Ref<engine::Button> ReturnBtn;
  engine::Ref<engine::Button> RewardADBtn;

  void Awake() override;
  void Update() override;

  void OpenTip(BagItem* Item);
  void CloseTip();
  void RewardADBtnDown();
  void ReturnBtnDown();

  bool IsOpenNow() const { return IsOpen; }

 private:
  bool IsOpen = false;
  // Kept from one opening to the next.
  engine::Ref<BagItem> UnLockBagItem;
};

}  // namespace game
