#pragma once
#include "engine/Core/Component.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

// A gold or energy pickup dropped by a monster. It pops out and spins; the robot's pick-up
// range collects it, paying at once, and it then flies off: gold to the HUD's gold counter,
// energy into the robot, and goes on arrival.
class FillRewardItem : public engine::Component {
 public:
  static constexpr int kGold = 1;
  static constexpr int kEnergy = 2;
  static constexpr float kSpinDegreesPerSecond = 90;
  static constexpr float kGoldFlightSpeed = 40;
  static constexpr float kEnergyFlightSpeed = 20;
  static constexpr float kArrivalDistance = 1;
  // Five units of impulse at 45° upward: gold pops toward −x, energy toward +x.
  static constexpr float kPopImpulse = 3.535534f;

  // Set up with the template: 1 gold, 2 energy.
  int FillType = kGold;
  // Shown when the pickup is collected.
  engine::Ref<engine::GameObject> PickUpVFX;
  // The visible body that spins.
  engine::Ref<engine::GameObject> Model;
  engine::Ref<engine::Rigidbody> rb;
  bool IsFillUp = false;
  int RewardNum = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Launches a freshly spawned pickup with its amount.
  void InitAt(int num);
  // Collects the pickup and pays its amount; only the first call counts.
  void FillUpAt();
};

}  // namespace game
