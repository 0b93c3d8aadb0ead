#pragma once
#include <memory>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/UI/Image.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Monster/MonsterItem.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

// A projectile that remembers how it was launched.
class ProbeShot : public game::BulletBase {
 public:
  void InitAt(int hurt, float fireSpeed, engine::Vector3 FireAngle) override {
    Hurt = hurt;
    Speed = fireSpeed;
    Direction = FireAngle;
    ++Launches;
  }
  int Hurt = 0;
  float Speed = 0;
  engine::Vector3 Direction;
  int Launches = 0;
};

// A run in play with the spawner held, the robot standing still, and monsters made to order:
// a body, an agent, a flashing model with a fire point and an HP bar, as every monster
// template has them.
class MonsterTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildWorld();
    Host.Step();
    // The stage builds its walkable surface on its first frame; let that happen before a
    // test lays its own.
    Host.Step();
    ASSERT_TRUE(Manager->IsGameStarted());
    Stage()->SetEnabled(false);
    // Each test lays the walkable ground it needs instead of the stage's.
    engine::NavMesh::Clear();
    if (auto* body = Robot()->GetComponent<engine::Rigidbody>()) body->SetEnabled(false);
    RobotAt = Robot()->GetTransform()->Position();
    Register("Test/Shot", [] {
      auto* go = engine::GameObject::Create("Shot");
      go->AddComponent<ProbeShot>();
      return go;
    });
    Register("Test/Strike", [] { return engine::GameObject::Create("Strike"); });
    Register("Test/Blast", [] { return engine::GameObject::Create("Blast"); });
  }

  // A row that strikes for 5 every second within 2 units, worth 10 gold, 4 energy and 1 point.
  static std::shared_ptr<game::MonsterConfigData> Row(int type = 3) {
    auto row = std::make_shared<game::MonsterConfigData>();
    row->ID = 900 + type;
    row->Type = type;
    row->HP = 30;
    row->MoveSpeed = 4;
    row->Hurt = 5;
    row->AttackTime = 1;
    row->FireSpeed = 15;
    row->AttackRange = 2;
    row->RewardGold = 10;
    row->RewardEnergy = 4;
    row->RewardDestroyNum = 1;
    return row;
  }

  // A monster of that row `offset` from the robot, set up as a spawn sets it up.
  game::MonsterItem* Spawn(std::shared_ptr<game::MonsterConfigData> row, engine::Vector3 offset, bool gun = false) {
    using namespace engine;
    GameObject* go = GameObject::Create("Monster");
    go->Tag = "Monster";
    go->AddComponent<Rigidbody>(RigidbodyDef{
        .UseGravity = false, .IsKinematic = true, .Constraints = RigidbodyConstraints::FreezeRotation});
    go->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, Vector3{0, 1, 0});
    go->AddComponent<NavMeshAgent>();
    GameObject* info = GameObject::Create("InfoUI", go->GetTransform());
    GameObject::Create("HP", info->GetTransform())->AddComponent<Image>();
    GameObject* model = GameObject::Create("Model", go->GetTransform());
    auto* body = model->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::make_shared<Material>());
    GameObject::Create("FirePoint", model->GetTransform())->GetTransform()->SetLocalPosition({0, 1, 0.6f});
    auto* item = go->AddComponent<game::MonsterItem>();
    item->IsUseGun = gun;
    item->Bullet = engine::Resources::Load<Template>(gun ? "Test/Shot" : "Test/Strike");
    item->DieBombVFX = engine::Resources::Load<Template>("Test/Blast");
    item->ModelRendererList.emplace_back(body);
    item->AttackAudio = go->AddComponent<AudioSource>();
    go->GetTransform()->SetPosition(RobotAt + offset);
    go->GetTransform()->SetParent(Stage()->MonsterList(), true);
    auto data = std::make_shared<game::MonsterData>();
    data->InitData(std::move(row));
    item->InitAt(data, ++Manager->ComeID);
    return item;
  }

  static bool Gone(engine::Ref<game::MonsterItem> m) { return !m || m->GetGameObject()->IsDestroyPending(); }
  int Effects(const char* name) const {
    int n = 0;
    for (engine::Transform* t : Stage()->VFXList()->Children())
      if (t->GetGameObject()->Name == name && !t->GetGameObject()->IsDestroyPending()) ++n;
    return n;
  }
  static engine::Color Emission(game::MonsterItem* m) {
    return m->ModelRendererList[0]->GetMaterial()->GetColor("_EmissionColor");
  }

  engine::Vector3 RobotAt;
};

}  // namespace gametest
