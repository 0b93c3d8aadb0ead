/*
 * Checks which calls the scene makes to its systems, and in what order, by registering Recorder
 * objects that append each call to a shared journal. The fixture puts two recorders into engine
 * slots and adds a third from outside. Frame clears the journal, steps the host once and returns
 * what was written, and the tests compare that with the list FrameOf builds. They take systems out
 * of the frame, put them back, and follow what still reaches them across Reset and DestroySystems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

namespace engine::test {
namespace {

// Set only between SetUp and TearDown; it must point at a journal whenever a Recorder is called.
std::vector<std::string>* g_journal = nullptr;

// Writes "name:phase" for every call the scene makes to it.
class Recorder : public EngineSystem {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void FixedStep(float) override { Note("FixedStep"); }
  void Input() override { Note("Input"); }
  void PreUpdate(float) override { Note("PreUpdate"); }
  void PostUpdate(float) override { Note("PostUpdate"); }
  void PostLateUpdate(float) override { Note("PostLateUpdate"); }
  void ObjectDeactivated(GameObject* go) override { Note("ObjectDeactivated " + go->Name); }
  void Reset() override { Note("Reset"); }

 private:
  void Note(const std::string& what) { g_journal->push_back(name_ + ":" + what); }
  std::string name_;
};

const std::vector<std::string> kFrame = {"FixedStep", "Input", "PreUpdate", "PostUpdate", "PostLateUpdate"};

// The calls of one frame of 0.02 s (one fixed step) when `names` are in the frame, in order.
std::vector<std::string> FrameOf(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  // The phase is the outer loop because all systems finish one phase before the next begins: {"a",
  // "b"} gives a:FixedStep, b:FixedStep, a:Input and so on, ten entries.
  for (const auto& phase : kFrame)
    for (const auto& n : names) out.push_back(n + ":" + phase);
  return out;
}

// Two engine systems in slots of their own (the first and the last slot, which no engine
// module touches in this test) and one from outside.
class SystemRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    Scene::DestroySystems();
    g_journal = &journal;
    first = &Scene::UseSystem(SystemSlot::Physics, [] { return std::unique_ptr<EngineSystem>(new Recorder("first")); });
    last = &Scene::UseSystem(SystemSlot::Ads, [] { return std::unique_ptr<EngineSystem>(new Recorder("last")); });
    Scene::AddSystem(&outside);
  }
  void TearDown() override {
    // The scene was given the address of this fixture member, so it must be taken out before the
    // fixture dies. The journal pointer is cleared last, as Reset still writes through it.
    Scene::RemoveSystem(&outside);
    Scene::Reset();
    Scene::DestroySystems();
    g_journal = nullptr;
  }
  std::vector<std::string> Frame() {
    journal.clear();
    host.Step();
    return journal;
  }

  std::vector<std::string> journal;
  HeadlessHost host{0.02f};
  EngineSystem* first = nullptr;
  EngineSystem* last = nullptr;
  Recorder outside{"outside"};
};

TEST_F(SystemRegistry, AnEngineSystemTakenOutOfTheFrameIsNotCalledUntilPutBackInItsSlot) {
  ASSERT_EQ(Frame(), FrameOf({"first", "last", "outside"}));
  struct Case {
    const char* what;
    std::vector<EngineSystem*> remove, add;
    std::vector<std::string> expected;
  };
  // The cases build on each other, each starting from the frame the last one left. The second
  // therefore removes `first` when it is already out, and the last shows that removals are not
  // counted: two removals of `last` are undone by one add.
  const std::vector<Case> cases = {
      {"first out", {first}, {}, {"last", "outside"}},
      {"both out", {first, last}, {}, {"outside"}},
      {"first back, before the outside one", {}, {first}, {"first", "outside"}},
      {"back in slot order whatever the order of adding, and adding one in the frame changes nothing",
       {},
       {last, last, first},
       {"first", "last", "outside"}},
      {"removed twice, added once", {last, last}, {last}, {"first", "last", "outside"}},
  };
  for (const Case& c : cases) {
    for (EngineSystem* s : c.remove) Scene::RemoveSystem(s);
    for (EngineSystem* s : c.add) Scene::AddSystem(s);
    EXPECT_EQ(Frame(), FrameOf(c.expected)) << c.what;
    EXPECT_EQ(Scene::FindSystem(SystemSlot::Physics), first) << c.what << ": still the scene's";
  }
}

TEST_F(SystemRegistry, AnEngineSystemOutOfTheFrameStillHearsObjectsLeavingAndReset) {
  Scene::RemoveSystem(first);
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  host.Step();
  journal.clear();
  a->SetActive(false);
  Destroy(b);
  host.Step();
  const std::vector<std::string> expected = {"first:ObjectDeactivated A", "last:ObjectDeactivated A",
                                             "outside:ObjectDeactivated A"};
  // SetActive reports A at once, before the step, so its three entries lead the journal. The size
  // check keeps the iterator range below within bounds.
  ASSERT_GE(journal.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3), expected);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "first:ObjectDeactivated B"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "first:PostUpdate"), journal.end());

  journal.clear();
  Scene::Reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"first:Reset", "last:Reset", "outside:Reset"}));
  EXPECT_EQ(Frame(), FrameOf({"last", "outside"})) << "out of the frame across Reset";
}

TEST_F(SystemRegistry, DestroyingTheSystemsEndsItsTimeOutOfTheFrame) {
  Scene::RemoveSystem(first);
  Scene::DestroySystems();
  EXPECT_EQ(Scene::FindSystem(SystemSlot::Physics), nullptr);
  // DestroySystems deleted the old recorder, so `first` must be pointed at a new one. `last` went
  // too and is not remade, while `outside` is not owned by the scene and stays in the frame.
  first = &Scene::UseSystem(SystemSlot::Physics, [] { return std::unique_ptr<EngineSystem>(new Recorder("new")); });
  EXPECT_EQ(Frame(), FrameOf({"new", "outside"}));
}

}  // namespace
}  // namespace engine::test
