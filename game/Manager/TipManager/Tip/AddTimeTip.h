#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The add-time offer: once its opening has settled it freezes the game (time scale 0)
// behind a 10 s countdown that counts game time, so it stands still until something
// restores the time scale. Its ad button shows an interstitial ad; its background ends the
// run.
class AddTimeTip : public engine::Component {
 public:
  static constexpr float kCountdownSeconds = 10;

  // The background: ends the run.
  engine::Ref<engine::Button> BGBtn;
  // Shows an interstitial ad.
  engine::Ref<engine::Button> RewardADBtn;
  engine::Ref<engine::Text> TipTimeDownText;
  // A label of the offer's own; never written here.
  engine::Ref<engine::Text> AddTimeBtnText;

  void Awake() override;
  void Update() override;

  void OpenTip();
  // Replays the closing also when already closed.
  void CloseTip();
  void RewardADBtnDown();
  void BGBtnDown();
  // Does nothing.
  void OpenAddTimeOkTip();

  bool IsOpenNow() const { return IsOpen; }
  float SecondsLeft() const { return TipTimeDown; }

 private:
  bool IsOpen = false;
  float TipTimeDown = 0;
  // Time gathered toward the next whole second.
  float TmpTime = 0;
};

}  // namespace game
