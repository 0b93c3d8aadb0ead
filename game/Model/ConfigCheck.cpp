/*
 * Cross-checks the loaded config tables and logs the ids that point at no row.
 * CheckConfigReferences fills one Dangling collector for each kind of reference, then calls Report
 * on it to log the findings and add their number to the total. Id checks are skipped when the
 * table they point into is empty; the scene checks need only the difficulty table.
 */
#include "game/Model/ConfigCheck.h"

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Model/GameModel.h"

namespace game {

namespace {

constexpr const char* kEquip = "Config/EquipConfig";
constexpr const char* kMonster = "Config/MonsterConfig";
constexpr const char* kDifficulty = "Config/DifficultyLevelConfig";

// Dangling ids of one kind of reference, each with the rows that name it, in the order met.
class Dangling {
 public:
  // The four pointers are stored without copying the text, so the strings must outlive the
  // collector; literals and the constants above do.
  Dangling(const char* table, const char* field, const char* target, const char* what)
      : table_(table), field_(field), target_(target), what_(what) {}

  // emplace inserts only an unseen id, so a repeated one finds its existing entry: ids 9, 7, 9 put
  // 9 at position 0 and 7 at position 1, and entry 0 ends up with two rows.
  void Add(int id, const std::string& row) {
    auto [it, fresh] = index_.emplace(id, ids_.size());
    if (fresh) ids_.push_back({id, {}});
    ids_[it->second].Rows.push_back(row);
  }
  // Logs one line for each distinct id, however many rows name it, and returns that number of ids.
  int Report() const {
    for (const auto& d : ids_) {
      std::string rows;
      for (const auto& r : d.Rows) rows += (rows.empty() ? "" : ", ") + r;
      engine::Log::Error(std::string(table_) + ": " + what_ + " " + std::to_string(d.Id) + " named by " + field_ +
                         " of " + rows + " is not in " + target_);
    }
    return static_cast<int>(ids_.size());
  }

 private:
  struct Entry {
    int Id;
    std::vector<std::string> Rows;
  };
  const char* table_;
  const char* field_;
  const char* target_;
  const char* what_;
  // Maps an id to its position in ids_. The vector keeps the order in which ids were met, which
  // the map alone would lose because it sorts by id.
  std::map<int, size_t> index_;
  std::vector<Entry> ids_;
};

}  // namespace

int CheckConfigReferences(const GameModel& m) {
  // A table that did not load at all is already reported; its ids are not checked again.
  const bool equip = !m.EquipConfigDic.empty();
  const bool monster = !m.MonsterConfigDic.empty();
  int lines = 0;

  if (equip) {
    Dangling fusion(kEquip, "FusionID", kEquip, "merge result");
    for (const auto& [id, row] : m.EquipConfigDic)
      if (row->FusionID != 0 && !m.EquipConfigDic.Contains(row->FusionID))
        fusion.Add(row->FusionID, "equipment " + std::to_string(id));
    lines += fusion.Report();

    // A box that lists the same missing id twice appears twice in that id's line.
    Dangling box("Config/RewardBoxConfig", "EquipIDList", kEquip, "equipment");
    for (const auto& [level, row] : m.RewardBoxConfigDic)
      for (int id : row->EquipIDList)
        if (!m.EquipConfigDic.Contains(id)) box.Add(id, "box " + std::to_string(level));
    lines += box.Report();

    Dangling free("Config/ClockInConfig", "RewardID", kEquip, "equipment");
    // Kept apart from the free track so that the message names the right column; an id missing in
    // both tracks therefore gives two lines.
    Dangling ad("Config/ClockInConfig", "AdRewardID", kEquip, "equipment");
    for (const auto& [day, row] : m.ClockInConfigDic) {
      // Only an item reward names equipment; a gold reward's id cell is not read.
      if (row->RewardType == 1 && !m.EquipConfigDic.Contains(row->RewardID))
        free.Add(row->RewardID, "day " + std::to_string(day));
      if (row->AdRewardType == 1 && !m.EquipConfigDic.Contains(row->AdRewardID))
        ad.Add(row->AdRewardID, "day " + std::to_string(day));
    }
    lines += free.Report() + ad.Report();

    // The bag sells it and a new game gives three of it.
    if (!m.EquipConfigDic.Contains(1101)) {
      engine::Log::Error(std::string(kEquip) + ": equipment 1101, which the bag sells and a new game gives, is missing");
      ++lines;
    }
  }

  Dangling enemies(kDifficulty, "EnemyIDList", kMonster, "monster");
  Dangling elites(kDifficulty, "EliteEnemyID", kMonster, "monster");
  for (const auto& [scene, levels] : m.DifficultyLevelConfigDic) {
    // An unknown scene is logged once with all its levels, and the monsters of those levels are
    // still checked below.
    if (scene != 1 && scene != 2) {
      std::string rows;
      for (const auto& [level, row] : levels) rows += (rows.empty() ? "" : ", ") + std::to_string(level);
      engine::Log::Error(std::string(kDifficulty) + ": scene " + std::to_string(scene) + " of levels " + rows +
                         " is not a scene (1 day, 2 night)");
      ++lines;
    }
    // The scene check above works without monsters, but in an empty monster table every id below
    // would look missing.
    if (!monster) continue;
    for (const auto& [level, row] : levels) {
      const std::string name = "scene " + std::to_string(scene) + " level " + std::to_string(level);
      for (int id : row->EnemyIDList)
        if (!m.MonsterConfigDic.Contains(id)) enemies.Add(id, name);
      // With no elites the id is never used.
      if (row->EliteEnemyNum > 0 && !m.MonsterConfigDic.Contains(row->EliteEnemyID)) elites.Add(row->EliteEnemyID, name);
    }
  }
  lines += enemies.Report() + elites.Report();

  // An empty table would otherwise add two lines for the missing scenes. With rows for scene 2
  // only, the loop logs one line, for scene 1.
  if (!m.DifficultyLevelConfigDic.empty())
    for (int scene : {1, 2})
      if (!m.DifficultyLevelConfigDic.Contains(scene)) {
        engine::Log::Error(std::string(kDifficulty) + ": scene " + std::to_string(scene) + " (" +
                           (scene == 1 ? "day" : "night") + ") has no levels");
        ++lines;
      }
  return lines;
}

}  // namespace game
