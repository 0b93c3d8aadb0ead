#pragma once
#include "engine/Core/Component.h"

namespace game {

class BagItem;

// The unlock-hole offer: a locked storage hole opened for watching a rewarded ad.
class UnLockHoleTip : public engine::Component {
 public:
  void OpenTip(BagItem* itme);
  void CloseTip();

 private:
  bool IsOpen = false;
};

}  // namespace game
