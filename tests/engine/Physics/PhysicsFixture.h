/*
 * Shared ground for the physics tests: a scene advanced by a headless host in fixed 0.02 s steps,
 * helpers that build objects, and a component that turns contact callbacks into lines of text.
 * Every probe made through the fixture writes to the same log, so the lines stand in the order the
 * callbacks arrived, across objects. The scene is global and is reset before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace engine::test {

// Writes "<own object> <event> <other object>" for every contact callback it receives.
class ContactProbe : public Component {
 public:
  // The log is borrowed, not owned, and must outlive the probe.
  explicit ContactProbe(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter(Collider* other) override { Write("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Write("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Write("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Write("CollisionEnter", c.Other);
    // Only the latest enter is kept; an exit leaves it unchanged.
    LastCollision = c;
  }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.Other); }
  Collision LastCollision;

 private:
  void Write(const char* what, Collider* other) {
    // The first name is the object holding this probe, which may be a parent of the collider that
    // was touched; the last is the other collider's own object.
    log_->push_back(GetGameObject()->Name + " " + what + " " + other->GetGameObject()->Name);
  }
  std::vector<std::string>* log_;
};

// A headless scene stepping one physics step per frame.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Scene::Reset(); }
  void TearDown() override { Scene::Reset(); }

  GameObject* Make(const std::string& name, Vector3 pos, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // Sets a world position even under a parent, so a child's place is not given relative to it.
    go->GetTransform()->SetPosition(pos);
    return go;
  }
  // A 120 × 120 ground whose surface lies at y = −12, on the layer "Ground".
  GameObject* MakeGround() {
    GameObject* g = Make("Ground", {0, -12, 0});
    g->SetLayerName("Ground");
    MeshCollider::AddPlane(g, 120, 120);
    return g;
  }
  ContactProbe* Probe(GameObject* go) { return go->AddComponent<ContactProbe>(&log); }
  int Count(const std::string& line) const {
    int n = 0;
    // Whole lines must match; a line that was never written counts as 0.
    for (auto& l : log)
      if (l == line) ++n;
    return n;
  }
  void Steps(int n) { host.Run(n); }

  HeadlessHost host{0.02f};
  std::vector<std::string> log;
};

}  // namespace engine::test
