#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A gold ore on the stage. It pays its gold and destroy score once a digging collider has
// touched each of its active trigger points; then (with EndDestroy) it rises, spins up and
// flies to the HUD's gold counter, disappearing on arrival or after 2 s.
//
// The destroy score goes straight into the run's score, without the level check that monster
// kills make: the next kill raises the level if the score has passed the threshold.
class GoldItem : public engine::Component {
 public:
  static constexpr int kTriggerPoints = 8;
  static constexpr float kFlySpeed = 40;
  static constexpr float kTopSpinDegreesPerSecond = 720;

  // Set up with the stage.
  float DestroyScore = 0;
  int Gold = 0;
  // Active trigger points, 1 to 8: child i of TriggerList is active when i < TriggerNum.
  int TriggerNum = 1;
  bool EndDestroy = true;
  bool OpenTriggerSign = true;
  // The payout effect; its clone hangs under the ore, placed as the template places itself.
  std::shared_ptr<engine::Template> HaveAtVFX;

  // Found on creation.
  int OpenNum = 0;
  engine::Ref<engine::Transform> TriggerList;
  engine::Ref<engine::AudioSource> TriggerAudio;

  // The end animation.
  bool isDie = false;
  float floatSpeed = 0.5f;
  float acceleration = 3;
  float rotateSpeed = 0;
  float StartTime = 0;

  void Awake() override;
  void Update() override;
  // Pays out once every active point has been touched; the trigger points call it.
  void UpdataGoldItem();
  void MakeHaveAtVFX();
  // Starts the end animation without paying, when EndDestroy is set.
  void Bomb();
  // Shows the active points (child i active when i < TriggerNum); run on creation.
  void ApplyTriggerNum();

 private:
  // An ore pays out at most once, whoever calls UpdataGoldItem.
  bool paid_ = false;
};

}  // namespace game
