/*
 * Exercises the life of objects and components: creation, the order of calls within a frame,
 * deactivation, destruction, hierarchy lookups and scene reset. Many tests attach a Probe, which
 * adds lines such as "a:Update" to the journal j, then drive frames through host and compare or
 * count those lines. Where only the calls of later frames matter, j is cleared after setup,
 * because adding a component to an active object already logs Awake and OnEnable. Destruction
 * takes effect at the end of a frame, so tests step the host before they expect an object to be
 * gone.
 */
#include <algorithm>

#include "CoreFixture.h"

namespace coretest {

static int CountOf(const std::vector<std::string>& j, const std::string& s) {
  return static_cast<int>(std::count(j.begin(), j.end(), s));
}
// Gives the position of the first match, or -1 when the line is not in the journal.
static int IndexOf(const std::vector<std::string>& j, const std::string& s) {
  auto it = std::find(j.begin(), j.end(), s);
  return it == j.end() ? -1 : static_cast<int>(it - j.begin());
}

TEST_F(CoreTest, CreationRunsInsideInstantiateAndAfterTheWholeTreeIsBuilt) {
  Probe* childProbeSeenInAwake = nullptr;
  struct Looker : Component {
    // Points at a local of the test, so the result can be read without finding the component
    // again.
    Probe** Out;
    explicit Looker(Probe** out) : Out(out) {}
    void Awake() override { *Out = GetGameObject()->GetComponentInChildren<Probe>(); }
  };
  Template t{"Prefab/Test", [&] {
               auto* root = GameObject::Create("Root");
               // Looker is added before the child exists, so an Awake run at this moment would
               // find no Probe. A non-null result shows that Awake waited until the template
               // function had built everything.
               root->AddComponent<Looker>(&childProbeSeenInAwake);
               auto* child = GameObject::Create("Child", root->GetTransform());
               child->AddComponent<Probe>(&j, "child");
               return root;
             }};
  GameObject* go = Instantiate(t, Vector3{1, 2, 3}, Quaternion::Identity());
  ASSERT_NE(go, nullptr);
  // No frame has run yet, so there is no Start in the journal.
  EXPECT_EQ(j, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
  EXPECT_NE(childProbeSeenInAwake, nullptr) << "Awake must see the whole tree";
  EXPECT_EQ(go->GetTransform()->Position(), (Vector3{1, 2, 3}));
}

TEST_F(CoreTest, FrameOrderStartBeforeFirstUpdateThenFixedUpdateLate) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Probe>(&j, "a");
  j.clear();
  // One frame of 0.02 s is exactly one fixed step, so each call appears once per frame.
  host.SetFrameSeconds(0.02f);
  host.Step();
  std::vector<std::string> expected = {"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"};
  EXPECT_EQ(j, expected);
  j.clear();
  host.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(CoreTest, FixedStepsFollowAccumulatedScaledTime) {
  GameObject::Create("A")->AddComponent<Probe>(&j, "a");
  host.SetFrameSeconds(0.05f);  // 2.5 fixed steps a frame
  // Four frames make 0.2 s, or 10 steps of 0.02 s. The half step left over after the first frame
  // must carry into the second, otherwise only 8 would run.
  host.Run(4);
  EXPECT_EQ(CountOf(j, "a:FixedUpdate"), 10);
  j.clear();
  // At scale zero no game time builds up, so no fixed step falls due, while Update still runs once
  // a frame.
  Time::SetTimeScale(0);
  host.Run(5);
  EXPECT_EQ(CountOf(j, "a:FixedUpdate"), 0);
  EXPECT_EQ(CountOf(j, "a:Update"), 5);
}

TEST_F(CoreTest, DestroyedObjectStaysCountedUntilEndOfFrameThenReadsMissing) {
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent->GetTransform());
  child->AddComponent<Probe>(&j, "c");
  Ref<GameObject> handle = child;
  // Looks at the children in the same Update that destroys one, and keeps what it saw for the test
  // to check after the step.
  struct Killer : Component {
    Ref<GameObject> Target;
    // Starts at -1 so that an Update that never ran cannot be taken for a count of zero.
    int SeenChildren = -1;
    bool FoundByPath = false;
    void Update() override {
      // Once the target is gone the Ref reads as false, and the recorded values are left alone.
      if (!Target) return;
      Destroy(Target.Get());
      SeenChildren = GetTransform()->ChildCount();
      FoundByPath = GetTransform()->Find("Child") != nullptr;
    }
  };
  auto* k = parent->AddComponent<Killer>();
  k->Target = child;
  host.Step();
  EXPECT_EQ(k->SeenChildren, 1);
  EXPECT_TRUE(k->FoundByPath);
  EXPECT_FALSE(handle) << "missing after the end of the frame";
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_LT(IndexOf(j, "c:OnDisable"), IndexOf(j, "c:OnDestroy"));
  EXPECT_EQ(CountOf(j, "c:OnDestroy"), 1);
}

TEST_F(CoreTest, DestroyAfterDelayCountsGameTime) {
  auto* go = GameObject::Create("Timed");
  Ref<GameObject> h = go;
  // At 0.1 s a frame this is due in the fifth frame of running time. Four frames reach 0.4 s, the
  // ten paused frames add nothing, and two more pass the limit.
  Destroy(go, 0.5f);
  host.SetFrameSeconds(0.1f);
  host.Run(4);
  EXPECT_TRUE(h);
  Time::SetTimeScale(0);
  host.Run(10);
  EXPECT_TRUE(h) << "a paused game does not run out delayed destroys";
  Time::SetTimeScale(1);
  host.Run(2);
  EXPECT_FALSE(h);
}

TEST_F(CoreTest, DeactivationCallsOnDisableAndReactivationOnEnableWithoutSecondAwake) {
  auto* root = GameObject::Create("Root");
  auto* kid = GameObject::Create("Kid", root->GetTransform());
  kid->AddComponent<Probe>(&j, "k");
  root->SetActive(false);
  // The parent's state makes the child inactive in the hierarchy, but the child's own flag is
  // untouched. That flag is why it comes back when the root is switched on again.
  EXPECT_FALSE(kid->ActiveInHierarchy());
  EXPECT_TRUE(kid->ActiveSelf());
  root->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"k:Awake", "k:OnEnable", "k:OnDisable", "k:OnEnable"}));
}

TEST_F(CoreTest, ComponentOnInactiveObjectWaitsForActivationToAwake) {
  auto* go = GameObject::Create("Sleeper");
  go->SetActive(false);
  // Added while the object is inactive, the component gets no call at all, not even Awake, and the
  // step below leaves it silent.
  go->AddComponent<Probe>(&j, "s");
  host.Step();
  EXPECT_TRUE(j.empty());
  // Activation brings Awake and OnEnable; Start and the frame calls follow in the next step.
  go->SetActive(true);
  host.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"s:Awake", "s:OnEnable", "s:Start", "s:FixedUpdate", "s:Update",
                                         "s:LateUpdate"}));
}

// Spawner adds a Probe in the middle of a frame. Awake and OnEnable run at once, but Start and the
// frame calls wait for the following frame.
TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* J;
    bool Done = false;
    explicit Spawner(std::vector<std::string>* jj) : J(jj) {}
    void Update() override {
      // Limits the test to one new object over both steps.
      if (Done) return;
      Done = true;
      GameObject::Create("New")->AddComponent<Probe>(J, "n");
    }
  };
  GameObject::Create("S")->AddComponent<Spawner>(&j);
  host.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"n:Awake", "n:OnEnable"}));
  j.clear();
  host.Step();
  EXPECT_EQ(j.front(), "n:Start");
}

TEST_F(CoreTest, HierarchyFindSiblingOrderAndParentChange) {
  auto* root = GameObject::Create("Root");
  auto* model = GameObject::Create("Model", root->GetTransform());
  auto* fire = GameObject::Create("FirePoint", model->GetTransform());
  auto* b = GameObject::Create("B", root->GetTransform());
  EXPECT_EQ(root->GetTransform()->Find("Model/FirePoint"), fire->GetTransform());
  EXPECT_EQ(root->GetTransform()->Find("Model/Nope"), nullptr);
  // The children were Model, B; moving B to the front shifts Model to index 1.
  b->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
  EXPECT_EQ(model->GetTransform()->GetSiblingIndex(), 1);

  root->GetTransform()->SetPosition({10, 0, 0});
  root->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  model->GetTransform()->SetLocalPosition({0, 0, 1});
  // Local +z of a parent turned 90° about y points along world +x.
  EXPECT_EQ(model->GetTransform()->Position(), (Vector3{11, 0, 0}));

  auto* other = GameObject::Create("Other");
  other->GetTransform()->SetPosition({0, 5, 0});
  const Vector3 before = model->GetTransform()->Position();
  // Passing true keeps the world placement, so the local values are worked out anew under Other.
  model->GetTransform()->SetParent(other->GetTransform(), true);
  EXPECT_EQ(model->GetTransform()->Position(), before);
  model->GetTransform()->SetParent(root->GetTransform(), false);
  // Not keeping the world placement keeps the local values instead.
  EXPECT_EQ(model->GetTransform()->LocalPosition(), (Vector3{11, -5, 0}));
}

// The finder names what Find walks to, inactive children included; a missing path is
// logged only when the caller asks for it, a found object without the component never.
TEST_F(CoreTest, FindingAChildGivesItsObjectOrComponentAndLogsOnlyWhenAsked) {
  struct Mark : Component {};
  auto* root = GameObject::Create("Root");
  auto* model = GameObject::Create("Model", root->GetTransform());
  auto* fire = GameObject::Create("FirePoint", model->GetTransform());
  Mark* mark = fire->AddComponent<Mark>();
  // Makes FirePoint inactive through its parent too, so both found paths lead to inactive objects.
  model->SetActive(false);
  struct Row {
    const char* Path;
    const char* LogAs;
    GameObject* Object;
    Mark* Component;
    const char* Logged;  // null: nothing logged
  };
  const Row rows[] = {
      {"Model/FirePoint", "", fire, mark, nullptr},
      {"Model", "Robot", model, nullptr, nullptr},
      {"Model/Nope", "", nullptr, nullptr, nullptr},
      {"Model/Nope", "Robot", nullptr, nullptr, "Robot: no child Model/Nope"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.Path) + " logged as '" + r.LogAs + "'");
    // Created inside the loop so that each row counts only its own lines.
    LogCapture log;
    EXPECT_EQ(root->GetTransform()->FindObject(r.Path, r.LogAs), r.Object);
    EXPECT_EQ(root->GetTransform()->FindComponent<Mark>(r.Path, r.LogAs), r.Component);
    // A missing path is looked up twice, by FindObject and by FindComponent, and each logs one
    // line. Rows that log nothing must give none, so the loop below never compares text with a
    // null Logged.
    ASSERT_EQ(log.Lines().size(), r.Logged ? 2u : 0u);
    for (const LogLine& line : log.Lines()) {
      EXPECT_EQ(line.Level, LogLevel::Error);
      EXPECT_EQ(line.Text, r.Logged);
    }
  }
}

TEST_F(CoreTest, LocalWorldPointAndDirectionTransforms) {
  auto* go = GameObject::Create("T");
  auto* t = go->GetTransform();
  t->SetPosition({1, 2, 3});
  t->SetRotation(Quaternion::Euler(0, 90, 0));
  t->SetLocalScale({2, 2, 2});
  // The point is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (1, 2, 3) to (3, 2, 3).
  EXPECT_EQ(t->TransformPoint({0, 0, 1}), (Vector3{3, 2, 3}));
  EXPECT_EQ(t->InverseTransformPoint({3, 2, 3}), (Vector3{0, 0, 1}));
  // Directions take the rotation only: with the scale of 2 the result would have length 2.
  EXPECT_EQ(t->TransformDirection({0, 0, 1}), (Vector3{1, 0, 0}));
  EXPECT_EQ(t->InverseTransformDirection({1, 0, 0}), (Vector3{0, 0, 1}));
  EXPECT_EQ(t->Forward(), (Vector3{1, 0, 0}));
}

TEST_F(CoreTest, ComponentLookupOnObjectAndChildren) {
  struct A : Component {};
  struct B : Component {};
  auto* root = GameObject::Create("R");
  auto* kid = GameObject::Create("K", root->GetTransform());
  auto* hidden = GameObject::Create("H", root->GetTransform());
  auto* a = kid->AddComponent<A>();
  hidden->AddComponent<A>();
  hidden->SetActive(false);
  EXPECT_EQ(root->GetComponent<A>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<A>(), a);
  // Inactive objects are left out unless true is passed, so H's component counts only in the next
  // check.
  EXPECT_EQ(root->GetComponentsInChildren<A>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<A>(true).size(), 2u);
  // No B exists yet; once the root gets one, the same call climbs from the child and finds it.
  EXPECT_EQ(kid->GetComponentInParent<B>(), nullptr);
  auto* b = root->AddComponent<B>();
  EXPECT_EQ(kid->GetComponentInParent<B>(), b);
}

TEST_F(CoreTest, DestroyingAComponentAloneLeavesItsObject) {
  auto* go = GameObject::Create("G");
  auto* p = go->AddComponent<Probe>(&j, "p");
  Ref<Probe> h = p;
  Destroy(p);
  host.Step();
  EXPECT_FALSE(h);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(CountOf(j, "p:OnDestroy"), 1);
  // The object whose component was destroyed is still the scene's single root.
  EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST_F(CoreTest, ResetRemovesEverythingAndRestartsTime) {
  GameObject::Create("X");
  host.Run(3);
  // Reset clears the clock as well as the objects, so a test that resets in a loop starts again at
  // frame 0.
  Scene::Reset();
  EXPECT_TRUE(Scene::Roots().empty());
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::TimeSinceStart(), 0.0);
}

}  // namespace coretest
