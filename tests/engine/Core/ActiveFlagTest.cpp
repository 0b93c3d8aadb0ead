// The kept "active in the hierarchy" flag against the answer found by walking the parents,
// over random trees changed by activation, parenting, building and removal, and by the
// callbacks those changes run.
#include <random>
#include <sstream>

#include "CoreFixture.h"

namespace coretest {
namespace {

// The reference answer, worked out afresh on each call: the object and all its ancestors must be
// active themselves, so a single inactive one anywhere on the way up gives false.
bool Walking(const GameObject* go) {
  for (const Transform* t = go->GetTransform(); t; t = t->Parent())
    if (!t->GetGameObject()->ActiveSelf()) return false;
  return true;
}

void Collect(Transform* t, std::vector<GameObject*>& out) {
  out.push_back(t->GetGameObject());
  for (Transform* c : t->Children()) Collect(c, out);
}

// Returns a list made for this call, with each parent ahead of its children and inactive objects
// included. It is a snapshot: changes to the tree afterwards do not show in it.
std::vector<GameObject*> Everything() {
  std::vector<GameObject*> out;
  for (Transform* r : Scene::Roots()) Collect(r, out);
  return out;
}

// One random run: what went wrong, if anything.
struct RandomRun {
  // Separate from the engine's random numbers and seeded per run, so the seed named in a fault is
  // enough to repeat its sequence of choices.
  std::mt19937 Rng;
  std::vector<std::string> Faults;
  // Names the operation under way. It is set before the change is made, because callbacks report
  // faults with it while the change is still running.
  std::string Step;
  // Above zero while a callback is changing the tree. Callbacks set off by that change still check
  // the flags but make no change of their own, which keeps the nesting to one level.
  int Depth = 0;

  explicit RandomRun(unsigned seed) : Rng(seed) {}

  // Gives 0 to n - 1, so n must be at least 1. Chance builds on it: Chance(30) is true for the 30
  // values 0 to 29 out of 100.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void Check(const char* where) {
    // One wrong flag tends to upset many later checks, so this stops adding at five, and each call
    // reports only the first mismatch it meets.
    if (Faults.size() >= 5) return;
    for (GameObject* go : Everything())
      if (go->ActiveInHierarchy() != Walking(go)) {
        std::ostringstream o;
        o << Step << " / " << where << ": " << go->Name << " kept " << go->ActiveInHierarchy() << ", walking gives "
          << Walking(go);
        Faults.push_back(o.str());
        return;
      }
  }

  GameObject* AnyObject() {
    auto all = Everything();
    return all.empty() ? nullptr : all[static_cast<size_t>(Pick(static_cast<int>(all.size())))];
  }

  // A new parent for go outside its own subtree, or null for the top level.
  Transform* AnyParentFor(GameObject* go) {
    GameObject* p = AnyObject();
    if (!p || Chance(15) || p->GetTransform()->IsChildOf(go->GetTransform())) return nullptr;
    return p->GetTransform();
  }

  // Sometimes changes the tree once more from inside a callback.
  void MaybeMeddle() {
    if (Depth > 0 || !Chance(30)) return;
    ++Depth;
    if (GameObject* go = AnyObject()) {
      if (Chance(50))
        go->SetActive(!go->ActiveSelf());
      else
        go->GetTransform()->SetParent(AnyParentFor(go), Chance(50));
    }
    --Depth;
  }
};

// Watchers are added without arguments and find the current run through this pointer. While it is
// null they do nothing.
RandomRun* g_run = nullptr;

// Checks the flags whenever it hears a change, and at times answers with a change of its own.
class Watcher : public Component {
 public:
  void Awake() override { Hear("Awake"); }
  void OnEnable() override { Hear("OnEnable"); }
  void OnDisable() override { Hear("OnDisable"); }
  void OnDestroy() override { Hear("OnDestroy"); }
  ~Watcher() override {
    // Its object has already left its parent by now.
    GameObject* go = GetGameObject();
    // Tests only its own object, which the walk from the scene's roots may no longer reach.
    if (g_run && go && go->ActiveInHierarchy() != Walking(go)) g_run->Faults.push_back(g_run->Step + " / removed");
  }

 private:
  // The first check covers the state in which the callback was called, the second the state its
  // own change left behind.
  void Hear(const char* what) {
    if (!g_run) return;
    g_run->Check(what);
    g_run->MaybeMeddle();
    g_run->Check(what);
  }
};

TEST_F(CoreTest, TheKeptActiveFlagAgreesWithWalkingTheParentsOverRandomTrees) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Scene::Reset();
    RandomRun run(seed);
    g_run = &run;
    const Template small{"Prefab/Small", [&] {
                           auto* root = GameObject::Create("T");
                           root->AddComponent<Watcher>();
                           auto* a = GameObject::Create("Ta", root->GetTransform());
                           a->AddComponent<Watcher>();
                           auto* b = GameObject::Create("Tb", a->GetTransform());
                           b->AddComponent<Watcher>();
                           // Half of the builds switch off the middle object, so Tb below it is
                           // active itself but not in the hierarchy.
                           if (run.Chance(50)) a->SetActive(false);
                           return root;
                         }};
    int made = 0;
    for (int op = 0; op < 300 && run.Faults.empty(); ++op) {
      GameObject* go = run.AnyObject();
      // With no object left the choice is forced to 0, the one case that copes with null; the
      // others use go directly.
      switch (go ? run.Pick(7) : 0) {
        case 0: {
          auto* fresh = GameObject::Create("G" + std::to_string(made++));
          run.Step = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " create " + fresh->Name;
          if (go && run.Chance(70)) fresh->GetTransform()->SetParent(run.AnyParentFor(fresh), run.Chance(50));
          if (run.Chance(30)) fresh->SetActive(false);
          if (run.Chance(60)) fresh->AddComponent<Watcher>();
          break;
        }
        // Activation and parenting have two cases each, so each is picked twice as often as
        // creating, building or destroying.
        case 1:
        case 2:
          run.Step = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " set active " + go->Name;
          go->SetActive(!go->ActiveSelf());
          break;
        case 3:
        case 4:
          run.Step = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " parent " + go->Name;
          go->GetTransform()->SetParent(run.AnyParentFor(go), run.Chance(50));
          break;
        case 5:
          run.Step = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " build under " + go->Name;
          Instantiate(small, run.Chance(70) ? go->GetTransform() : nullptr);
          break;
        case 6:
          run.Step = "seed " + std::to_string(seed) + " op " + std::to_string(op) + " destroy " + go->Name;
          Destroy(go);
          // Removal waits for the end of a frame. Without a step here the following operations
          // also get to work on objects already marked for it.
          if (run.Chance(50)) host.Step();
          break;
      }
      run.Check("after");
    }
    run.Step = "seed " + std::to_string(seed) + " reset";
    // The pointer is still set during this reset, so the callbacks of the teardown are checked
    // too. It has to be cleared before run goes out of scope.
    Scene::Reset();
    g_run = nullptr;
    EXPECT_EQ(run.Faults, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace coretest
