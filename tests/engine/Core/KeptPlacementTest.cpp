// The world values a transform keeps between reads against the same values computed afresh
// from the local placements up the parent chain, bit for bit, over random trees whose nodes
// are moved, turned, scaled, reparented and removed between reads.
#include <cstring>
#include <random>

#include "CoreFixture.h"

namespace coretest {
namespace {

// For a node L under P under G this forms G * (P * L). Float matrix products are not associative,
// so the bit comparison depends on this grouping as well as on the factors.
Matrix4x4 FreshLocalToWorld(const Transform* t) {
  Matrix4x4 m = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  for (const Transform* p = t->Parent(); p; p = p->Parent())
    m = Matrix4x4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
  return m;
}

// Grouped from the node upwards like the matrices, but from rotations alone, so scale never
// enters.
Quaternion FreshRotation(const Transform* t) {
  Quaternion q = t->LocalRotation();
  for (const Transform* p = t->Parent(); p; p = p->Parent()) q = p->LocalRotation() * q;
  return q;
}

// The local position goes through the parent's matrix instead of being read from the node's own
// matrix, as the two routes can round differently. A root returns its local position untouched.
Vector3 FreshPosition(const Transform* t) {
  return t->Parent() ? FreshLocalToWorld(t->Parent()).MultiplyPoint3x4(t->LocalPosition()) : t->LocalPosition();
}

template <class T>
bool SameBits(const T& a, const T& b) {
  // Stricter than ==: 0.0f and -0.0f differ here. T must have no padding, as those bytes would be
  // compared too.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void Collect(Transform* t, std::vector<Transform*>& out) {
  out.push_back(t);
  for (Transform* c : t->Children()) Collect(c, out);
}

TEST_F(CoreTest, KeptWorldValuesMatchTheirFreshComputationAfterEveryKindOfChange) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // An empty scene and a generator seeded anew make each seed a run of its own, which can be
    // repeated alone.
    Scene::Reset();
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto value = [&] { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(rng); };
    auto all = [] {
      std::vector<Transform*> out;
      for (Transform* r : Scene::Roots()) Collect(r, out);
      return out;
    };
    std::string fault;
    for (int op = 0; op < 400 && fault.empty(); ++op) {
      auto nodes = all();
      Transform* t = nodes.empty() ? nullptr : nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
      // An empty scene allows creation only, so the cases after 0 may use t without a null check.
      const int kind = t ? pick(9) : 0;
      switch (kind) {
        case 0: {
          Transform* parent = t && pick(4) > 0 ? t : nullptr;
          GameObject::Create("N", parent);
          break;
        }
        case 1:
          t->SetLocalPosition({value(), value(), value()});
          break;
        case 2:
          t->SetLocalRotation(Quaternion::Euler(value() * 60, value() * 60, value() * 60));
          break;
        case 3:
          // value() / 4 stays within 0.75 of zero, so factors run from 0.25 to 1.75. A zero scale
          // would leave the matrix without an inverse.
          t->SetLocalScale({1 + value() / 4, 1 + value() / 4, 1 + value() / 4});
          break;
        case 4:
          t->SetPosition({value(), value(), value()});
          break;
        case 5:
          t->SetRotation(Quaternion::Euler(0, value() * 60, 0));
          break;
        case 6: {
          Transform* p = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
          // A parent below t would close a loop in the tree, so such a pick becomes a move to the
          // root, as does about one pick in five.
          if (pick(5) == 0 || p->IsChildOf(t)) p = nullptr;
          t->SetParent(p, pick(2) == 0);
          break;
        }
        case 7:
          Destroy(t->GetGameObject());
          // Destroyed objects leave the tree at the end of the frame, so a step is needed before
          // the nodes are collected again.
          host.Step();
          break;
        case 8:
          break;  // reads only
      }
      // Read some nodes (which keeps their values), then check every node.
      for (Transform* n : all())
        if (pick(2) == 0) (void)n->WorldToLocalMatrix(), (void)n->Rotation(), (void)n->Position();
      // A clean pass reads all four values of every node, so the next change meets a tree full of
      // kept values.
      for (Transform* n : all()) {
        const char* wrong = nullptr;
        if (!SameBits(n->LocalToWorldMatrix(), FreshLocalToWorld(n)))
          wrong = "local to world";
        else if (!SameBits(n->WorldToLocalMatrix(), FreshLocalToWorld(n).Inverse()))
          wrong = "world to local";
        else if (!SameBits(n->Rotation(), FreshRotation(n)))
          wrong = "rotation";
        else if (!SameBits(n->Position(), FreshPosition(n)))
          wrong = "position";
        // The first mismatch ends both the node loop and, through fault, the operations of this
        // seed; later seeds still run.
        if (wrong) {
          fault = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " kind " + std::to_string(kind) +
                  ": " + wrong;
          break;
        }
      }
    }
    EXPECT_EQ(fault, "");
  }
}

}  // namespace
}  // namespace coretest
