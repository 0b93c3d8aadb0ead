/*
 * Runs navigation agents on a small walled stage and checks where they end up, how they treat
 * outside pushes and what the surface is built from. SetUp places the ground and wall under one
 * stage object and builds the mesh from it, so an agent has a surface before it is made. Tests
 * then give destinations and advance the host at 60 frames per second, watching the transform that
 * agent, physics and test all move. Most bounds are loose on purpose of geometry, not exact paths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"

namespace engine::test {
namespace {

// A 40 × 40 stage at y = −12 with a wall across the middle: x = 0, z from −8 to 8.
class NavigationTest : public ::testing::Test {
 protected:
  // The wall is 3 high with its centre at −10.5, so it stands on the ground at −12. Both objects
  // are children of the stage, the root handed to Build. A failed assertion here keeps the test
  // body from running without a mesh.
  void SetUp() override {
    Scene::Reset();
    stage = GameObject::Create("Stage");
    GameObject* ground = GameObject::Create("Ground", stage->GetTransform());
    ground->GetTransform()->SetPosition({0, -12, 0});
    MeshCollider::AddPlane(ground, 40, 40);
    GameObject* wall = GameObject::Create("Wall", stage->GetTransform());
    wall->GetTransform()->SetPosition({0, -10.5f, 0});
    wall->AddComponent<BoxCollider>(Vector3{1, 3, 16});
    ASSERT_TRUE(NavMesh::Build(stage));
  }
  void TearDown() override { Scene::Reset(); }

  // Positioned before the agent is added, so the agent starts from its intended place on the
  // surface.
  NavMeshAgent* MakeAgent(Vector3 at, float speed = 4) {
    GameObject* go = GameObject::Create("Agent");
    go->GetTransform()->SetPosition(at);
    auto* a = go->AddComponent<NavMeshAgent>();
    a->SetSpeed(speed);
    a->SetAcceleration(20);
    return a;
  }
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  // The wall's half width of 0.5 is widened by the agent's radius, less 0.1 of tolerance: a radius
  // of 0.5 gives |x| < 0.9.
  static bool InsideWall(Vector3 p, float r) { return std::fabs(p.x) < 0.5f + r - 0.1f && std::fabs(p.z) < 8.0f; }

  HeadlessHost host{1.0f / 60.0f};
  GameObject* stage = nullptr;
};

TEST_F(NavigationTest, AnAgentWalksAroundTheWallToItsDestination) {
  NavMeshAgent* a = MakeAgent({-10, -12, 0});
  // The straight line crosses the middle of the wall. Around an end at z = ±8 the way is at least
  // 2 × √(10² + 8²) ≈ 25.6, hence the bound of 24 below.
  const Vector3 target{10, -12, 0};
  a->SetDestination(target);
  host.Run(3);
  EXPECT_TRUE(a->HasPath());
  // Around the wall's end is well over the 20 units straight across.
  EXPECT_GT(a->RemainingDistance(), 24.0f);
  bool entered = false;
  const bool arrived = host.RunUntil(
      [&] {
        // Remembers a touch from any checked frame; looking just at the end would miss an agent
        // that cut through the wall on its way.
        entered = entered || InsideWall(a->GetTransform()->Position(), a->Radius());
        return Flat(a->GetTransform()->Position(), target) < 0.2f;
      },
      60 * 15);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(entered);
  EXPECT_NEAR(a->GetTransform()->Position().y, -12.0f, 0.25f);
  host.Run(30);
  EXPECT_LT(a->Velocity().Magnitude(), 0.2f);
  EXPECT_LT(a->RemainingDistance(), 0.2f);
}

// The lane at z = −12 passes beyond the wall's end, so the walk is straight and sideways changes
// come from the pushes alone.
TEST_F(NavigationTest, StoppedAgentsHoldAndPickUpWhereTheyWerePushed) {
  NavMeshAgent* a = MakeAgent({-10, -12, -12});
  const Vector3 target{10, -12, -12};
  a->SetDestination(target);
  host.Run(60);
  const Vector3 halted = a->GetTransform()->Position();
  // Makes sure the agent was really under way, or the stop below would prove nothing.
  ASSERT_GT(halted.x, -8.0f);
  a->SetIsStopped(true);
  host.Run(60);
  EXPECT_LT(Flat(a->GetTransform()->Position(), halted), 0.15f);
  EXPECT_EQ(a->Velocity().Magnitude(), 0.0f);

  // Knocked 3 units sideways while stopped (as physics would): it stays where it was put.
  const Vector3 pushed = halted + Vector3{0, 0, 3};
  a->GetTransform()->SetPosition(pushed);
  host.Run(30);
  EXPECT_LT(Flat(a->GetTransform()->Position(), pushed), 1e-3f);

  // Resumed, it walks on from there rather than jumping back.
  a->SetIsStopped(false);
  host.Run(2);
  // Two frames at speed 4 cover about 0.13 units. Jumping back to the old spot would be 3 units
  // off.
  EXPECT_LT(Flat(a->GetTransform()->Position(), pushed), 0.3f);
  EXPECT_TRUE(host.RunUntil([&] { return Flat(a->GetTransform()->Position(), target) < 0.2f; }, 60 * 10));

  // Pushed while walking: it goes on from the new spot.
  a->SetDestination({-10, -12, -12});
  host.Run(30);
  const Vector3 shoved = a->GetTransform()->Position() + Vector3{0, 0, 1.5f};
  a->GetTransform()->SetPosition(shoved);
  // One frame is under 0.07 units of walking, so returning to the path from the 1.5 unit shove
  // would show.
  host.Run(1);
  EXPECT_LT(Flat(a->GetTransform()->Position(), shoved), 0.3f);
}

// The agent starts 8 units away and should halt about 3 short; the bounds leave room for braking.
// The destination itself remains the requested point.
TEST_F(NavigationTest, StoppingDistanceHaltsShort) {
  NavMeshAgent* a = MakeAgent({-10, -12, 12});
  a->SetStoppingDistance(3);
  const Vector3 target{-2, -12, 12};
  a->SetDestination(target);
  host.Run(60 * 6);
  const float left = Flat(a->GetTransform()->Position(), target);
  EXPECT_GT(left, 2.0f);
  EXPECT_LT(left, 3.5f);
  EXPECT_LT(a->Velocity().Magnitude(), 0.2f);
  EXPECT_EQ(a->Destination().x, target.x);
}

TEST_F(NavigationTest, WarpAndSampleSnapToTheSurface) {
  NavMeshHit hit;
  // The last argument is the search distance. The first point is 2 above the ground and is found;
  // the next is 22 above, and the third lies 40 beyond the stage's edge at 20.
  ASSERT_TRUE(NavMesh::SamplePosition({5, -10, 5}, hit, 3));
  EXPECT_NEAR(hit.Position.y, -12.0f, 0.25f);
  EXPECT_FALSE(NavMesh::SamplePosition({5, 10, 5}, hit, 3));
  EXPECT_FALSE(NavMesh::SamplePosition({60, -12, 60}, hit, 3));

  NavMeshAgent* a = MakeAgent({-10, -12, 0});
  host.Run(2);
  EXPECT_TRUE(a->IsOnNavMesh());
  // Lands on the other side of the wall without walking, and the height is pulled from −11 to the
  // surface. Ten more frames show that the agent does not return to its old place.
  EXPECT_TRUE(a->Warp({10, -11, 5}));
  EXPECT_NEAR(a->GetTransform()->Position().x, 10, 0.1f);
  EXPECT_NEAR(a->GetTransform()->Position().y, -12, 0.25f);
  host.Run(10);
  EXPECT_NEAR(a->GetTransform()->Position().x, 10, 0.1f);
}

TEST_F(NavigationTest, MoreImportantAgentsKeepTheirLine) {
  // Two agents meet head-on along z = 12; the one with the lower priority value should
  // leave its line less than the other. Out-of-range values are clamped, not rejected.
  NavMeshAgent* first = MakeAgent({-10, -12, 12}, 3);
  NavMeshAgent* second = MakeAgent({10, -12, 12.2f}, 3);
  first->SetAvoidancePriority(-5);
  second->SetAvoidancePriority(400);
  first->SetDestination({10, -12, 12});
  second->SetDestination({-10, -12, 12.2f});
  // The largest sideways departure of each agent, measured from its own line: z = 12 for the first
  // and 12.2 for the second.
  float firstOff = 0, secondOff = 0;
  // The result is not used; the distances are checked again afterwards, so running out of the 20 s
  // shows which agent failed to arrive.
  host.RunUntil(
      [&] {
        firstOff = std::max(firstOff, std::fabs(first->GetTransform()->Position().z - 12));
        secondOff = std::max(secondOff, std::fabs(second->GetTransform()->Position().z - 12.2f));
        return Flat(first->GetTransform()->Position(), {10, -12, 12}) < 0.3f &&
               Flat(second->GetTransform()->Position(), {-10, -12, 12.2f}) < 0.3f;
      },
      60 * 20);
  EXPECT_LT(Flat(first->GetTransform()->Position(), {10, -12, 12}), 0.3f);
  EXPECT_LT(Flat(second->GetTransform()->Position(), {-10, -12, 12.2f}), 0.3f);
  EXPECT_LT(firstOff, secondOff);
}

TEST_F(NavigationTest, ABodyWithAnAgentWalksAndTakesAKnock) {
  // A monster-like setup: dynamic body with a capsule, steered by its agent.
  GameObject* go = GameObject::Create("Monster");
  go->GetTransform()->SetPosition({-10, -12, 6});
  go->AddComponent<Rigidbody>(RigidbodyDef{.Constraints = RigidbodyConstraints::FreezeRotation});
  // The centre is 1 up on a capsule of height 2, so the object's position is at its foot, level
  // with the ground as the agent expects.
  go->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, Vector3{0, 1, 0});
  auto* rb = go->GetComponent<Rigidbody>();
  auto* a = go->AddComponent<NavMeshAgent>();
  a->SetSpeed(4);
  a->SetDestination({-10, -12, -6});
  host.Run(60);
  EXPECT_LT(go->GetTransform()->Position().z, 4.0f);
  // Knockback: stop, shove, then resume.
  a->SetIsStopped(true);
  // The agent is stopped first so that it does not steer against the shove. 12 frames at 10 units
  // per second are 2 units, taking x from −10 to about −8.
  rb->SetVelocity({10, 0, 0});
  host.Run(12);
  // Ends the slide before the agent resumes, so the position noted next is where it must walk on
  // from.
  rb->SetVelocity({});
  const Vector3 knocked = go->GetTransform()->Position();
  EXPECT_GT(knocked.x, -8.5f);
  a->SetIsStopped(false);
  host.Run(2);
  EXPECT_LT(Flat(go->GetTransform()->Position(), knocked), 0.3f);
  EXPECT_TRUE(host.RunUntil([&] { return Flat(go->GetTransform()->Position(), {-10, -12, -6}) < 0.3f; }, 60 * 10));
  EXPECT_NEAR(go->GetTransform()->Position().y, -12.0f, 0.3f);
}

// The crate is under the stage but has a Rigidbody, so it must be left out. Baked in, it would
// cover the ground from −12 to −10, and a search of 0.5 from its middle would find no surface at
// −12.
TEST_F(NavigationTest, MovingBodiesAreNotPartOfTheSurface) {
  GameObject* crate = GameObject::Create("Crate", stage->GetTransform());
  crate->GetTransform()->SetPosition({10, -11, 10});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>(Vector3{4, 2, 4});
  ASSERT_TRUE(NavMesh::Build(stage));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({10, -12, 10}, hit, 0.5f));
  EXPECT_NEAR(hit.Position.y, -12.0f, 0.25f);

  GameObject* empty = GameObject::Create("Empty");
  {
    // Captures the log for this scope so the message can be checked.
    LogCapture capture;
    EXPECT_FALSE(NavMesh::Build(empty));
    EXPECT_TRUE(capture.Contains("no static colliders"));
  }
  // The failed build also drops the mesh built earlier, so callers cannot go on using the old
  // surface after a false result.
  EXPECT_FALSE(NavMesh::IsBuilt());
}

}  // namespace
}  // namespace engine::test
