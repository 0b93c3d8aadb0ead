#pragma once
#include <gtest/gtest.h>

#include <array>

#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "game/Model/GameModel.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

// A four-legged walker on a wide flat ground (its top at y 0, on the "Ground" layer), its
// leg targets under it on the ground, with the game in a run.
class LegTest : public GameTest {
 protected:
  static constexpr engine::Vector3 kStart{10, 1, 10};
  static constexpr std::array<engine::Vector3, 4> kFeet{
      engine::Vector3{-1, -1, 1}, engine::Vector3{1, -1, 1}, engine::Vector3{-1, -1, -1}, engine::Vector3{1, -1, -1}};

  void SetUp() override {
    GameTest::SetUp();
    Build();
  }

  // The scene afresh, for a test that runs several cases.
  void Rebuild() {
    engine::Scene::Reset();
    Build();
  }

  void Build() {
    SetPlaying(true);
    Ground = engine::GameObject::Create("Ground");
    Ground->SetLayerName("Ground");
    Ground->AddComponent<engine::BoxCollider>(engine::Vector3{400, 1, 400}, engine::Vector3{0, -0.5f, 0});
    GroundMask = engine::Layers::GetMask({"Ground"});
    Body = engine::GameObject::Create("Walker");
    Body->GetTransform()->SetPosition(kStart);
    Legs = Body->AddComponent<Kestrin::proceduralAnimation>();
    Legs->layerMask = GroundMask;
    for (engine::Vector3 local : kFeet) {
      engine::GameObject* target = engine::GameObject::Create("LegTarget", Body->GetTransform());
      target->GetTransform()->SetLocalPosition(local);
      Legs->legIktargets.emplace_back(target->GetTransform());
    }
  }

  static void SetPlaying(bool playing) {
    game::GameModel::Instance()->GameStage =
        playing ? game::GameModel::GameStageType::GamePlaying : game::GameModel::GameStageType::GameWaiting;
  }
  engine::Transform* Foot(int leg) const { return Legs->legIktargets[leg].Get(); }
  // Moves the body by `velocity` before each of `frames` frames.
  void Walk(engine::Vector3 velocity, int frames) {
    for (int f = 0; f < frames; ++f) {
      engine::Transform* t = Body->GetTransform();
      t->SetPosition(t->Position() + velocity * Host.FrameSeconds());
      Host.Step();
    }
  }

  engine::GameObject* Ground = nullptr;
  engine::GameObject* Body = nullptr;
  Kestrin::proceduralAnimation* Legs = nullptr;
  uint32_t GroundMask = 0;
};

}  // namespace gametest
