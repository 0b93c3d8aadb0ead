#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class BagItem;
class GameManager;
class GameModel;

// The main screen: the battle HUD of a run and the bag window between runs, on one canvas.
class MainGameView : public View {
 public:
  GameModel* gameModel = nullptr;
  engine::Ref<GameManager> GM;
  engine::Ref<engine::GameObject> BagWin;
  // Child N - 1 is the hole of id N.
  engine::Ref<engine::Transform> Bag;
  engine::Ref<engine::GameObject> BagGuide1;
  engine::Ref<engine::GameObject> BagGuide2;
  engine::Ref<engine::GameObject> BagGuide3;
  int OpenBoxID = 0;

  void Awake() override;
  void Start() override;
  // Switches the screen to the bag window after a run.
  void OpenBag();
  // holeID 1 to 16.
  BagItem* GetBagItem(int holeID) const;
  void UpdateView(Model<>& model) override;
};

}  // namespace game
