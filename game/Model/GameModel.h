#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Model/ConfigData/ClockInConfigData.h"
#include "game/Model/ConfigData/DifficultyLevelConfigData.h"
#include "game/Model/ConfigData/EquipConfigData.h"
#include "game/Model/ConfigData/MonsterConfigData.h"
#include "game/Model/ConfigData/RewardBoxConfigData.h"
#include "game/Model/ConfigData/TextConfigData.h"
#include "game/Model/ItemData/EquipData/EquipData.h"
#include "game/Model/Model.h"
#include "game/Model/OrderedMap.h"
#include "game/Tool/CSVToolkit.h"

namespace game {

class SaveData;

using IntMap = OrderedMap<int, int>;
using EquipList = std::vector<std::shared_ptr<EquipData>>;
template <class Row>
using ConfigDic = OrderedMap<int, std::shared_ptr<Row>>;

// The one game-state object: the run in progress, the player's lasting progress, the
// analytics and ad flags and every configuration table. Every part of the game reads and
// writes it directly on the main thread; setting a value notifies nobody. The values that
// the save file holds are the rows of the table of saved fields (SaveData/SavedFields.h).
class GameModel : public Model<GameModel> {
 public:
  enum class GameStageType : int32_t { GameWaiting = 0, GamePlaying = 1, GameOver = 2 };

  GameStageType GameStage = GameStageType::GameWaiting;
  int LanguageType = 0;
  // Cumulative over the run's levels.
  float DestroyNum = 0;
  bool IsHaveBagGuide = false;
  bool IsHaveMoveGuide = false;
  int BuyCount = 0;
  int FusionCount = 0;
  int NowMoney = 0;
  int Money = 0;
  int EnergyHP = 0;
  int EnergyHPMAX = 0;
  // Numbered across the scene types: the night scene's levels follow the day scene's.
  int DiffLevel = 0;
  int MaxDiffLevel = 0;
  // Hole id -> 0 empty, 1 occupied, 2 locked, 3 equip-locked.
  IntMap HoleDataDic;
  EquipList EquipDataList;
  // Owned items of the save that found no hole when it was loaded: out of play, written
  // back with every save as they were, for a later start to place.
  EquipList KeptOutEquipList;
  // 1 day, 2 night.
  int NowScenesID = 0;
  bool IsLockNight = false;
  // Unix seconds, UTC; 0 = never.
  int64_t CommonClockInTime = 0;
  int64_t AdClockInTime = 0;
  int64_t AdDrawTime = 0;
  int64_t CommonDrawTime = 0;
  // Day -> 1 locked, 2 claimable, 3 claimed.
  IntMap CommonClockInDic;
  IntMap AdClockInDic;
  int MaxFusionID = 0;
  int DrawCount = 0;
  bool IsLogDestoryNum = false;
  bool IsInitFireBase = false;
  bool IsOpenFireBase = false;
  float OverMultiple = 0;
  // Never created: no text table ships.
  std::shared_ptr<ConfigDic<TextConfigData>> TextConfigDic;
  ConfigDic<EquipConfigData> EquipConfigDic;
  ConfigDic<MonsterConfigData> MonsterConfigDic;
  ConfigDic<RewardBoxConfigData> RewardBoxConfigDic;
  // Scene type -> level -> row.
  OrderedMap<int, ConfigDic<DifficultyLevelConfigData>> DifficultyLevelConfigDic;
  OrderedMap<int, std::string> ADModIDConfigDic;
  ConfigDic<ClockInConfigData> ClockInConfigDic;
  bool RewardedADIsLoad = false;
  bool RewardedInterstitialADIsLoad = false;
  bool InterstitialADIsLoad = false;

  void Init() override;
  void InitGame();
  // A destroyed monster's score; may complete the current level (spawning its elites).
  void AddDestroyNum(int num);
  // Run values back to the start of a run in the chosen scene.
  void ResetGame();
  void OverGame();
  // Takes over the record's containers.
  void LoadGameSave(SaveData& savedata);

  void GetEquipConfig(const CSVRows& rows);
  void GetMonsterConfig(const CSVRows& rows);
  void GetRewardBoxConfig(const CSVRows& rows);
  void GetDifficultyLevelConfig(const CSVRows& rows);
  void GetADModIDConfig(const CSVRows& rows);
  void GetClockInConfig(const CSVRows& rows);
  void GetTextConfig(const CSVRows& rows);
};

}  // namespace game
