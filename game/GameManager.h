#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vector3.h"
#include "game/Model/SaveData/SaveFile.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class BagItem;
class EquipData;
class GameModel;
class GameOverController;
class LevelChooseController;
class MainGameController;
class MainGameScenes;
class SetUpController;
class StartController;

// Starts the game and moves it between its screens; the single gate of every analytics
// event; owner of the equipment, hole and spawn operations; loads and saves the game
// through its save file (SaveFile).
//
// Start-up: on creation it takes the model, finds the five screen controllers and loads
// the save. The ads service then hands over with OpenFireBase (analytics on) or
// NotOpenFireBase (off), or with StartWithoutAnalytics when the ad configuration cannot be
// had; every path ends in StartGame, which runs once.
class GameManager : public engine::Component {
 public:
  // Set by every game manager created; the latest one wins.
  static inline engine::Ref<GameManager> Instance;

  // Real seconds that start-up waits for analytics before it starts without it.
  static constexpr double kAnalyticsStartLimitSeconds = 10.0;

  // The canvas under which the five screens hang.
  engine::Ref<engine::Canvas> UICanvas;
  engine::Ref<engine::Camera> UICamera;
  engine::Ref<MainGameScenes> MainScenes;
  GameModel* gameModel = nullptr;
  // Grows with every monster spawned.
  int ComeID = 1;
  std::string SaveDataName = "VRAK_1002_Save0.8.json";

  StartController* StartView() const { return startView_.Get(); }
  MainGameController* MainGameView() const { return mainGameView_.Get(); }
  LevelChooseController* LevelChooseView() const { return levelChooseView_.Get(); }
  SetUpController* SetUpView() const { return setUpView_.Get(); }
  GameOverController* GameOverView() const { return gameOverView_.Get(); }

  void Awake() override;

  // Analytics start-up, handed over by the ads service.
  void OpenFireBase();
  void NotOpenFireBase();
  void InitFireBase();
  // The game starts with analytics switched off for this process; logs one line naming why.
  void StartWithoutAnalytics(const std::string& reason);
  // Opens the first run; only the first call does anything.
  void StartGame();
  bool IsGameStarted() const { return gameStarted_; }

  // Screen switches.
  void OpenMainGameView();
  void OpenLevelChooseView();
  void OpenGameOverView();
  void OpenBag();
  void OpenStartView();
  void OpenSetUpView();

  // Stage loads: synchronous from the holder's template (start-up only), or asynchronous
  // from the resources; the asynchronous stage becomes current on a later frame.
  void LoadScenes(int ScenesType);
  void LoadScenes2(int ScenesType);
  void ChangeLanguage(int LanguageType);

  // Analytics gate: events are dropped until analytics has started.
  void AddFireBasePoint(const std::string& EvenName, const std::string& ParameterName, const std::string& ParameterValue);
  void AddFireBasePoint(const std::string& EvenName, const std::string& ParameterName, int ParameterValue);

  // Save file: the path joins the persistent data folder and SaveDataName.
  void LoadGame();
  void SaveGame();
  void EnsureDirectoryExists(const std::string& path);
  std::string SavePath() const;

  // Holes and equipment; none of these saves.
  BagItem* GetBagItem(int holeID);
  int GetNullHoleID();
  int GetLockHoleID();
  void AddEquip(BagItem* Bag, int EquipID);
  // Whether AddEquip can make an item of this id (its row is in the equipment table). When
  // it cannot, logs one line saying that `what` is refused and why; the caller then charges
  // and uses up nothing.
  bool CanAddEquip(int EquipID, const std::string& what) const;
  void SubEquip(BagItem* Bag, const std::shared_ptr<EquipData>& data);
  void SwitchEquip(BagItem* Bag1, BagItem* Bag2);
  void ChangeEquipHole(BagItem* TargetBag, BagItem* Bag);
  void AddGold(int Num, int AddType);

  // Spawning into the current stage.
  void AddMonster(int MonsterId);
  void AddEliteMonster();
  void AddFillReward(int Type, int RewardNum, engine::Vector3 FillPoint);
  int GetOpenRewardBoxEquipID(int BoxID);

 private:
  engine::Routine IEInitFireBase();
  engine::Routine LoadScenesAsync(int ScenesType);
  void LightStage(int ScenesType);

  engine::Ref<StartController> startView_;
  engine::Ref<MainGameController> mainGameView_;
  engine::Ref<LevelChooseController> levelChooseView_;
  engine::Ref<SetUpController> setUpView_;
  engine::Ref<GameOverController> gameOverView_;

  bool gameStarted_ = false;
  // The dependency check ended without analytics; the reason for the log line.
  bool analyticsFailed_ = false;
  std::string analyticsFailure_;
  // Start-up gave up on analytics; a late check result is ignored.
  bool analyticsAbandoned_ = false;
  SaveFile saveFile_;
};

}  // namespace game
