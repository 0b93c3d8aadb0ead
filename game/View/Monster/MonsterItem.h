#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Template.h"
#include "engine/Math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class MonsterData;

// One live monster of the stage. While a run is played it chases the robot with its agent,
// strikes or shoots once the robot is within its attack range, shows its HP bar for 2 s
// after each hit, flashes and is knocked back when hit, and when its HP runs out pays its
// rewards once, leaves its death effect and goes.
//
// Weapons and projectiles hurt it only through Attacked; several hits may land in one
// frame, and however many do, the death is dealt with once (IsDie).
class MonsterItem : public engine::Component {
 public:
  static constexpr float kInfoUISeconds = 2.0f;
  static constexpr float kFlashSeconds = 0.15f;
  static constexpr float kKnockbackSeconds = 0.2f;
  static constexpr float kKnockbackSpeedPerUnit = 10.0f;
  // Kind 1 leaves beyond this distance from the robot; kind 2 hurries beyond the other.
  static constexpr float kLeaveDistance = 50.0f;
  static constexpr float kHurryDistance = 30.0f;

  // Set up with the template.
  // True: the monster shoots (FireAt); false: it strikes (AttackAt).
  bool IsUseGun = false;
  // The projectile of a shooter, the strike effect of a striker.
  std::shared_ptr<engine::Template> Bullet;
  // The renderers that flash white when hit.
  std::vector<engine::Ref<engine::MeshRenderer>> ModelRendererList;
  // May be empty.
  engine::Ref<engine::AudioSource> AttackAudio;
  std::shared_ptr<engine::Template> DieBombVFX;

  // Found on creation under the monster's own node.
  engine::Ref<engine::GameObject> InfoUI;
  engine::Ref<engine::Image> HPImage;
  engine::Ref<engine::Transform> Model;
  // Where shots and strikes start; its forward is the shooting direction.
  engine::Ref<engine::Transform> FirePoint;
  engine::Ref<engine::NavMeshAgent> NavAI;
  engine::Ref<engine::Rigidbody> Rig;

  std::shared_ptr<MonsterData> data;
  // The spawn number this monster was given; also its agent's avoidance priority.
  int ComeID = 0;
  bool IsDie = false;
  bool IsCanFire = false;
  float fireTime = 0;
  bool IsFlash = false;
  float InfoUITime = 0;

  void Awake() override;
  // Set-up right after spawning, with the monster's record and the spawn counter.
  void InitAt(std::shared_ptr<MonsterData> data, int comeID);
  void Update() override;

  // Takes num damage; BombPoint is the direction of the hit (the knock-back direction).
  void Attacked(int num, engine::Vector3 BombPoint);
  // One shot: the projectile leaves the fire point along its forward.
  void FireAt();
  // One strike: the strike effect at the fire point, the robot hit at once.
  void AttackAt();
  // Stops the agent and pushes the body along BombPoint for a moment.
  void ApplyKnockback(engine::Vector3 BombPoint);
  void MoveAt() {}

 private:
  void Behave(float dt);
  void Die();
  void Flash();
  engine::Routine FlashRoutine();
  engine::Routine KnockbackRoutine();
  engine::Transform* EffectList() const;
};

}  // namespace game
