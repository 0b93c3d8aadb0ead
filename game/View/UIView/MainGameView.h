#pragma once
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Template.h"
#include "engine/Math/Vector3.h"
#include "game/View/UIView/View.h"

namespace engine {
class Button;
class GameObject;
class Joystick;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BagItem;
class GameManager;
class GameModel;

// The main screen: the battle HUD of a run and the bag window between runs, on one canvas.
//
// Two modes share the canvas. In a run the joystick, the run-gold panel and the robot's
// energy bars show; in the bag the bag window and the banked-gold panel show instead. The
// texts follow the model every frame in both.
class MainGameView : public View {
 public:
  GameModel* gameModel = nullptr;
  engine::Ref<GameManager> GM;
  engine::Ref<engine::GameObject> BagWin;
  // Child N - 1 is the hole of id N.
  engine::Ref<engine::Transform> Bag;
  engine::Ref<engine::Transform> BagPoint1;
  engine::Ref<engine::Transform> BagPoint2;
  int OpenBoxID = 0;
  engine::Ref<engine::Button> BuyEquipBtn;
  engine::Ref<engine::Text> BuyEquipBtnText;
  engine::Ref<engine::Button> ClockInBtn;
  engine::Ref<engine::GameObject> ClockInBtnRedPoint;
  engine::Ref<engine::Button> DrawBtn;
  engine::Ref<engine::GameObject> DrawBtnRedPoint;
  engine::Ref<engine::Button> GoBtn;
  engine::Ref<engine::Joystick> MoveJoystick;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> MoneyText;
  engine::Ref<engine::Text> NowMoneyText;
  // Where the gold-arrival effect shows; hidden, copies of the look below are shown.
  engine::Ref<engine::GameObject> AddGoldVFX;
  // Builds one gold-arrival effect; set with the scene.
  std::shared_ptr<engine::Template> AddGoldVFXPrefab;
  engine::Ref<engine::GameObject> MoveGuide1;
  engine::Ref<engine::GameObject> BagGuide1;
  engine::Ref<engine::GameObject> BagGuide2;
  engine::Ref<engine::GameObject> BagGuide3;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Switches the screen to the bag window after a run.
  void OpenBag();
  // Re-evaluates the check-in and wheel dots; the bag calls it when it opens and when
  // those pop-ups close.
  void RefreshRedPoint();
  // The world point of the banked-gold counter as the main camera sees it, 10 units in
  // front of it: where collected gold flies.
  engine::Vector3 GetGoldPoint() const;
  engine::Routine DelayedAddGoldVFX(int Time);
  // AddType 1 plays the effect at once, anything else after a second.
  void OpenAddGoldVFX(int AddType);
  // holeID 1 to 16.
  BagItem* GetBagItem(int holeID) const;
  void UpdateView(Model<>& model) override;

  void BuyEquipBtnDown();
  void ClockInBtnDown();
  void DrawBtnDown();
  void GoBtnDown();

  // 100 gold, and 10 more for every earlier purchase.
  int Price() const;
};

}  // namespace game
