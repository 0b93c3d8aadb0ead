// Each pass of the frame calls the components that have its method, in creation order,
// whatever mix of methods the component types have and however the lists change.
#include <functional>

#include "CoreFixture.h"

namespace coretest {
namespace {

// The fixture's journal for the length of a test, so that the components below need only a name.
// Note writes through it without a check, so it must be set before any of them runs.
std::vector<std::string>* g_j = nullptr;

// The common base: it notes its Start, and each derived type adds a different set of per-frame
// methods. The mix lets the tests see that a pass reaches just the types that have its method.
struct Named : Component {
  explicit Named(std::string name) : Name(std::move(name)) {}
  void Note(const char* what) const { g_j->push_back(Name + ":" + what); }
  void Start() override { Note("Start"); }
  std::string Name;
};
struct Fixed : Named {
  using Named::Named;
  void FixedUpdate() override { Note("Fixed"); }
};
struct Updating : Named {
  using Named::Named;
  void Update() override { Note("Update"); }
};
struct Late : Named {
  using Named::Named;
  void LateUpdate() override { Note("Late"); }
};
struct Every : Named {
  using Named::Named;
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
};
// Has Update only through the class it derives from.
struct InheritsUpdate : Updating {
  using Updating::Updating;
};
// Update inherited, LateUpdate its own.
struct AddsLate : Updating {
  using Updating::Updating;
  void LateUpdate() override { Note("Late"); }
};
// No per-frame method at all: only starts.
struct Idle : Named {
  using Named::Named;
};

class FramePass : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_j = &j;
  }
  void TearDown() override {
    // The scene is reset before the pointer is cleared, so the journal stays reachable for as long
    // as the components exist.
    CoreTest::TearDown();
    g_j = nullptr;
  }
  // Clears the journal first, so the copy returned holds the calls of this one frame and nothing
  // from setup or earlier frames.
  std::vector<std::string> Frame() {
    j.clear();
    host.Step();
    return j;
  }
};

TEST_F(FramePass, EachPassCallsTheComponentsWithItsMethodInCreationOrder) {
  // The first frame has no fixed step, the second has one, and so on in turn; that is why only the
  // second, fourth and sixth rows below expect Fixed entries.
  host.SetFrameSeconds(0.01f);  // a fixed step every other frame
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->GetTransform());
  auto* sleeper = GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  a->AddComponent<Late>("l1");
  b->AddComponent<Every>("e1");
  // Third in creation order but on an inactive object, so it is silent until woken. It then takes
  // its place right after e1 and not at the end.
  sleeper->AddComponent<Every>("s");
  a->AddComponent<InheritsUpdate>("i1");
  b->AddComponent<Fixed>("f1");
  a->AddComponent<Idle>("n1");
  Ref<Component> doomed = b->AddComponent<AddsLate>("d1");
  a->AddComponent<Updating>("u1");
  b->AddComponent<AddsLate>("a1");

  // The rows build on each other: each starts from the scene the one before left, and its place in
  // the list also decides whether a fixed step falls on it. Moving or inserting a row changes what
  // the later ones should expect.
  struct Step {
    const char* what;
    std::function<void()> before;
    std::vector<std::string> expected;
  };
  const std::vector<Step> steps = {
      {"first frame: every created component starts, then no fixed step",
       [] {},
       {"l1:Start", "e1:Start", "i1:Start", "f1:Start", "n1:Start", "d1:Start", "u1:Start", "a1:Start", "e1:Update",
        "i1:Update", "d1:Update", "u1:Update", "a1:Update", "l1:Late", "e1:Late", "d1:Late", "a1:Late"}},
      {"a fixed step",
       [] {},
       {"e1:Fixed", "f1:Fixed", "e1:Update", "i1:Update", "d1:Update", "u1:Update", "a1:Update", "l1:Late", "e1:Late",
        "d1:Late", "a1:Late"}},
      {"one marked for removal from the middle runs to the end of its frame; a newcomer runs last",
       [&] {
         // In this frame d1 still runs between i1 and u1; from the next frame on it is missing and
         // its neighbours keep their order.
         Destroy(doomed.Get());
         GameObject::Create("C")->AddComponent<Every>("e2");
       },
       {"e2:Start", "e1:Update", "i1:Update", "d1:Update", "u1:Update", "a1:Update", "e2:Update", "l1:Late", "e1:Late",
        "d1:Late", "a1:Late", "e2:Late"}},
      {"the removed is gone and the woken sleeper runs in its place by creation",
       [&] { sleeper->SetActive(true); },
       {"s:Start", "e1:Fixed", "s:Fixed", "f1:Fixed", "e2:Fixed", "e1:Update", "s:Update", "i1:Update", "u1:Update",
        "a1:Update", "e2:Update", "l1:Late", "e1:Late", "s:Late", "a1:Late", "e2:Late"}},
      {"after the gap closed, removing another takes that one only",
       [&] { Destroy(a->GetComponent<InheritsUpdate>()); },
       {"e1:Update", "s:Update", "i1:Update", "u1:Update", "a1:Update", "e2:Update", "l1:Late", "e1:Late", "s:Late",
        "a1:Late", "e2:Late"}},
      {"an inactive parent silences its child",
       [&] { a->SetActive(false); },
       {"s:Fixed", "e2:Fixed", "s:Update", "e2:Update", "s:Late", "e2:Late"}},
      {"active again, in the old order, the removed gone",
       [&] { a->SetActive(true); },
       {"e1:Update", "s:Update", "u1:Update", "a1:Update", "e2:Update", "l1:Late", "e1:Late", "s:Late", "a1:Late",
        "e2:Late"}},
  };
  for (const Step& s : steps) {
    s.before();
    EXPECT_EQ(Frame(), s.expected) << s.what;
  }
}

TEST_F(FramePass, AComponentAddedByStartStartsOnTheNextFrameBehindTheOthers) {
  struct Maker : Named {
    using Named::Named;
    void Start() override {
      Note("Start");
      // Adds to the components while the starts of this frame are being run. The newcomer gets
      // neither Start nor Update in that frame, as the first expectation shows.
      GetGameObject()->AddComponent<Updating>("made");
    }
    void Update() override { Note("Update"); }
  };
  auto* go = GameObject::Create("G");
  go->AddComponent<Maker>("m");
  auto* later = GameObject::Create("Later");
  later->SetActive(false);
  later->AddComponent<Updating>("w");
  EXPECT_EQ(Frame(), (std::vector<std::string>{"m:Start", "m:Update"}));
  // Woken after "made" was added, yet w starts ahead of it: the order follows creation, and w was
  // created during setup.
  later->SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"w:Start", "made:Start", "m:Update", "w:Update", "made:Update"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"m:Update", "w:Update", "made:Update"}));
}

TEST_F(FramePass, RemovalsFromALongListKeepTheOthersRunningInOrderWhetherOrNotTheGapsAreClosed) {
  // Refs rather than pointers, because the loop below asks each one whether its component still
  // exists.
  std::vector<Ref<Updating>> all;
  for (int i = 0; i < 40; ++i)
    all.emplace_back(GameObject::Create("O" + std::to_string(i))->AddComponent<Updating>("u" + std::to_string(i)));
  Frame();  // all start
  // Each row removes these (a component, or its whole object for odd numbers) during one
  // frame; the next frame's updates are checked. A few gaps stay open, more close the list.
  const std::vector<std::vector<int>> removals = {
      {5}, {30, 2}, {}, {0, 1, 3, 4, 6, 7, 8, 9, 10, 11}, {39, 12}, {38, 37, 36, 35}, {13}};
  std::vector<bool> gone(all.size(), false);
  for (const auto& row : removals) {
    for (int i : row) {
      // Each object holds a single Updating, so both ways take exactly one entry from the list: 5
      // goes with its object, while 30 leaves its object behind empty.
      if (i % 2)
        Destroy(all[static_cast<size_t>(i)]->GetGameObject());
      else
        Destroy(all[static_cast<size_t>(i)].Get());
      gone[static_cast<size_t>(i)] = true;
    }
    Frame();  // the removed run to the end of this frame
    // Rebuilt from the survivors in index order, which is their creation order, so a skipped,
    // repeated or swapped call fails the comparison.
    std::vector<std::string> expected;
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(static_cast<bool>(all[i]), !gone[i]) << "u" << i;
      if (!gone[i]) expected.push_back("u" + std::to_string(i) + ":Update");
    }
    EXPECT_EQ(Frame(), expected);
  }
}

}  // namespace
}  // namespace coretest
