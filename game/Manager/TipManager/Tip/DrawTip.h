#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The lucky wheel of the bag window: one free spin and one ad spin per UTC day. A spin
// turns the pointer from where the last one left it, from a random speed of 800 to 1199
// degrees a second slowing by 500 each second; where it stops picks 1000 banked gold or one
// of four items. Every finished spin fills half the box, which pays 1000 banked gold once
// full.
class DrawTip : public engine::Component {
 public:
  static constexpr int kMinSpeed = 800;
  static constexpr int kMaxSpeed = 1199;
  static constexpr float kSlowdownPerSecond = 500;
  static constexpr int kBoxGold = 1000;

  engine::Ref<engine::Button> ReturnBtn;
  engine::Ref<engine::Button> SpinBtn;
  engine::Ref<engine::Button> AdSpinBtn;
  engine::Ref<engine::Button> BoxBtn;
  // Turns about its Z axis; its local Z angle picks the prize.
  engine::Ref<engine::RectTransform> Pointer;
  // The box's progress, half per spin.
  engine::Ref<engine::Image> ProggressBar;

  void Awake() override;
  void Update() override;

  void OpenTip();
  void CloseTip();
  // A spin of either kind is still to be had today: the bag's wheel button shows its dot.
  bool RedPoint() const;

  void SpinBtnDown();
  void AdSpinBtnDown();
  void BoxBtnDown();
  void ReturnBtnDown();
  // A spin at a new random speed, with no test and nothing recorded.
  void StartRotation();

  bool IsTimestampToday(int64_t timestamp) const;
  int64_t GetUtcTimestamp() const;

  bool IsOpenNow() const { return IsOpen; }
  bool IsRotating() const { return isRotating; }
  float RotateSpeed() const { return rotateSpeed; }

 private:
  // The last spin of this kind lies on today's UTC date or later by the clock now: then the
  // button is disabled and true returned. Checked again at each spin, as the clock may have
  // been set back after the wheel opened.
  bool SpunByTheClock(engine::Button* button, int64_t spinTime);
  void CheckPrize();
  void RefreshSpinButtons();

  float rotateSpeed = 0;
  bool isRotating = false;
  bool IsOpen = false;
};

}  // namespace game
