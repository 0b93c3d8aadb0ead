#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class GameModel;

// The achievement screen; like the main screen it may be the first to reach the game model.
// Its title list holds one title per language (child 0 for language 1 to child 3 for
// language 4); any other language leaves the titles as they are.
class AchievView : public View {
 public:
  engine::Ref<GameManager> GM;
  GameModel* gameModel = nullptr;
  engine::Ref<engine::Button> ReturnBtn;
  engine::Ref<engine::Transform> TitleList;

  void Awake() override;
  void Start() override;
  void UpdateView(Model<>& model) override;
  void RefreshView();
  // Button handlers; the controller binds them on its first frame.
  void ReturnBtnDown();
};

}  // namespace game
