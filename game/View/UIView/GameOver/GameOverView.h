#pragma once
#include "engine/Core/Object.h"
#include "engine/Tween/Tween.h"
#include "game/View/UIView/View.h"

namespace engine {
class AudioSource;
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GameModel;

// The result screen shown when a run has ended: banks the run's gold, at ×1 on give-up or
// by the multiplier of the zone the swinging needle last entered after a rewarded ad, then
// returns to the bag.
//
// The ad path: the ad button stops the needle, pulses the multiplier display and then asks
// for the rewarded ad; its reward banks the frozen amount. Give-up presses are ignored
// while the pulse runs and while the ad is on screen. When the ad cannot be shown or ends
// without its reward, or the pulse is cut short, give-up is taken again and banks ×1. Each
// opening banks at most once: a reward or a pulse left over from an earlier opening is
// ignored.
class GameOverView : public View {
 public:
  engine::Ref<engine::Text> MoneyText;
  engine::Ref<engine::Button> AdBtn;
  engine::Ref<engine::Button> GiveUpBtn;
  // The needle and the two ends of its swing.
  engine::Ref<engine::Transform> Pointer;
  engine::Ref<engine::Transform> Point1;
  engine::Ref<engine::Transform> Point2;
  // The multiplier display, pulsed when the ad button is pressed.
  engine::Ref<engine::Transform> Multiple;
  // The tick played on every zone the needle enters.
  engine::Ref<engine::AudioSource> BGM;
  // The needle is stopped for an ad.
  bool IsStop = false;
  float TmpMoney = 0;
  bool IsDoubleGoldBtnDown = false;
  // The multiplied amount that the ad reward banks.
  int OverMoney = 0;
  // Seconds since opening; the give-up button shows from 2 s on.
  float tmpTime = 0;

  static constexpr float kGiveUpDelaySeconds = 2.0f;

  void Awake() override;
  void Update() override;
  // Runs each time the controller opens the screen, also when it is already shown.
  void OpenView();
  // Hides the screen, shows an interstitial ad and reopens the bag.
  void CloseView();
  void AdBtnDown();
  void GiveUpBtnDown();
  void UpdateView(Model<>& model) override;

  // True while an ad button press is still on its way to a reward: the pulse runs or the
  // ad is on screen.
  bool IsWaitingForAd() const;

 private:
  void AskForRewardAd(int opening);
  void OnReward(int opening);

  GameModel* gameModel = nullptr;
  engine::Tween pulse_;
  bool adShowing_ = false;
  bool closed_ = true;
  // Grows with every opening; callbacks carry the opening they belong to.
  int opening_ = 0;
};

}  // namespace game
