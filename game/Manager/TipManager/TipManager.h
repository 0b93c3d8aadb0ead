#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Template.h"
#include "engine/Tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class AddTimeTip;
class BagItem;
class ClockInTip;
class DrawTip;
class FusionRewardTip;
class GoldBoxTip;
class LoadTip;
class UnLockHoleTip;

// The pop-up manager of the UI: the dimming background behind every pop-up, the seven
// pop-ups of the game, and the floating system tips. The first one stays the singleton; a
// later one removes itself.
class TipManager : public engine::Component {
 public:
  static inline engine::Ref<TipManager> Instance;

  // Full-screen dimming shared by every pop-up.
  engine::Ref<engine::Image> BackBGTip;
  engine::Ref<game::FusionRewardTip> FusionRewardTip;
  engine::Ref<game::GoldBoxTip> GoldBoxTip;
  engine::Ref<game::UnLockHoleTip> UnLockHoleTip;
  engine::Ref<game::AddTimeTip> AddTimeTip;
  engine::Ref<game::LoadTip> LoadTip;
  engine::Ref<game::ClockInTip> ClockInTip;
  engine::Ref<game::DrawTip> DrawTip;
  // One floating message; its root carries a SystemTip component.
  engine::Template SystemTip;
  // Where system tips appear; they rise from its origin.
  engine::Ref<engine::RectTransform> SystemTipList;

  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr float kBackgroundCloseAlpha = 0.5f;
  static constexpr float kBackgroundFadeSeconds = 0.2f;

  void Awake() override;

  // The background fades from clear to 0.8 black; a fade-out still under way is dropped,
  // so the background stays behind the pop-up that opens now.
  void OpenBlackBG();
  // The background fades from 0.5 black to clear and is hidden at the end.
  void CloseBlackBG();

  void OpenFusionRewardTip(int rewardID);
  void OpenGoldBoxTip();
  void OpenUnLockHoleTip(BagItem* itme);
  void OpenAddTimeTip();
  void OpenLoadTip();
  void OpenClockInTip();
  void OpenDrawTip();
  // A new floating message each call: 1 no free hole, 2 ad not ready.
  void AddSystemTip(int tipID);

 private:
  engine::Tween backgroundFade_;
};

}  // namespace game
