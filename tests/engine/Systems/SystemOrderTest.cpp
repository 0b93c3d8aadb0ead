/*
 * Plays one seeded scene three times, with the engine systems first touched in two opposite orders
 * and then not touched beforehand at all, and requires equal hashes for each frame. Play empties
 * the scene, runs the caller's touch function, builds the objects and steps a headless host,
 * folding the transforms into one hash per frame through HashTransforms and Mix. A second test
 * follows one system from first use to DestroySystems. Scene is global state, so both tests clear
 * it before they begin.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Fx/ParticleSimulation.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenSystem.h"

namespace engine::test {
namespace {

// Works on the bit pattern, so values must match to the last bit; even 0.0 and -0.0 hash
// differently. Multiplying after each xor makes the order of the values count.
uint64_t Mix(uint64_t h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 1099511628211ull;
}

// Takes the parent before its children, in child order, so a changed sibling order changes the
// hash too. Scale is left out.
uint64_t HashTransforms(Transform* t, uint64_t h) {
  const Vector3 p = t->Position();
  const Quaternion q = t->Rotation();
  for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h = Mix(h, v);
  for (Transform* c : t->Children()) h = HashTransforms(c, h);
  return h;
}

// One seeded scene in which the systems act on the same objects: an agent walking while a
// tween pushes it, a body falling onto a box, a particle burst. Returns a hash of every
// transform after each frame.
std::vector<uint64_t> Play(const std::function<void()>& touchSystemsFirst) {
  Scene::Reset();
  Scene::DestroySystems();
  Random::InitState(1234);
  // Has to follow DestroySystems, which would remove the systems made here, and to precede the
  // first object, so that this order is the order of first use.
  touchSystemsFirst();

  GameObject* stage = GameObject::Create("Stage");
  GameObject* ground = GameObject::Create("Ground", stage->GetTransform());
  MeshCollider::AddPlane(ground, 30, 30);
  GameObject* box = GameObject::Create("Box", stage->GetTransform());
  box->GetTransform()->SetPosition({4, 0.5f, 4});
  box->AddComponent<BoxCollider>(Vector3{1, 1, 1});
  EXPECT_TRUE(NavMesh::Build(stage));

  GameObject* walker = GameObject::Create("Walker");
  walker->GetTransform()->SetPosition({-8, 0, -8});
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->SetSpeed(3);
  agent->SetDestination({8, 0, 8});
  Tween::Move(walker->GetTransform(), {-8, 0, 8}, 1.0f).SetEase(Ease::Linear);

  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform()->SetPosition({4.2f, 5, 4.1f});
  ball->AddComponent<SphereCollider>(0.5f);
  ball->AddComponent<Rigidbody>();

  GameObject* sparks = GameObject::Create("Sparks");
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->Emit(20);

  HeadlessHost host(1.0f / 60.0f);
  std::vector<uint64_t> frames;
  // 90 frames of 1/60 s make 1.5 s: the 1 s tween ends on the way and the agent goes on without
  // it.
  for (int i = 0; i < 90; ++i) {
    host.Run(1);
    uint64_t h = 1469598103934665603ull;
    for (Transform* r : Scene::Roots()) h = HashTransforms(r, h);
    frames.push_back(Mix(h, static_cast<float>(ps->ParticleCount())));
  }
  Scene::Reset();
  return frames;
}

TEST(SystemOrder, TheSameSeededSceneGivesTheSameFramesWhicheverSystemWasUsedFirst) {
  const auto forward = Play([] {
    (void)PhysicsWorld::Instance();
    (void)NavigationSystem::Instance();
    (void)TweenSystem::Instance();
    (void)ParticleSimulation::Instance();
  });
  const auto backward = Play([] {
    (void)ParticleSimulation::Instance();
    (void)TweenSystem::Instance();
    (void)NavigationSystem::Instance();
    (void)PhysicsWorld::Instance();
  });
  const auto lazily = Play([] {});
  ASSERT_EQ(forward.size(), backward.size());
  for (size_t i = 0; i < forward.size(); ++i) {
    EXPECT_EQ(forward[i], backward[i]) << "first difference at frame " << i + 1;
    EXPECT_EQ(forward[i], lazily[i]) << "first difference at frame " << i + 1;
    // Each frame starts from the state of the one before, so after the first difference the rest
    // would only repeat it.
    if (forward[i] != backward[i] || forward[i] != lazily[i]) break;
  }
}

TEST(SystemOrder, SystemsAreMadeOnFirstUseAndGoneAfterDestroySystems) {
  Scene::Reset();
  Scene::DestroySystems();
  // Looking up a slot does not make its system; Instance does.
  EXPECT_EQ(Scene::FindSystem(SystemSlot::Tween), nullptr);
  TweenSystem& tweens = TweenSystem::Instance();
  EXPECT_EQ(Scene::FindSystem(SystemSlot::Tween), &tweens);
  EXPECT_EQ(&TweenSystem::Instance(), &tweens);
  Scene::DestroySystems();
  EXPECT_EQ(Scene::FindSystem(SystemSlot::Tween), nullptr);
  EXPECT_EQ(PhysicsWorld::IfCreated(), nullptr);
}

}  // namespace
}  // namespace engine::test
