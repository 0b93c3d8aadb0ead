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

struct DifficultyLevelConfigData;

// The stage of one run: root of the stage template. Holds the containers that monsters,
// effects and pickups are placed under, starts a run, and spawns monsters at the pace and
// up to the count of the current difficulty row while a run is played.
class ScenesManager : public engine::Component {
 public:
  // May be empty: the sky then stays as it was.
  std::shared_ptr<engine::Material> SkyBox;
  // Needs at least one entry; without one the run starts where the robot stands and no
  // monster spawns on this stage.
  std::vector<engine::Ref<engine::GameObject>> StartPointList;
  engine::Ref<engine::AudioSource> BGM;
  engine::Ref<engine::GameObject> DayLight;
  engine::Ref<engine::GameObject> NightLight;
  // Seconds accumulated toward the next spawn.
  float makeTime = 0;

  engine::Transform* MonsterList() const { return monsterList_.Get(); }
  engine::Transform* VFXList() const { return vfxList_.Get(); }

  void Awake() override;
  // The spawner: at most one monster a frame, while the list holds no more than the row's
  // EnemyMAX (so it grows to EnemyMAX + 1); the timer stands still while the list is over.
  void Update() override;
  // Starts a run on this stage: robot to a random start point, run values reset,
  // "match_started" sent.
  void InitScenes();

  // The difficulty row the spawner uses: the current scene's row for the current level, or
  // that scene's last row when the level has none; null when the scene has no rows.
  static const DifficultyLevelConfigData* SpawnRow();

 private:
  // Logs once per stage why it cannot spawn, and stops its spawner.
  void StopSpawning(const std::string& why);

  engine::Ref<engine::Transform> monsterList_;
  engine::Ref<engine::Transform> vfxList_;
  bool spawnStopped_ = false;
};

}  // namespace game
