#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

// The stage of one run: root of the stage template. Holds the containers that monsters,
// effects and pickups are placed under, and starts a run.
class ScenesManager : public engine::Component {
 public:
  // May be empty: the sky then stays as it was.
  std::shared_ptr<engine::Material> SkyBox;
  std::vector<engine::Ref<engine::GameObject>> StartPointList;
  engine::Ref<engine::AudioSource> BGM;
  engine::Ref<engine::GameObject> DayLight;
  engine::Ref<engine::GameObject> NightLight;
  float makeTime = 0;

  engine::Transform* MonsterList() const { return monsterList_.Get(); }
  engine::Transform* VFXList() const { return vfxList_.Get(); }

  void Awake() override;
  // Starts a run on this stage: robot to a random start point, run values reset,
  // "match_started" sent.
  void InitScenes();

 private:
  engine::Ref<engine::Transform> monsterList_;
  engine::Ref<engine::Transform> vfxList_;
};

}  // namespace game
