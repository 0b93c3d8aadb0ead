#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

namespace coretest {

using namespace engine;

// Fresh scene, seeded random and a fixed frame time for every test.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    Random::InitState(7);
    Log::SetEcho(false);
  }
  void TearDown() override {
    Scene::Reset();
    Log::SetEcho(true);
  }
  HeadlessHost host{0.01f};
  // Journal shared by probes; outlives the scene teardown in TearDown.
  std::vector<std::string> j;
};

// Records every callback it receives, tagged with its name, into a shared journal.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { journal_->push_back(tag_ + ":" + what); }

 private:
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace coretest
