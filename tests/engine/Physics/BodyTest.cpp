/*
 * Drives rigidbodies through a headless scene and checks where they end up, how fast they move and
 * which contacts they report. A test builds objects with the fixture's helpers, sets velocities,
 * forces or transforms, then lets Steps run the simulation at 0.02 s a step, so 50 steps make one
 * second. Transforms, bodies and raycasts are then compared with values worked out by hand, with
 * tolerances for stepping and contact error. Tables whose cases reuse the same spot reset the
 * scene on each pass, because the fixture resets it only around a whole test.
 */
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ADynamicBodyFallsMovesItsTransformAndComesToRest) {
  MakeGround();
  GameObject* ball = Make("Ball", {0, 0, 0});
  auto* rb = ball->AddComponent<Rigidbody>();
  ball->AddComponent<SphereCollider>(0.5f);
  Steps(50);
  // Free fall for one second: about g/2.
  EXPECT_NEAR(ball->GetTransform()->Position().y, -4.9f, 0.2f);
  EXPECT_NEAR(rb->Velocity().y, -9.81f, 0.3f);
  // Three more seconds let the ball land and settle. The ground is at y = −12 and the radius is
  // 0.5, so the centre stops at −11.5.
  Steps(150);
  EXPECT_NEAR(ball->GetTransform()->Position().y, -11.5f, 0.06f);
  EXPECT_NEAR(rb->Velocity().Magnitude(), 0.0f, 0.1f);
}

TEST_F(PhysicsTest, BodySettingsShapeTheMotion) {
  const struct {
    const char* Name;
    RigidbodyDef Def;
    Vector3 StartVelocity;
    Vector3 ExpectPosition;  // after one second
  } cases[] = {
      {"no gravity keeps its velocity", {.UseGravity = false}, {2, 0, 0}, {2, 0, 0}},
      {"frozen height does not fall", {.Constraints = RigidbodyConstraints::FreezePositionY}, {1, 0, 0}, {1, 0, 0}},
      {"frozen everything stays", {.Constraints = RigidbodyConstraints::FreezeAll}, {3, 3, 0}, {0, 0, 0}},
      {"kinematic ignores velocity and gravity", {.IsKinematic = true}, {3, 0, 0}, {0, 0, 0}},
      // v *= (1 − 2·0.02) each step: 2 · 0.96 · (1 − 0.96^50) units over 50 steps.
      {"drag slows it", {.Drag = 2, .UseGravity = false}, {2, 0, 0}, {0.835f, 0, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene::Reset();
    GameObject* box = Make("Box", {});
    auto* rb = box->AddComponent<Rigidbody>(c.Def);
    box->AddComponent<BoxCollider>();
    rb->SetVelocity(c.StartVelocity);
    Steps(50);
    // The position sums up the whole second, so a setting that took effect late would show here: 2
    // units/s without gravity must give 2 units.
    const Vector3 p = box->GetTransform()->Position();
    EXPECT_NEAR(p.x, c.ExpectPosition.x, 0.05f);
    EXPECT_NEAR(p.y, c.ExpectPosition.y, 0.05f);
    EXPECT_NEAR(p.z, c.ExpectPosition.z, 0.05f);
  }
}

TEST_F(PhysicsTest, AngularVelocityIsInDegreesPerSecondBeforeAndDuringSimulation) {
  GameObject* top = Make("Top", {});
  // Without angular drag the spin stays constant, so half a second at 90 degrees per second turns
  // the body by 45 degrees.
  auto* rb = top->AddComponent<Rigidbody>(RigidbodyDef{.AngularDrag = 0, .UseGravity = false});
  top->AddComponent<BoxCollider>();
  rb->SetAngularVelocity({0, 90, 0});
  EXPECT_NEAR(rb->AngularVelocity().y, 90.0f, 1e-3f);
  Steps(25);  // half a second
  EXPECT_NEAR(rb->AngularVelocity().y, 90.0f, 0.5f);
  EXPECT_NEAR(top->GetTransform()->Rotation().EulerAngles().y, 45.0f, 1.0f);
}

TEST_F(PhysicsTest, ImpulsesChangeVelocityAtOnceEvenBeforeTheFirstStep) {
  GameObject* coin = Make("Coin", {});
  auto* rb = coin->AddComponent<Rigidbody>(RigidbodyDef{.Mass = 2, .UseGravity = false});
  coin->AddComponent<SphereCollider>(0.2f);
  // An impulse is divided by the mass: 3.535534 / 2 = 1.767767 on each axis, readable before a
  // step has run.
  rb->AddForce({-3.535534f, 3.535534f, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->Velocity().x, -1.767767f, 1e-4f);
  // A velocity change leaves the mass out, so 4 gives 4 units/s here, where an impulse of 4 would
  // give 2.
  rb->AddForce({0, 0, 4}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->Velocity().z, 4.0f, 1e-4f);
  Steps(1);
  EXPECT_NEAR(rb->Velocity().y, 1.767767f, 1e-4f);
  // A steady force of 2 N on 2 kg for one second adds 1 unit/s.
  for (int i = 0; i < 50; ++i) {
    // A force lasts for one step and has to be added again before the next. Each adds 2 / 2 · 0.02
    // = 0.02 units/s, and 50 of them raise z from 4 to 5.
    rb->AddForce({0, 0, 2});
    Steps(1);
  }
  EXPECT_NEAR(rb->Velocity().z, 5.0f, 0.02f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
  MakeGround();
  GameObject* crate = Make("Crate", {0, -11.5f, 0});
  auto* rb = crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  Steps(20);
  // Still above the ground, which reaches 60 units from its centre, so the crate stays supported
  // at its new place.
  crate->GetTransform()->SetPosition({20, -11.5f, 5});
  Steps(1);
  // Body and transform must agree after the step: the body takes the new place instead of writing
  // its old one back over the transform.
  EXPECT_NEAR(rb->Position().x, 20, 1e-3f);
  EXPECT_NEAR(crate->GetTransform()->Position().x, 20, 1e-3f);
  Steps(10);
  EXPECT_NEAR(crate->GetTransform()->Position().x, 20, 1e-2f);
  // A moving body keeps its velocity through a teleport.
  rb->SetUseGravity(false);
  GameObject* dart = Make("Dart", {0, 0, 0});
  auto* dartBody = dart->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  dart->AddComponent<SphereCollider>(0.1f);
  dartBody->SetVelocity({0, 0, 10});
  Steps(5);
  // Five steps at 10 units/s brought the dart to z = 1. The teleport puts it back to z = 0, so z =
  // 1 at the end can only come from velocity kept through the move.
  dart->GetTransform()->SetPosition({5, 0, 0});
  Steps(5);
  EXPECT_NEAR(dart->GetTransform()->Position().x, 5, 1e-4f);
  EXPECT_NEAR(dart->GetTransform()->Position().z, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBody) {
  MakeGround();
  GameObject* cart = Make("Cart", {0, -10, 0});
  auto* rb = cart->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  // The cart has no collider of its own; its only shape is this one on the child, 3 units to the
  // side.
  GameObject* wheel = Make("Wheel", {3, -10, 0}, cart->GetTransform());
  wheel->AddComponent<SphereCollider>(0.5f);
  rb->SetVelocity({0, 0, 5});
  Steps(50);
  EXPECT_NEAR(wheel->GetTransform()->Position().z, 5, 0.01f);
  RaycastHit hit;
  // The ray goes down where the wheel should be after one second at 5 units/s. The hit names the
  // object that holds the collider, but the body found on its parent.
  ASSERT_TRUE(Physics::Raycast({3, 0, 5}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), wheel);
  EXPECT_EQ(hit.GetRigidbody(), rb);
}

TEST_F(PhysicsTest, CollisionsNeedADynamicBodyAndNoTrigger) {
  const struct {
    const char* Name;
    RigidbodyDef Def;
    bool Trigger;
    bool Reports;
  } cases[] = {{"dynamic box lands", {}, false, true},
               {"kinematic box on the ground", {.IsKinematic = true}, false, false},
               {"trigger box falls through", {}, true, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene::Reset();
    // The log belongs to the fixture, not the scene, so lines from an earlier case would be
    // counted if it were kept.
    log.clear();
    // The ground gets a probe as well, since each side of a contact is told separately and both
    // are counted below.
    Probe(MakeGround());
    GameObject* box = Make("Box", {0, -11, 0});
    auto* rb = box->AddComponent<Rigidbody>(c.Def);
    box->AddComponent<BoxCollider>()->SetIsTrigger(c.Trigger);
    auto* probe = Probe(box);
    // The box's underside starts 0.5 above the ground. At 2 units/s it needs at most 0.25 s, well
    // inside the 30 steps (0.6 s) that follow.
    rb->SetVelocity({0, -2, 0});
    Steps(30);
    EXPECT_EQ(Count("Box CollisionEnter Ground"), c.Reports ? 1 : 0);
    EXPECT_EQ(Count("Ground CollisionEnter Box"), c.Reports ? 1 : 0);
    if (c.Reports) {
      // Stops the test here if there are no contacts, because the next lines read the first one.
      ASSERT_FALSE(probe->LastCollision.Contacts.empty());
      EXPECT_NEAR(probe->LastCollision.Contacts[0].Normal.y, 1.0f, 1e-3f);
      EXPECT_NEAR(probe->LastCollision.Contacts[0].Point.y, -12.0f, 0.05f);
      // The ground has a collider but no rigidbody, so there is no other body to report.
      EXPECT_EQ(probe->LastCollision.OtherBody, nullptr);
      // The ground, seen from the falling box, comes up toward it.
      EXPECT_GT(probe->LastCollision.RelativeVelocity.y, 0.5f);
      // Lifted away: exit on both sides.
      box->GetTransform()->SetPosition({0, -5, 0});
      // Without gravity or leftover speed the box stays at y = −5 and cannot touch the ground
      // again before the exits are counted.
      rb->SetUseGravity(false);
      rb->SetVelocity({});
      Steps(2);
      EXPECT_EQ(Count("Box CollisionExit Ground"), 1);
      EXPECT_EQ(Count("Ground CollisionExit Box"), 1);
    }
  }
}

TEST_F(PhysicsTest, BodiesOnIgnoredLayersPassThroughEachOther) {
  GameObject* ground = MakeGround();
  const int debris = Layers::Register("BulidDebris");
  Physics::IgnoreLayerCollision(debris, ground->Layer);
  GameObject* chunk = Make("Chunk", {0, -11, 0});
  chunk->Layer = debris;
  chunk->AddComponent<Rigidbody>();
  chunk->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
  // One second of free fall covers about 5 units, far past the −13 checked below. A chunk stopped
  // by the ground would rest near −11.75.
  Steps(50);
  EXPECT_LT(chunk->GetTransform()->Position().y, -13.0f);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ACollidersCentreIsWhereTheBodyTouches) {
  MakeGround();
  // Capsule lifted by its centre so the object's origin is at its feet; one on the body's
  // own object, one on a child (the two ways a body takes its shape).
  const struct {
    const char* Name;
    bool OnChild;
  } cases[] = {{"own object", false}, {"child object", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The scene is not reset between these cases, so the second walker stands 5 units aside, clear
    // of the first.
    GameObject* m = Make(std::string("Walker ") + c.Name, {c.OnChild ? 5.0f : 0.0f, -8, 0});
    auto* rb = m->AddComponent<Rigidbody>(RigidbodyDef{.Constraints = RigidbodyConstraints::FreezeRotation});
    GameObject* holder = c.OnChild ? Make("Body", m->GetTransform()->Position(), m->GetTransform()) : m;
    // Height 2 around a centre 1 above the origin puts the capsule's lowest point at the origin.
    // If the centre were ignored, the origin would come to rest at −11 instead of −12.
    holder->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, Vector3{0, 1, 0});
    Steps(120);
    EXPECT_NEAR(m->GetTransform()->Position().y, -12.0f, 0.06f);
    EXPECT_NEAR(rb->Position().y, -12.0f, 0.06f);
    RaycastHit hit;
    // Starts 5 above the feet, at about y = −7, and must meet the capsule's top at −12 + 2 = −10,
    // so queries see the shifted shape too.
    ASSERT_TRUE(Physics::Raycast(m->GetTransform()->Position() + Vector3{0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.Point.y, -10.0f, 0.06f);
  }
}

TEST_F(PhysicsTest, AKinematicMoveSweepsAndPushes) {
  MakeGround();
  GameObject* door = Make("Door", {-3, -11, 0});
  auto* rb = door->AddComponent<Rigidbody>(RigidbodyDef{.IsKinematic = true});
  door->AddComponent<BoxCollider>(Vector3{1, 2, 4});
  GameObject* crate = Make("Crate", {0, -11.5f, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  Steps(10);
  for (int i = 1; i <= 100; ++i) {
    // Small moves of 0.05 a step carry the door from −3 to 2. Its face, 0.5 ahead of its centre,
    // meets the crate's near side at x = −0.5 after about 40 steps and ends at 2.5, which puts the
    // crate's centre near 3.
    rb->MovePosition({-3 + 0.05f * static_cast<float>(i), -11, 0});
    Steps(1);
  }
  EXPECT_NEAR(door->GetTransform()->Position().x, 2.0f, 1e-3f);
  // The crate was shoved ahead of the door's face.
  EXPECT_GT(crate->GetTransform()->Position().x, 2.9f);
}

}  // namespace
}  // namespace engine::test
