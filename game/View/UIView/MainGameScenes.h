#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace game {

class BagScene;
class Player;
class ScenesManager;

// The battle-world holder: the robot, the stage of the current run, the stage template
// and the bag scene. Lives as long as the process.
class MainGameScenes : public engine::Component {
 public:
  std::shared_ptr<engine::Template> ScenePrefab;
  engine::Ref<game::BagScene> BagScene;
  engine::Ref<ScenesManager> NowScenesManager;

  game::Player* Player() const { return player_.Get(); }

  void Awake() override;
  // Robot and main camera into the bag scene.
  void OpenBagScence();
  // Bag scene hidden, main camera back on its mount.
  void CloseBagScence();
  void ResetGame();

 private:
  engine::Ref<game::Player> player_;
};

}  // namespace game
