// The meaning checks of a save that read well: what the reader accepts by type but the game
// cannot stand.
//
// Plan: scalars are bounded first (gold, counts, scene, claim and spin times, best level,
// best merge: the ranges of the saved fields' table), so that the game's own sums on them cannot overflow; then the hole and
// check-in maps keep only their keys and states; then the items, in one pass in list order:
// the first item that stands in a hole keeps it, holes marked occupied without an item are
// marked empty, and each item that cannot stand where it is goes to the next free hole
// (storage first, then a mount if it can be worn) or, with none free, leaves the list for
// the record's kept-out items, untouched, to be written back with every save and placed at
// a later start. No item is ever dropped. The work is linear in the items and the log is
// capped: after the first few lines one summary line counts the rest.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SaveData.h"
#include "game/Model/SaveData/SavedFields.h"

namespace game {

namespace {

constexpr int kFirstHole = 1;
constexpr int kLastStorageHole = 10;
constexpr int kLastHole = 16;
constexpr int kNewGameBestMerge = 1101;
// Gold stops at the int maximum. Gold this far below 0 went past the maximum and wrapped
// (banked by a build whose sums did not stop there): the player had the most gold there is.
constexpr int kMostGold = std::numeric_limits<int>::max();
constexpr int kWrappedGold = std::numeric_limits<int>::min() / 2;
// Lines listed for one save before the rest are only counted.
constexpr int kListedLines = 10;

const char* HoleStateName(int state) {
  switch (state) {
    case HoleEmpty: return "empty";
    case HoleOccupied: return "occupied";
    case HoleLocked: return "locked";
    default: return "equip-locked";
  }
}

// Collects the changes and notices of one save and says them, the first few in full.
class Mender {
 public:
  enum class Kind { Value, Moved, KeptOut, Unknown };

  explicit Mender(const std::string& file) : file_(file) {}

  // A change to the record.
  void Note(Kind kind, const std::string& what) {
    ++changes_;
    Say(kind, what);
  }
  // A notice about something left as it is.
  void Say(Kind kind, const std::string& what) {
    if (listed_ < kListedLines) {
      ++listed_;
      engine::Log::Warning("Save file " + file_ + ": " + what);
      return;
    }
    ++unlisted_[static_cast<size_t>(kind)];
  }
  // One line counting what was not listed, when anything was not.
  void Summarise() const {
    static constexpr const char* kWhat[] = {"other values set within range", "items moved to a free hole",
                                            "items kept in the save out of play", "items of unknown equipment in storage"};
    std::string parts;
    int total = 0;
    for (size_t k = 0; k < unlisted_.size(); ++k) {
      if (unlisted_[k] == 0) continue;
      total += unlisted_[k];
      parts += (parts.empty() ? "" : ", ") + std::to_string(unlisted_[k]) + " " + kWhat[k];
    }
    if (total > 0)
      engine::Log::Warning("Save file " + file_ + ": " + std::to_string(total) + " more lines like these not listed (" +
                           parts + ")");
  }
  int Changes() const { return changes_; }

  void AtLeastZero(const char* name, int& value) {
    if (value >= 0) return;
    Note(Kind::Value, std::string(name) + " " + std::to_string(value) + " is below 0; set to 0");
    value = 0;
  }
  template <class T>
  void Within(const std::string& name, T& value, T lo, T hi) {
    if (value >= lo && value <= hi) return;
    const T sound = std::clamp(value, lo, hi);
    Note(Kind::Value, name + " " + std::to_string(value) + " is not " + std::to_string(lo) + " to " +
                          std::to_string(hi) + "; set to " + std::to_string(sound));
    value = sound;
  }
  // Drops keys outside [lo, hi] and clamps the states; the order of the kept keys stays.
  void Map(const char* name, const char* keyName, IntMap& map, int lo, int hi, int stateLo, int stateHi) {
    IntMap kept;
    for (auto [key, state] : map) {
      if (key < lo || key > hi) {
        Note(Kind::Value, std::string(name) + " key " + std::to_string(key) + " is not a " + keyName + " (" +
                              std::to_string(lo) + " to " + std::to_string(hi) + "); entry dropped");
        continue;
      }
      Within(std::string(name) + " " + keyName + " " + std::to_string(key) + " state", state, stateLo, stateHi);
      kept.Set(key, state);
    }
    map = std::move(kept);
  }

 private:
  const std::string& file_;
  int changes_ = 0;
  int listed_ = 0;
  std::array<int, 4> unlisted_{};
};

using Kind = Mender::Kind;

std::string Describe(const EquipData& item) {
  return "item of equipment " + std::to_string(item.config ? item.config->ID : 0) +
         (item.config && !item.config->Name.empty() ? " \"" + item.config->Name + "\"" : std::string()) +
         " in hole " + std::to_string(item.HoleID);
}

void MendGold(Mender& m, int& money) {
  if (money >= 0) return;
  if (money <= kWrappedGold) {
    m.Note(Kind::Value, "Money " + std::to_string(money) + " wrapped past the most gold there is; set to " +
                            std::to_string(kMostGold));
    money = kMostGold;
    return;
  }
  m.AtLeastZero("Money", money);
}

// The values are repaired step by step in this order, each step over the saved fields in
// the file's order; a count below 0 is said as such before any count beyond the most.
enum class Step { Gold, CountBelowZero, CountBeyondMost, Within, BestLevel, BestMerge, Entries };
constexpr Step kSteps[] = {Step::Gold,     Step::CountBelowZero, Step::CountBeyondMost, Step::Within,
                           Step::BestLevel, Step::BestMerge,      Step::Entries};

// What the repair of a value needs of the loaded tables.
struct LoadedTables {
  const GameModel& Model;
  // The highest level of the difficulty table; 0 without one.
  int LastLevel;
  // With no equipment table loaded (already reported) no id can be judged.
  bool JudgeIds;
};

using Rule = SavedRange::Rule;

void MendValue(Mender& m, Step step, const char* name, const SavedRange& allowed, const LoadedTables& tables, int& value) {
  if (allowed.Kind == Rule::Gold && step == Step::Gold) MendGold(m, value);
  if (allowed.Kind == Rule::Count && step == Step::CountBelowZero) m.AtLeastZero(name, value);
  if ((allowed.Kind == Rule::Count && step == Step::CountBeyondMost) || (allowed.Kind == Rule::Within && step == Step::Within))
    m.Within(name, value, static_cast<int>(allowed.Lo), static_cast<int>(allowed.Hi));
  // A run can end one level past the last row of the tables.
  if (allowed.Kind == Rule::BestLevel && step == Step::BestLevel)
    m.Within(name, value, 1, tables.LastLevel > 0 ? tables.LastLevel + 1 : SavedRange::kMostCount);
  if (allowed.Kind == Rule::BestMerge && step == Step::BestMerge && tables.JudgeIds &&
      !tables.Model.EquipConfigDic.Contains(value) && tables.Model.EquipConfigDic.Contains(kNewGameBestMerge)) {
    m.Note(Kind::Value, std::string(name) + " " + std::to_string(value) + " is not in Config/EquipConfig; set to " +
                            std::to_string(kNewGameBestMerge));
    value = kNewGameBestMerge;
  }
}

void MendValue(Mender& m, Step step, const char* name, const SavedRange& allowed, const LoadedTables&, int64_t& value) {
  if (allowed.Kind == Rule::Within && step == Step::Within) m.Within(name, value, allowed.Lo, allowed.Hi);
}

void MendValue(Mender& m, Step step, const char* name, const SavedRange& allowed, const LoadedTables&, IntMap& map) {
  if (allowed.Kind == Rule::Entries && step == Step::Entries)
    m.Map(name, allowed.KeyName, map, static_cast<int>(allowed.Lo), static_cast<int>(allowed.Hi), allowed.StateLo,
          allowed.StateHi);
}

// Flags are taken as read; the items are placed one by one after the values.
template <class T>
void MendValue(Mender&, Step, const char*, const SavedRange&, const LoadedTables&, T&) {}

}  // namespace

int SaveData::Mend(const GameModel& tables, const std::string& file) {
  Mender m(file);
  int lastLevel = 0;
  for (const auto& [scene, levels] : tables.DifficultyLevelConfigDic)
    for (const auto& [level, row] : levels) lastLevel = std::max(lastLevel, level);
  const bool judgeIds = !tables.EquipConfigDic.empty();
  const LoadedTables loaded{tables, lastLevel, judgeIds};
  for (Step step : kSteps)
    ForEachSavedField(
        [&](const auto& field) { MendValue(m, step, field.Name, field.Allowed, loaded, this->*field.InRecord); });

  // Items in list order: the first that stands in a hole keeps it.
  std::array<bool, kLastHole + 1> taken{};
  struct Misplaced {
    size_t Index;
    std::string Why;
  };
  std::vector<Misplaced> misplaced;
  for (size_t i = 0; i < EquipDataList.size(); ++i) {
    const EquipData& item = *EquipDataList[i];
    const int hole = item.HoleID;
    const bool known = !judgeIds || tables.EquipConfigDic.Contains(item.config->ID);
    std::string why;
    if (hole < kFirstHole || hole > kLastHole)
      why = "hole " + std::to_string(hole) + " is not a hole (1 to 16)";
    else if (taken[hole])
      why = "hole " + std::to_string(hole) + " already holds an item";
    else if (const int* state = HoleDataDic.Find(hole); !state || *state != HoleOccupied)
      why = "hole " + std::to_string(hole) + " is marked " + HoleStateName(state ? *state : HoleEmpty);
    else if (!known && hole > kLastStorageHole)
      why = "equipment " + std::to_string(item.config->ID) + " is not in Config/EquipConfig and cannot be worn";
    if (why.empty()) {
      taken[hole] = true;
      // Harmless in storage; said every start, as it is not mended.
      if (!known)
        m.Say(Kind::Unknown, Describe(item) + ": equipment " + std::to_string(item.config->ID) +
                                 " is not in Config/EquipConfig");
    } else {
      misplaced.push_back({i, std::move(why)});
    }
  }
  for (auto& [hole, state] : HoleDataDic)
    if (state == HoleOccupied && !taken[hole]) {
      m.Note(Kind::Value, "hole " + std::to_string(hole) + " is marked occupied but holds no item; marked empty");
      state = HoleEmpty;
    }
  if (misplaced.empty()) {
    m.Summarise();
    return m.Changes();
  }

  // The free holes in the map's (ascending) order: storage, then mounts.
  std::vector<int> freeStorage, freeMounts;
  for (const auto& [hole, state] : HoleDataDic)
    if (state == HoleEmpty) (hole <= kLastStorageHole ? freeStorage : freeMounts).push_back(hole);
  size_t nextStorage = 0, nextMount = 0;
  std::vector<bool> keptOut(EquipDataList.size(), false);
  for (const auto& [index, why] : misplaced) {
    EquipData& item = *EquipDataList[index];
    const bool wearable = !judgeIds || tables.EquipConfigDic.Contains(item.config->ID);
    int free = 0;
    if (nextStorage < freeStorage.size())
      free = freeStorage[nextStorage++];
    else if (wearable && nextMount < freeMounts.size())
      free = freeMounts[nextMount++];
    if (free) {
      m.Note(Kind::Moved, Describe(item) + ": " + why + "; moved to " + (free <= kLastStorageHole ? "storage hole " : "mount ") +
                              std::to_string(free));
      item.HoleID = free;
      HoleDataDic.At(free) = HoleOccupied;
    } else {
      m.Say(Kind::KeptOut, Describe(item) + ": " + why +
                               "; no hole is free, so it stays in the save as it is, out of play until a start finds "
                               "a free hole for it");
      keptOut[index] = true;
    }
  }
  // Kept-out items leave the list in one pass, keeping the order of both.
  EquipList placed;
  placed.reserve(EquipDataList.size());
  for (size_t i = 0; i < EquipDataList.size(); ++i)
    (keptOut[i] ? KeptOutEquipList : placed).push_back(std::move(EquipDataList[i]));
  EquipDataList = std::move(placed);
  m.Summarise();
  return m.Changes();
}

}  // namespace game
