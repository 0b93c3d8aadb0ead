#include "PhysicsFixture.h"

namespace engine::test {
namespace {

enum class Mover { DynamicSolid, TriggerBody, KinematicByTransform, ChildSensor, StaticByTransform };
enum class Target { StaticTrigger, StaticSolid, DynamicTriggerBody };

struct PassCase {
  const char* Name;
  Mover Kind;
  Target Other;
  bool Reports;
};

class TriggerPass : public PhysicsTest {
 protected:
  // Sends a small sphere from x = −3 to x = +3 through a unit box at the origin.
  void Run(const PassCase& c) {
    GameObject* box = Make("Box", {});
    auto* boxCol = box->AddComponent<BoxCollider>(Vector3{1, 1, 1});
    if (c.Other == Target::StaticTrigger || c.Other == Target::DynamicTriggerBody) boxCol->SetIsTrigger(true);
    if (c.Other == Target::DynamicTriggerBody) box->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    Probe(box);

    GameObject* mover = Make("Mover", {-3, 0, 0});
    GameObject* shapeOwner = mover;
    Rigidbody* rb = nullptr;
    switch (c.Kind) {
      case Mover::DynamicSolid:
      case Mover::TriggerBody:
        rb = mover->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
        break;
      case Mover::KinematicByTransform:
        mover->AddComponent<Rigidbody>(RigidbodyDef{.IsKinematic = true});
        break;
      case Mover::ChildSensor:
        rb = mover->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
        shapeOwner = Make("Sensor", {-3, 0, 0}, mover->GetTransform());
        break;
      case Mover::StaticByTransform:
        break;
    }
    auto* sphere = shapeOwner->AddComponent<SphereCollider>(0.25f);
    if (c.Kind == Mover::TriggerBody || c.Kind == Mover::ChildSensor || c.Kind == Mover::StaticByTransform)
      sphere->SetIsTrigger(true);
    Probe(mover);

    // 6 units at 5 units/s: 60 steps of 0.1 units.
    for (int i = 0; i < 70; ++i) {
      if (rb)
        rb->SetVelocity({5, 0, 0});
      else
        mover->GetTransform()->SetPosition({-3 + 0.1f * static_cast<float>(i + 1), 0, 0});
      Steps(1);
    }
    if (shapeOwner != mover) mover->Name = "Mover";
  }
};

TEST_F(TriggerPass, EnterStayExitReachBothSides) {
  const PassCase cases[] = {
      {"dynamic solid through static trigger", Mover::DynamicSolid, Target::StaticTrigger, true},
      {"trigger body through static solid", Mover::TriggerBody, Target::StaticSolid, true},
      {"trigger body through static trigger", Mover::TriggerBody, Target::StaticTrigger, true},
      {"kinematic moved by transform through static trigger", Mover::KinematicByTransform, Target::StaticTrigger,
       true},
      {"child trigger of a body through static solid", Mover::ChildSensor, Target::StaticSolid, true},
      {"static trigger through a trigger body", Mover::StaticByTransform, Target::DynamicTriggerBody, true},
      {"static trigger through static trigger", Mover::StaticByTransform, Target::StaticTrigger, false},
      {"static trigger through static solid", Mover::StaticByTransform, Target::StaticSolid, false},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene::Reset();
    log.clear();
    Run(c);
    if (!c.Reports) {
      EXPECT_TRUE(log.empty()) << log.front();
      continue;
    }
    // The mover's collider may sit on a child: name the object that received the call.
    const std::string moverCol = c.Kind == Mover::ChildSensor ? "Sensor" : "Mover";
    EXPECT_EQ(Count("Box TriggerEnter " + moverCol), 1);
    EXPECT_EQ(Count("Box TriggerExit " + moverCol), 1);
    EXPECT_EQ(Count("Mover TriggerEnter Box"), 1);
    EXPECT_EQ(Count("Mover TriggerExit Box"), 1);
    // About 1.5 units of overlap at 0.1 per step.
    EXPECT_GE(Count("Box TriggerStay " + moverCol), 10);
    EXPECT_LE(Count("Box TriggerStay " + moverCol), 16);
    EXPECT_EQ(Count("Mover TriggerStay Box"), Count("Box TriggerStay " + moverCol));
    // Order on one side: enter, stays, exit.
    std::vector<std::string> boxSide;
    for (auto& l : log)
      if (l.rfind("Box ", 0) == 0) boxSide.push_back(l);
    ASSERT_FALSE(boxSide.empty());
    EXPECT_EQ(boxSide.front(), "Box TriggerEnter " + moverCol);
    EXPECT_EQ(boxSide.back(), "Box TriggerExit " + moverCol);
  }
}

enum class Leave { Destroy, Deactivate, DeactivateParent, DisableCollider };

TEST_F(PhysicsTest, LeavingPlayInsideATriggerSendsNoExit) {
  const struct {
    const char* Name;
    Leave How;
  } cases[] = {{"destroy", Leave::Destroy},
               {"deactivate", Leave::Deactivate},
               {"deactivate parent", Leave::DeactivateParent},
               {"disable collider", Leave::DisableCollider}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene::Reset();
    log.clear();
    GameObject* zone = Make("Zone", {});
    zone->AddComponent<SphereCollider>(2.0f)->SetIsTrigger(true);
    Probe(zone);
    GameObject* holder = Make("Holder", {});
    GameObject* visitor = Make("Visitor", {}, holder->GetTransform());
    visitor->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    auto* col = visitor->AddComponent<SphereCollider>(0.5f);
    Probe(visitor);
    Steps(3);
    ASSERT_EQ(Count("Zone TriggerEnter Visitor"), 1);
    switch (c.How) {
      case Leave::Destroy: Destroy(visitor); break;
      case Leave::Deactivate: visitor->SetActive(false); break;
      case Leave::DeactivateParent: holder->SetActive(false); break;
      case Leave::DisableCollider: col->SetEnabled(false); break;
    }
    const int staysBefore = Count("Zone TriggerStay Visitor");
    Steps(5);
    EXPECT_EQ(Count("Zone TriggerExit Visitor"), 0);
    EXPECT_EQ(Count("Visitor TriggerExit Zone"), 0);
    // No stays either once it is out of play; a destroyed object stays in play until the
    // end of the next frame.
    EXPECT_EQ(Count("Zone TriggerStay Visitor") - staysBefore, c.How == Leave::Destroy ? 1 : 0);
    if (c.How == Leave::Deactivate) {
      visitor->SetActive(true);
      Steps(2);
      EXPECT_EQ(Count("Zone TriggerEnter Visitor"), 2);
    }
  }
}

// Destroys, deactivates and creates colliders from inside its own trigger callbacks.
class Vandal : public Component {
 public:
  int Enters = 0;
  void OnTriggerEnter(Collider* other) override {
    ++Enters;
    other->GetGameObject()->SetActive(false);
    GameObject* spawned = GameObject::Create("Spawned");
    spawned->GetTransform()->SetPosition(GetTransform()->Position());
    spawned->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    spawned->AddComponent<SphereCollider>(0.3f);
    Destroy(other->GetGameObject());
  }
};

TEST_F(PhysicsTest, CallbacksMayDestroyDeactivateAndCreate) {
  GameObject* zone = Make("Zone", {});
  zone->AddComponent<BoxCollider>(Vector3{4, 4, 4})->SetIsTrigger(true);
  auto* vandal = zone->AddComponent<Vandal>();
  Probe(zone);
  // Three visitors arrive in the same step; each gets knocked out of play on entry.
  for (int i = 0; i < 3; ++i) {
    GameObject* v = Make("Visitor" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0});
    v->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    v->AddComponent<SphereCollider>(0.2f);
  }
  Steps(1);
  EXPECT_EQ(vandal->Enters, 3);
  Steps(1);
  // The spawned bodies joined the world after the sweep and enter on the next step.
  EXPECT_EQ(Count("Zone TriggerEnter Spawned"), 3);
  EXPECT_EQ(Count("Zone TriggerExit Visitor0"), 0);
  Steps(3);
  EXPECT_EQ(Scene::FindObject("Visitor0"), nullptr);
}

TEST_F(PhysicsTest, ATriggerThatLeavesPlayMidSweepGetsNoFurtherCalls) {
  // The first visitor's entry switches the gate off: the second visitor, entering in the
  // same step, must not reach the gate afterwards.
  class Gate : public Component {
   public:
    void OnTriggerEnter(Collider*) override { GetGameObject()->SetActive(false); }
  };
  GameObject* gate = Make("Gate", {});
  gate->AddComponent<SphereCollider>(3.0f)->SetIsTrigger(true);
  gate->AddComponent<Gate>();
  Probe(gate);
  for (int i = 0; i < 2; ++i) {
    GameObject* v = Make("V" + std::to_string(i), {static_cast<float>(i), 0, 0});
    v->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    v->AddComponent<SphereCollider>(0.2f);
    Probe(v);
  }
  Steps(2);
  int gateEnters = Count("Gate TriggerEnter V0") + Count("Gate TriggerEnter V1");
  EXPECT_EQ(gateEnters, 1);
  EXPECT_EQ(Count("V0 TriggerEnter Gate") + Count("V1 TriggerEnter Gate"), 1);
}

TEST_F(PhysicsTest, IgnoredLayersReportNothing) {
  const int a = Layers::Register("Shots");
  const int b = Layers::Register("Ghosts");
  Physics::IgnoreLayerCollision(a, b);
  GameObject* zone = Make("Zone", {});
  zone->Layer = b;
  zone->AddComponent<SphereCollider>(2.0f)->SetIsTrigger(true);
  Probe(zone);
  GameObject* shot = Make("Shot", {});
  shot->Layer = a;
  shot->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  shot->AddComponent<SphereCollider>(0.2f)->SetIsTrigger(true);
  Steps(3);
  EXPECT_TRUE(log.empty());
  // Moving the shot to another layer at run time lets it meet the zone.
  shot->Layer = 0;
  Steps(2);
  EXPECT_EQ(Count("Zone TriggerEnter Shot"), 1);
  // And switching the matrix back on for the zone's layer pair takes effect too.
  Physics::IgnoreLayerCollision(0, b);
  Steps(2);
  EXPECT_EQ(Count("Zone TriggerExit Shot"), 1);
}

}  // namespace
}  // namespace engine::test
