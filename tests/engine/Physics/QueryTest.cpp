/*
 * Checks raycasts, sphere casts and overlap queries against a small fixed scene: the ground, a
 * solid crate and a hovering trigger. The scene is rebuilt for each test, and the expected
 * distances follow from its sizes. Most checks run without a simulation step, so they also show
 * that colliders can be queried as soon as they are created.
 */
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base set-up resets the scene, so it has to come before anything is built here.
    PhysicsTest::SetUp();
    ground = MakeGround();
    groundMask = Layers::GetMask({"Ground"});
    // A crate standing on the ground at x = 10, on the default layer.
    crate = Make("Crate", {10, -11, 0});
    // Two units high around y = −11, so its top is at −10 and its underside meets the ground at
    // −12.
    crate->AddComponent<BoxCollider>(Vector3{2, 2, 2});
    // A trigger hovering at x = 20.
    zone = Make("Zone", {20, -8, 0});
    zone->AddComponent<SphereCollider>(1.0f)->SetIsTrigger(true);
  }
  GameObject* ground = nullptr;
  GameObject* crate = nullptr;
  GameObject* zone = nullptr;
  uint32_t groundMask = 0;
};

TEST_F(QueryTest, RayAndSphereCastsFindTheGround) {
  const struct {
    const char* Name;
    bool Sphere;
    Vector3 Origin;
    uint32_t Mask;
    QueryTriggerInteraction Triggers;
    const char* Hit;  // null: no hit
    float Distance;
    float PointY;
  } cases[] = {
      {"ray down to the ground", false, {0, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, "Ground",
       12, -12},
      {"ray down onto the crate", false, {10, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, "Crate",
       10, -10},
      {"ground mask sees through the crate", false, {10, 0, 0}, 0, QueryTriggerInteraction::UseGlobal, "Ground", 12,
       -12},
      {"ray meets the trigger", false, {20, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, "Zone", 7,
       -7},
      {"ray told to ignore triggers", false, {20, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::Ignore,
       "Ground", 12, -12},
      {"sphere cast to the ground", true, {0, 0, 0}, 0, QueryTriggerInteraction::UseGlobal, "Ground", 11, -12},
      {"sphere cast onto the crate", true, {10, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal,
       "Crate", 9, -10},
      {"ray beside the ground", false, {100, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, nullptr,
       0, 0},
      {"ray too short", false, {0, 0, 0}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, nullptr, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A mask of 0 in the table stands for the ground's layer alone, not for an empty mask.
    const uint32_t mask = c.Mask ? c.Mask : groundMask;
    // The short reach is picked by the row's name: 5 units end above the ground 12 below. Renaming
    // that row would give it 100 and make it hit. The ray beside the ground keeps 100 and misses
    // because the ground ends at x = 60.
    const float reach = c.Hit || std::string(c.Name) != "ray too short" ? 100.0f : 5.0f;
    RaycastHit hit;
    const bool found = c.Sphere ? Physics::SphereCast(c.Origin, 1.0f, {0, -1, 0}, hit, reach, mask, c.Triggers)
                                : Physics::Raycast(c.Origin, {0, -1, 0}, hit, reach, mask, c.Triggers);
    ASSERT_EQ(found, c.Hit != nullptr);
    if (!c.Hit) continue;
    EXPECT_EQ(hit.GetGameObject()->Name, c.Hit);
    // For a sphere cast this is how far the centre travels: 12 down to the ground less the radius
    // of 1 gives 11, while the hit point still lies on the surface at −12.
    EXPECT_NEAR(hit.Distance, c.Distance, 0.05f);
    EXPECT_NEAR(hit.Point.y, c.PointY, 0.05f);
    EXPECT_NEAR(hit.Normal.y, 1.0f, 1e-3f);
  }
}

TEST_F(QueryTest, OverlapListsEachColliderOnce) {
  // A body with two colliders, one on a child: found twice, once per collider.
  GameObject* monster = Make("Monster", {0, -10, 0});
  monster->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  monster->AddComponent<CapsuleCollider>(0.5f, 2.0f);
  GameObject* head = Make("Head", {0, -8.5f, 0}, monster->GetTransform());
  head->AddComponent<SphereCollider>(0.4f);
  // A static object with two colliders of its own.
  GameObject* rock = Make("Rock", {2, -10, 0});
  rock->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  rock->AddComponent<SphereCollider>(0.6f)->SetIsTrigger(true);

  auto owners = [](const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) {
      // Colliders of a body go by the body's name, so the one on Head is listed as Monster. Those
      // without a body go by their own object.
      Rigidbody* rb = c->AttachedRigidbody();
      names.push_back(rb ? rb->GetGameObject()->Name : c->GetGameObject()->Name);
    }
    // Sorted so that the comparison does not depend on the order in which the query finds things.
    std::sort(names.begin(), names.end());
    return names;
  };
  using V = std::vector<std::string>;
  // Spans y from −10 to −8: the top of the capsule, which ends at −9, and the head, which starts
  // at −8.9. The rock begins at x = 1.4, out of reach.
  EXPECT_EQ(owners(Physics::OverlapSphere({0, -9, 0}, 1.0f)), (V{"Monster", "Monster"}));
  // Reaches down to −12.5, so the ground joins the list, and to x = 3.5, which takes in both of
  // the rock's colliders but not the crate at x = 9.
  EXPECT_EQ(owners(Physics::OverlapSphere({1, -10, 0}, 2.5f)), (V{"Ground", "Monster", "Monster", "Rock", "Rock"}));
  EXPECT_EQ(owners(Physics::OverlapSphere({1, -10, 0}, 2.5f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (V{"Ground", "Monster", "Monster", "Rock"}));
  EXPECT_EQ(owners(Physics::OverlapSphere({1, -10, 0}, 2.5f, ~groundMask)), (V{"Monster", "Monster", "Rock", "Rock"}));
  EXPECT_TRUE(Physics::OverlapSphere({40, -5, 40}, 1.0f).empty());
  // A point just inside the crate (the radius-0 probe of "is this point inside").
  EXPECT_EQ(owners(Physics::OverlapSphere({10, -11, 0}, 0.0f)), (V{"Crate"}));
}

TEST_F(QueryTest, QueriesFollowCollidersCreatedMovedAndRemoved) {
  RaycastHit hit;
  GameObject* post = Make("Post", {30, -11, 0});
  post->AddComponent<BoxCollider>(Vector3{1, 2, 1});
  ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), post);
  // Moved by game code: seen after the next step, or at once through SyncTransforms.
  post->GetTransform()->SetPosition({35, -11, 0});
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({35, 0, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), post);
  // The old place must be empty as well; a stale copy of the post would stop this ray.
  ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), ground);
  post->SetActive(false);
  // Deactivation takes effect at once, with neither a sync nor a step in between.
  ASSERT_TRUE(Physics::Raycast({35, 0, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), ground);
  // Scaled: a unit box scaled 4× in x reaches 2 units either side.
  post->SetActive(true);
  post->GetTransform()->SetLocalScale({4, 1, 1});
  Steps(1);
  // x = 36.8 is 1.8 from the centre: inside the scaled half width of 2, but outside the unscaled
  // 0.5.
  ASSERT_TRUE(Physics::Raycast({36.8f, 0, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), post);
}

}  // namespace
}  // namespace engine::test
