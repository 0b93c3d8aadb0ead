/*
 * Checks when coroutines resume and what stops them. A routine is started on a component, runs at
 * once to its first wait, and is then resumed by the frames that host steps through. The routines
 * report through raw pointers to a journal, flags or counters, which must outlive the steps that
 * may still resume them.
 */
#include "CoreFixture.h"

namespace coretest {

// Has no behaviour of its own; it gives routines a component to run on.
struct Runner : Component {};

static Routine Steps(std::vector<std::string>* j) {
  j->push_back("begin");
  co_await NextFrame();
  j->push_back("after-frame");
  co_await WaitForSeconds(0.05f);
  j->push_back("after-seconds");
}

TEST_F(CoreTest, RoutineRunsToFirstWaitInsideStartCoroutine) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(Steps(&j));
  EXPECT_EQ(j, (std::vector<std::string>{"begin"}));
  host.Step();
  EXPECT_EQ(j.back(), "after-frame");
  // The 0.05 s wait began in the first step's frame and is counted from there: still open after
  // four more frames, over by the sixth.
  host.Run(4);
  EXPECT_EQ(j.back(), "after-frame");
  host.Run(2);
  EXPECT_EQ(j.back(), "after-seconds");
}

// Coroutine parameters are copied into the coroutine's own frame, so s stays valid across the
// wait, while done must point at something that lives on.
static Routine WaitGame(bool* done, float s) {
  co_await WaitForSeconds(s);
  *done = true;
}
static Routine WaitReal(bool* done, float s) {
  co_await WaitForSecondsRealtime(s);
  *done = true;
}

TEST_F(CoreTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  bool game = false, real = false;
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(WaitGame(&game, 0.1f));
  r->StartCoroutine(WaitReal(&real, 0.1f));
  Time::SetTimeScale(0);
  host.Run(30);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // None of the 0.1 s passed while the scale was zero, so the game-time wait still needs its full
  // length.
  host.Run(11);
  EXPECT_TRUE(game);
}

TEST_F(CoreTest, RoutineStopsWithItsObjectAndOnDeactivation) {
  struct Cases {
    const char* Name;
    void (*End)(GameObject*);
  } cases[] = {
      {"destroyed", [](GameObject* g) { Destroy(g); }},
      {"deactivated", [](GameObject* g) { g->SetActive(false); }},
  };
  for (auto& c : cases) {
    // Clears away the object of the case before, as both run within one test.
    Scene::Reset();
    bool done = false;
    auto* go = GameObject::Create("R");
    go->AddComponent<Runner>()->StartCoroutine(WaitGame(&done, 0.05f));
    host.Step();
    c.End(go);
    host.Run(20);
    EXPECT_FALSE(done) << c.Name;
  }
}

static Routine Inner(std::vector<std::string>* j) {
  j->push_back("inner-begin");
  co_await NextFrame();
  j->push_back("inner-end");
}
static Routine Outer(std::vector<std::string>* j) {
  j->push_back("outer-begin");
  // Inner runs to its own first wait straight away. Outer goes on in the same frame in which Inner
  // ends, with no extra frame between them.
  co_await Inner(j);
  j->push_back("outer-end");
}

TEST_F(CoreTest, AwaitingARoutineResumesWhenItFinishes) {
  GameObject::Create("R")->AddComponent<Runner>()->StartCoroutine(Outer(&j));
  EXPECT_EQ(j, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  host.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

static Routine Counter(int* n) {
  // Never ends by itself, so only a stop can hold the count still.
  while (true) {
    ++*n;
    co_await NextFrame();
  }
}

TEST_F(CoreTest, StopCoroutineAndStopAll) {
  int a = 0, b = 0;
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  Coroutine ca = r->StartCoroutine(Counter(&a));
  r->StartCoroutine(Counter(&b));
  host.Run(2);
  r->StopCoroutine(ca);
  host.Run(3);
  // One count at the start and one for each of two frames make 3; b goes on for three more frames
  // and reaches 6.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 6);
  r->StopAllCoroutines();
  host.Run(3);
  EXPECT_EQ(b, 6);
}

static Routine SelfDestruct(Component* self, int* after) {
  co_await NextFrame();
  self->GetGameObject()->SetActive(false);
  ++*after;  // still runs: the routine stops at its next wait
  co_await NextFrame();
  ++*after;
}

TEST_F(CoreTest, RoutineDeactivatingItsOwnObjectStopsAtItsNextWait) {
  int after = 0;
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(SelfDestruct(r, &after));
  host.Run(5);
  // The increment right after deactivation runs; the one behind the next wait does not.
  EXPECT_EQ(after, 1);
}

static Routine UntilFlag(bool* flag, bool* done) {
  co_await WaitUntil([flag] { return *flag; });
  *done = true;
}
// Takes the shared pointer by value, so the routine itself keeps the operation alive while it
// waits.
static Routine UntilLoaded(std::shared_ptr<AsyncOperation> op, bool* done) {
  co_await WaitForOperation(op);
  *done = true;
}

TEST_F(CoreTest, ConditionAndOperationWaits) {
  bool flag = false, d1 = false, d2 = false;
  auto op = std::make_shared<AsyncOperation>();
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(UntilFlag(&flag, &d1));
  r->StartCoroutine(UntilLoaded(op, &d2));
  host.Run(3);
  EXPECT_FALSE(d1);
  EXPECT_FALSE(d2);
  // Both conditions are met between frames, and the next step resumes both routines.
  flag = true;
  op->Complete();
  host.Step();
  EXPECT_TRUE(d1);
  EXPECT_TRUE(d2);
}

static Routine FixedWaiter(std::vector<std::string>* j) {
  co_await WaitForFixedUpdate();
  j->push_back("fixed");
}

TEST_F(CoreTest, FixedStepWaitResumesAfterTheNextFixedStepBeforeUpdate) {
  auto* go = GameObject::Create("R");
  go->AddComponent<Probe>(&j, "p");
  go->AddComponent<Runner>()->StartCoroutine(FixedWaiter(&j));
  // Drops the Awake and OnEnable lines, leaving the order within one frame that holds exactly one
  // fixed step.
  j.clear();
  host.SetFrameSeconds(0.02f);
  host.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"p:Start", "p:FixedUpdate", "fixed", "p:Update", "p:LateUpdate"}));
}

}  // namespace coretest
