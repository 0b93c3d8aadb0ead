#pragma once
#include "engine/Core/Object.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameModel;

// The level chooser between the bag and the next run: the day scene, or the night scene
// once a run has reached the day scene's last level. Shows the best level reached in the
// shown scene and starts the next run there.
//
// Levels are numbered across both scenes: the day scene has 1 to C1, the night scene
// C1 + 1 to C1 + C2, the counts read from the difficulty table each time.
class LevelChooseView : public View {
 public:
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::Button> SkinBtn;
  engine::Ref<engine::Button> LeftBtn;
  engine::Ref<engine::Button> RightBtn;
  engine::Ref<engine::GameObject> Scenes1;
  engine::Ref<engine::GameObject> Scenes2;
  engine::Ref<engine::GameObject> Lock1;
  engine::Ref<engine::GameObject> Lock2;
  engine::Ref<engine::Image> ScenesProgressImage;
  engine::Ref<engine::Text> ScenesProgressText;
  int ScenesID = 0;

  void Awake() override;
  // Runs each time the controller opens the screen, also when it is already shown.
  void OpenView();
  void UpdateView(Model<>& model) override;

  void PlayBtnDown();
  // Back to the bag window, waiting, as a result screen's close leaves it.
  void SkinBtnDown();
  void LeftBtnDown();
  void RightBtnDown();
  void ExitBtnDown();

 private:
  // Levels of a scene type in the difficulty table.
  int LevelCount(int scenesType) const;
  void ShowDayPanel();
  void ShowDayProgress();
  void ShowNightPanel();
  void ShowNightProgress();

  GameModel* gameModel = nullptr;
};

}  // namespace game
