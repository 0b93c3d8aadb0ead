/*
 * Loads the config tables into dictionaries and tracks the level progress of a run. Init empties
 * the tables, passes each CSV file to its own loader and then checks the references between them.
 * The loaders share ReadRows, which hands them a RowReader for each row; a row that fails is left
 * out and the others still load. During play AddDestroyNum uses the difficulty table to raise the
 * level, ResetGame sets the starting level, and LoadGameSave takes over a saved record.
 */
#include "game/Model/GameModel.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Core/Log.h"
#include "game/GameManager.h"
#include "game/Model/ConfigCheck.h"
#include "game/Model/SaveData/SavedFields.h"

namespace game {

using namespace engine;

namespace {

// The result is a view into the caller's text, which must outlive it. The casts are needed because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Reads the cells of one table row by column. The first bad cell logs one line naming the
// table, the line and the column, and the loader then skips the row.
class RowReader {
 public:
  RowReader(const char* table, size_t rowIndex, const std::vector<std::string>& cells)
      : table_(table), line_(rowIndex + 4), cells_(cells) {}

  bool Ok() const { return ok_; }

  // A missing cell yields 0 and a bad one whatever was parsed, such as 12 for "12x". Either marks
  // the row as failed, so a loader can read on through all columns and leave the decision to Add.
  int Int(size_t col) {
    const std::string* cell = Cell(col);
    if (!cell) return 0;
    int value = 0;
    if (!ParseInt(*cell, value)) Fail(col, "\"" + *cell + "\" is not a whole number");
    return value;
  }
  float Decimal(size_t col) {
    const std::string* cell = Cell(col);
    if (!cell) return 0;
    std::string_view s = Trim(*cell);
    // std::from_chars refuses a leading plus, so one is dropped. "+-5" is emptied, because it
    // would otherwise read as -5.
    if (!s.empty() && s.front() == '+') {
      s.remove_prefix(1);
      if (!s.empty() && s.front() == '-') s = {};
    }
    float value = 0;
    // Text such as "1.5x" stops before the end and is refused below. from_chars also accepts the
    // words inf and nan, which is why a separate finite test follows.
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size())
      Fail(col, "\"" + *cell + "\" is not a decimal number");
    else if (!std::isfinite(value))
      Fail(col, "\"" + *cell + "\" is not a finite number");
    return value;
  }
  std::string Text(size_t col) {
    const std::string* cell = Cell(col);
    return cell ? *cell : std::string();
  }
  // Splits the cell at each bar, so "3|5" gives 3 and 5. An empty piece is not a number, so an
  // empty cell or a trailing bar as in "3|" fails the whole row.
  std::vector<int> IdList(size_t col) {
    std::vector<int> ids;
    const std::string* cell = Cell(col);
    if (!cell) return ids;
    size_t start = 0;
    while (true) {
      size_t bar = cell->find('|', start);
      std::string piece = cell->substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      int id = 0;
      if (!ParseInt(piece, id)) {
        Fail(col, "\"" + *cell + "\" is not a list of ids joined by |");
        return ids;
      }
      ids.push_back(id);
      if (bar == std::string::npos) return ids;
      start = bar + 1;
    }
  }
  // Adds what the row made under its key once every cell read well; a key the table
  // already holds is said and the row skipped.
  template <class Map, class Value>
  void Add(Map& map, int key, Value value, const std::string& keyText = {}) {
    // keyText replaces the plain key in the message when the key alone does not identify the row,
    // such as "2/5" for level 5 of scene 2.
    if (ok_ && !map.TryAdd(key, std::move(value)))
      Log::Error(std::string(table_) + " line " + std::to_string(line_) + ": key " +
                 (keyText.empty() ? std::to_string(key) : keyText) + " is already in the table; row skipped");
  }

 private:
  // Accepts spaces around the number and one leading plus, but the rest must be consumed whole:
  // "12.5" and "12x" fail, as do empty text and values outside the range of int.
  static bool ParseInt(const std::string& cell, int& value) {
    std::string_view s = Trim(cell);
    if (!s.empty() && s.front() == '+') {
      s.remove_prefix(1);
      if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
  }
  const std::string* Cell(size_t col) {
    if (col < cells_.size()) return &cells_[col];
    Fail(col, "the cell is missing");
    return nullptr;
  }
  // Loaders go on reading columns after a failure, so ok_ also keeps later cells of the row from
  // logging again. Column index 0 is shown as column 1.
  void Fail(size_t col, const std::string& why) {
    if (!ok_) return;
    ok_ = false;
    Log::Error(std::string(table_) + " line " + std::to_string(line_) + ", column " + std::to_string(col + 1) +
               ": " + why + "; row skipped");
  }

  const char* table_;
  size_t line_;
  // Refers to the caller's row, which must outlive the reader.
  const std::vector<std::string>& cells_;
  bool ok_ = true;
};

// Reads every row of one table through `read`, which takes the row's cells from the reader
// and adds what they make with RowReader::Add.
template <class Read>
void ReadRows(const char* table, const CSVRows& rows, Read read) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // A new reader for each row, so a failure does not carry over to the next one.
    RowReader r(table, i, rows[i]);
    read(r);
  }
}

}  // namespace

// The order matters: InitGame empties the tables, so it must come before the loads, and the
// reference check needs all of them filled, so it relies on each callback having run by the time
// LoadFile returns.
void GameModel::Init() {
  InitGame();
  CSVToolkit::LoadFile("Config/EquipConfig", [this](const CSVRows& rows) { GetEquipConfig(rows); });
  CSVToolkit::LoadFile("Config/MonsterConfig", [this](const CSVRows& rows) { GetMonsterConfig(rows); });
  CSVToolkit::LoadFile("Config/RewardBoxConfig", [this](const CSVRows& rows) { GetRewardBoxConfig(rows); });
  CSVToolkit::LoadFile("Config/DifficultyLevelConfig",
                       [this](const CSVRows& rows) { GetDifficultyLevelConfig(rows); });
  CSVToolkit::LoadFile("Config/AdConfig", [this](const CSVRows& rows) { GetADModIDConfig(rows); });
  CSVToolkit::LoadFile("Config/ClockInConfig", [this](const CSVRows& rows) { GetClockInConfig(rows); });
  CheckConfigReferences(*this);
  IsLogDestoryNum = false;
  IsInitFireBase = false;
  RewardedADIsLoad = true;
  InterstitialADIsLoad = true;
  EnergyHPMAX = 100;
}

// Leaves TextConfigDic as it is, along with run values such as DiffLevel and DestroyNum.
void GameModel::InitGame() {
  GameStage = GameStageType::GameWaiting;
  EquipConfigDic = {};
  MonsterConfigDic = {};
  RewardBoxConfigDic = {};
  DifficultyLevelConfigDic = {};
  ADModIDConfigDic = {};
  ClockInConfigDic = {};
}

// Raises the level by at most one per call, however large the amount. With thresholds 10 and 20, a
// jump from 5 to 25 completes the first level only; the next call completes the second, if a third
// exists.
void GameModel::AddDestroyNum(int num) {
  DestroyNum += static_cast<float>(num);
  // A level without a row (set from outside the table) has nothing to complete.
  auto* scene = DifficultyLevelConfigDic.Find(NowScenesID);
  auto* row = scene ? scene->Find(DiffLevel) : nullptr;
  // A missing scene and a missing level both end here, with the score already added.
  if (!row) return;
  if (DestroyNum < static_cast<float>((*row)->NeedDestroyNum)) return;
  // The scene's last level is never completed: past it no row would give the spawner its
  // pace and enemies, nor the next threshold.
  if (!scene->Find(DiffLevel + 1)) return;
  // The elites belong to the level being completed.
  if (GameManager::Instance) GameManager::Instance->AddEliteMonster();
  DiffLevel += 1;
  // ResetGame does not lower this value, so it keeps the highest level reached across resets.
  if (MaxDiffLevel < DiffLevel) MaxDiffLevel = DiffLevel;
}

void GameModel::ResetGame() {
  if (NowScenesID == 1) {
    DiffLevel = 1;
  } else {
    auto* day = DifficultyLevelConfigDic.Find(1);
    // Continues after the day levels: with 10 of them the run starts at level 11, and with no day
    // table at level 1. It counts rows, so day levels must be numbered from 1 without gaps.
    DiffLevel = static_cast<int>(day ? day->size() : 0) + 1;
  }
  DestroyNum = 0;
  EnergyHP = 100;
}

void GameModel::OverGame() { GameStage = GameStageType::GameOver; }

// Moves the contents out of the record, so the caller must not rely on those fields of savedata
// afterwards.
void GameModel::LoadGameSave(SaveData& savedata) {
  // Each field carries a pair of member pointers, one into the model and one into the record, so
  // one assignment serves fields of different types.
  ForEachSavedField([&](const auto& field) { this->*field.InModel = std::move(savedata.*field.InRecord); });
  KeptOutEquipList = std::move(savedata.KeptOutEquipList);
}

// Cells are read by position, so the column order of the file must match these indexes. A row with
// a bad cell is still read to its end, and Add then drops it.
void GameModel::GetEquipConfig(const CSVRows& rows) {
  ReadRows("Config/EquipConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<EquipConfigData>();
    row->ID = r.Int(0);
    row->Name = r.Text(1);
    row->Type = r.Int(2);
    row->Level = r.Int(3);
    row->Hurt = r.Int(4);
    row->SpecialValue = r.Int(5);
    row->AttackTime = r.Decimal(6);
    row->FireSpeed = r.Decimal(7);
    row->FusionID = r.Int(8);
    row->ArtID = r.Int(9);
    r.Add(EquipConfigDic, row->ID, row);
  });
}

void GameModel::GetMonsterConfig(const CSVRows& rows) {
  ReadRows("Config/MonsterConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<MonsterConfigData>();
    row->ID = r.Int(0);
    row->Name = r.Text(1);
    row->Type = r.Int(2);
    row->Level = r.Int(3);
    row->HP = r.Int(4);
    // Parsed as a whole number, so a cell such as "2.5" fails the row instead of being rounded.
    row->MoveSpeed = static_cast<float>(r.Int(5));
    row->Hurt = r.Int(6);
    row->AttackTime = r.Decimal(7);
    row->FireSpeed = r.Decimal(8);
    row->AttackRange = r.Decimal(9);
    row->RewardGold = r.Int(10);
    row->RewardEnergy = r.Int(11);
    row->RewardDestroyNum = r.Int(12);
    row->ArtID = r.Int(13);
    r.Add(MonsterConfigDic, row->ID, row);
  });
}

void GameModel::GetRewardBoxConfig(const CSVRows& rows) {
  ReadRows("Config/RewardBoxConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<RewardBoxConfigData>();
    row->Level = r.Int(0);
    row->NeedGold = r.Int(1);
    // At least one id is required, since an empty cell fails the row.
    row->EquipIDList = r.IdList(2);
    r.Add(RewardBoxConfigDic, row->Level, row);
  });
}

// Fills a map of levels inside a map of scenes. Indexing the outer map creates a missing scene, so
// it happens only for a row that read well; otherwise a bad row could leave an empty scene that
// the reference check would count as present.
void GameModel::GetDifficultyLevelConfig(const CSVRows& rows) {
  ReadRows("Config/DifficultyLevelConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<DifficultyLevelConfigData>();
    row->ID = r.Int(0);
    row->ScenesType = r.Int(1);
    row->DiffLevel = r.Int(2);
    row->NeedDestroyNum = r.Int(3);
    row->MakeTime = r.Decimal(4);
    row->EnemyIDList = r.IdList(5);
    row->EnemyMAX = r.Int(6);
    row->EliteEnemyNum = r.Int(7);
    row->EliteEnemyID = r.Int(8);
    row->Box1Odds = r.Decimal(9);
    row->Box2Odds = r.Decimal(10);
    row->Box3Odds = r.Decimal(11);
    // A row with a bad cell adds no scene.
    if (r.Ok())
      r.Add(DifficultyLevelConfigDic[row->ScenesType], row->DiffLevel, row,
            std::to_string(row->ScenesType) + "/" + std::to_string(row->DiffLevel));
  });
}

void GameModel::GetADModIDConfig(const CSVRows& rows) {
  ReadRows("Config/AdConfig", rows, [&](RowReader& r) {
    int id = r.Int(0);
    std::string text = r.Text(1);
    // Stores the text itself under its id, not a shared row object, and accepts an empty text.
    r.Add(ADModIDConfigDic, id, text);
  });
}

void GameModel::GetClockInConfig(const CSVRows& rows) {
  ReadRows("Config/ClockInConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<ClockInConfigData>();
    row->ID = r.Int(0);
    row->RewardType = r.Int(1);
    // Must hold a whole number even when the reward is gold and the id goes unused; an empty cell
    // fails the row.
    row->RewardID = r.Int(2);
    row->RewardNum = r.Int(3);
    row->AdRewardType = r.Int(4);
    row->AdRewardID = r.Int(5);
    row->AdRewardNum = r.Int(6);
    r.Add(ClockInConfigDic, row->ID, row);
  });
}

void GameModel::GetTextConfig(const CSVRows& rows) {
  // Created on the first call and kept afterwards, so a second load adds to the same dictionary
  // and reports ids it already holds as duplicates.
  if (!TextConfigDic) TextConfigDic = std::make_shared<ConfigDic<TextConfigData>>();
  ReadRows("Config/TextConfig", rows, [&](RowReader& r) {
    auto row = std::make_shared<TextConfigData>();
    row->ID = r.Int(0);
    row->JPN = r.Text(1);
    row->EN = r.Text(2);
    row->CHS = r.Text(3);
    row->CHT = r.Text(4);
    r.Add(*TextConfigDic, row->ID, row);
  });
}

}  // namespace game
