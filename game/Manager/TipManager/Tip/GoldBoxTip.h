#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Button;
}

namespace game {

// The gold-box offer: 1000 gold for watching a rewarded ad. During a run the gold joins the
// run's gold, which the result screen banks; at any other time it is banked at once.
class GoldBoxTip : public engine::Component {
 public:
  static constexpr int kGold = 1000;

  // The background: closes the offer.
  engine::Ref<engine::Button> BGBtn;
  engine::Ref<engine::Button> RewardADBtn;

  void Awake() override;
  void Update() override;

  void OpenTip();
  // Replays the closing also when already closed.
  void CloseTip();
  void RewardADBtnDown();
  void BGBtnDown();

  bool IsOpenNow() const { return IsOpen; }

 private:
  bool IsOpen = false;
};

}  // namespace game
