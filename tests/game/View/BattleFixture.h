#pragma once
#include <memory>
#include <string>
#include <vector>

#include <cmath>

#include "content/Projectiles/Projectiles.h"
#include "content/Weapons/WeaponTemplates.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "game/Model/ConfigData/EquipConfigData.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Equip/Weapon/TurretWeapon.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

// A run in play on the shipped stage, with helpers to place target monsters, launch
// projectiles and count what they did. Frames last one physics step (0.02 s).
class BattleTest : public WorldTest {
 protected:
  static constexpr float kStep = 0.02f;
  static constexpr float kStartHP = 100000;

  void SetUp() override {
    WorldTest::SetUp();
    Host.SetFrameSeconds(kStep);
    BuildWorld();
    ASSERT_TRUE(Host.RunUntil([&] { return Manager->IsGameStarted(); }, 20));
    Host.Step();
    ASSERT_EQ(Model->GameStage, game::GameModel::GameStageType::GamePlaying);
    // No monster but the test's own.
    Stage()->SetEnabled(false);
  }

  // The robot dead, without the result screen that would follow: the run stays in play.
  void KillRobot() {
    Robot()->IsDie = true;
    Robot()->IsOpenGameOverView = true;
  }
  void ReviveRobot() {
    Robot()->IsDie = false;
    Robot()->IsOpenGameOverView = false;
  }

  // A monster with plenty of HP that stays put: a tagged solid sphere on a kinematic body,
  // under the stage's monster list. `colliders` tagged spheres side by side along x.
  engine::GameObject* AddMonster(engine::Vector3 at, int colliders = 1, float radius = 0.5f) {
    auto* go = engine::GameObject::Create("Target", Stage()->MonsterList());
    go->Tag = "Monster";
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody>(engine::RigidbodyDef{.UseGravity = false, .IsKinematic = true});
    for (int i = 0; i < colliders; ++i)
      go->AddComponent<engine::SphereCollider>(radius, engine::Vector3{0.3f * static_cast<float>(i), 0, 0});
    auto* item = go->AddComponent<game::MonsterItem>();
    auto data = std::make_shared<game::MonsterData>();
    data->HP = data->MaxHp = kStartHP;
    item->InitAt(data, 1);
    // Targets stay where the test put them: a hit does not knock them back.
    item->Rig = nullptr;
    engine::Physics::SyncTransforms();
    return go;
  }
  static float Damage(engine::GameObject* monster) {
    return kStartHP - monster->GetComponent<game::MonsterItem>()->data->HP;
  }

  // An owned item of a shipped row, its values changed where a case needs it.
  std::shared_ptr<game::EquipData> Item(int equipID, int specialValue = -1, int hurt = -1) {
    auto row = std::make_shared<game::EquipConfigData>(**Model->EquipConfigDic.Find(equipID));
    if (specialValue >= 0) row->SpecialValue = specialValue;
    auto item = std::make_shared<game::EquipData>();
    item->config = row;
    item->Hurt = hurt >= 0 ? hurt : row->Hurt;
    item->AttackTime = row->AttackTime;
    item->ArtID = std::to_string(row->ArtID);
    return item;
  }

  // The projectile template instantiated at a point, facing along `direction`, under the
  // battle-world holder, as a weapon launches it.
  template <class T = game::BulletBase>
  T* Spawn(const std::string& name, engine::Vector3 at, engine::Vector3 direction = {0, 0, 1}) {
    auto tmpl = content::Projectiles::Get(name);
    engine::GameObject* go = engine::Instantiate(*tmpl, at, engine::Quaternion::LookRotation(direction),
                                                 Manager->MainScenes->GetTransform());
    return go->GetComponent<T>();
  }

  // A weapon of an art id in one of the free mounts (11, 13 and 15 hold nothing; the gift
  // weapons in the others are inert probes), equipped with `item` as the robot wears it.
  template <class W = game::TurretWeapon>
  W* Wear(int art, std::shared_ptr<game::EquipData> item, int holeID = 11) {
    engine::GameObject* clone = engine::Instantiate(*content::WeaponTemplates::Make(art));
    clone->GetTransform()->SetParent(Mount(holeID), true);
    clone->SetActive(true);
    auto* weapon = clone->GetComponent<W>();
    weapon->InitEquip(std::move(item));
    return weapon;
  }
  // A point on the ground at a distance and a compass bearing (0 = +z, 90 = +x) from the
  // robot.
  engine::Vector3 AroundRobot(float distance, float bearingDegrees) const {
    const engine::Vector3 at = Robot()->GetTransform()->Position();
    const float a = bearingDegrees * 3.14159265f / 180.0f;
    return {at.x + distance * std::sin(a), kGroundY + 0.6f, at.z + distance * std::cos(a)};
  }
  static constexpr float kGroundY = -12.0f;

  // Effects spawned under the stage's effect list whose name starts with `prefix`.
  int EffectsNamed(const std::string& prefix) const {
    int n = 0;
    for (engine::Transform* t : Stage()->VFXList()->Children())
      if (t->GetGameObject()->Name.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  // Frames until the object is gone (or `maxFrames` ran): -1 when it outlived them.
  int FramesUntilGone(engine::GameObject* go, int maxFrames) {
    engine::Ref<engine::GameObject> ref = go;
    for (int f = 1; f <= maxFrames; ++f) {
      Host.Step();
      if (!ref) return f;
    }
    return -1;
  }
};

}  // namespace gametest
