#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/FillReward/GoldCounter.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::FillRewardItem;

namespace {

// A run in play with the spawner held and pickups made to order: a falling body with a
// spinning model and a hidden pick-up effect.
class PickupTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildWorld();
    Host.Step();
    ASSERT_TRUE(Manager->IsGameStarted());
    Stage()->SetEnabled(false);
    if (auto* body = Robot()->GetComponent<Rigidbody>()) body->SetEnabled(false);
    // The tests collect by hand; the robot's own pick-up range stays out of it.
    if (Transform* range = Robot()->GetTransform()->Find("FillUpRange")) range->GetGameObject()->SetActive(false);
  }

  FillRewardItem* Drop(int type, int amount, Vector3 at) {
    GameObject* go;
    FillRewardItem* item;
    {
      Scene::BuildScope scope;
      go = GameObject::Create("Pickup", Stage()->VFXList());
      go->Tag = "FillReward";
      go->GetTransform()->SetPosition(at);
      go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
      go->AddComponent<SphereCollider>(0.3f)->SetIsTrigger(true);
      item = go->AddComponent<FillRewardItem>();
      item->FillType = type;
      item->Model = GameObject::Create("Model", go->GetTransform());
      item->PickUpVFX = GameObject::Create("PickUpVFX", go->GetTransform());
      item->PickUpVFX->SetActive(false);
    }
    item->InitAt(amount);
    return item;
  }
  Vector3 RobotAt() const { return Robot()->GetTransform()->Position(); }
};

TEST_F(PickupTest, APickupPopsOutTowardItsOwnSide) {
  struct Case {
    int Type;
    float SideX;
  };
  for (Case c : {Case{1, -1}, Case{2, 1}, Case{5, 1}}) {
    FillRewardItem* p = Drop(c.Type, 1, RobotAt() + Vector3{0, 0, 10});
    const Vector3 v = p->rb->Velocity();
    EXPECT_NEAR(v.x, c.SideX * 3.535534f, 1e-3f) << c.Type;
    EXPECT_NEAR(v.y, 3.535534f, 1e-3f) << c.Type;
    EXPECT_NEAR(v.Magnitude(), 5, 1e-3f) << c.Type;
  }
}

TEST_F(PickupTest, CollectingPaysOnceAtOnceAndTheFlightEndsAtItsTarget) {
  struct Case {
    const char* Name;
    int Type;
    bool RobotDead;
    int Gold, Energy;  // paid
  };
  const Case cases[] = {
      {"gold", 1, false, 25, 0},
      {"energy", 2, false, 0, 25},
      {"energy for a dead robot", 2, true, 0, 0},
      {"gold for a dead robot", 1, true, 25, 0},
      {"an unknown kind", 7, false, 0, 0},
  };
  for (const Case& c : cases) {
    Model->NowMoney = 0;
    Model->EnergyHP = 50;
    Robot()->IsDie = c.RobotDead;
    Ref<FillRewardItem> p = Drop(c.Type, 25, RobotAt() + Vector3{0, 0, 12});
    Host.Step();
    // The pick-up range overlaps it on many physics steps.
    for (int step = 0; step < 5; ++step) p->FillUpAt();
    EXPECT_EQ(Model->NowMoney, c.Gold) << c.Name;
    EXPECT_EQ(Model->EnergyHP, 50 + c.Energy) << c.Name;
    EXPECT_TRUE(p->PickUpVFX->ActiveSelf()) << c.Name;
    // The target is asked afresh every frame: the camera, and the counter with it, follow the robot.
    auto target = [&] { return c.Type == 1 ? game::GoldCounter::Point() : RobotAt(); };
    float closest = Vector3::Distance(p->GetTransform()->Position(), target());
    for (int frame = 0; frame < 120 && p; ++frame) {
      Host.Step();
      if (p) closest = std::min(closest, Vector3::Distance(p->GetTransform()->Position(), target()));
    }
    EXPECT_FALSE(p) << c.Name << " still flying";
    EXPECT_LE(closest, 1.7f) << c.Name;
    // Paid when collected, never again on arrival.
    EXPECT_EQ(Model->NowMoney, c.Gold) << c.Name;
    EXPECT_EQ(Model->EnergyHP, 50 + c.Energy) << c.Name;
  }
  Robot()->IsDie = false;
}

TEST_F(PickupTest, AnUncollectedPickupBesideTheRobotWaitsToBeCollected) {
  Model->EnergyHP = 50;
  Ref<FillRewardItem> p = Drop(2, 10, RobotAt() + Vector3{0.5f, 0, 0});
  p->rb->SetVelocity(Vector3::Zero());
  Host.RunSeconds(1);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->IsFillUp);
  EXPECT_EQ(Model->EnergyHP, 50);
  // It still spins where it lies.
  EXPECT_GT(std::abs(p->Model->GetTransform()->LocalEulerAngles().y - 0), 45.0f);
  p->FillUpAt();
  EXPECT_EQ(Model->EnergyHP, 60);
  Host.Step();
  EXPECT_FALSE(p);
}

}  // namespace
}  // namespace gametest
