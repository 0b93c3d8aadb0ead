// The meaning checks of a save that read well: what the reader accepts by type but the game
// cannot stand.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SaveData.h"

namespace game {

namespace {

constexpr int kFirstHole = 1;
constexpr int kLastStorageHole = 10;
constexpr int kLastHole = 16;
// Check-in day states: 1 locked, 2 claimable, 3 claimed.
constexpr int kFirstDayState = 1;
constexpr int kLastDayState = 3;
constexpr int kNewGameBestMerge = 1101;

// The mounts that a new game's first run fills with its gift.
bool IsGiftMount(int hole) { return hole == 12 || hole == 14 || hole == 16; }

const char* HoleStateName(int state) {
  switch (state) {
    case HoleEmpty: return "empty";
    case HoleOccupied: return "occupied";
    case HoleLocked: return "locked";
    default: return "equip-locked";
  }
}

class Mender {
 public:
  explicit Mender(const std::string& file) : file_(file) {}

  void Note(const std::string& what) {
    ++count_;
    engine::Log::Warning("Save file " + file_ + ": " + what);
  }
  void AtLeastZero(const char* name, int& value) {
    if (value >= 0) return;
    Note(std::string(name) + " " + std::to_string(value) + " is below 0; set to 0");
    value = 0;
  }
  void Within(const std::string& name, int& value, int lo, int hi) {
    if (value >= lo && value <= hi) return;
    const int sound = std::clamp(value, lo, hi);
    Note(name + " " + std::to_string(value) + " is not " + std::to_string(lo) + " to " + std::to_string(hi) +
         "; set to " + std::to_string(sound));
    value = sound;
  }
  // Drops keys outside [lo, hi] and clamps the states; the order of the kept keys stays.
  void Map(const char* name, const char* keyName, IntMap& map, int lo, int hi, int stateLo, int stateHi) {
    IntMap kept;
    for (auto [key, state] : map) {
      if (key < lo || key > hi) {
        Note(std::string(name) + " key " + std::to_string(key) + " is not a " + keyName + " (" + std::to_string(lo) +
             " to " + std::to_string(hi) + "); entry dropped");
        continue;
      }
      Within(std::string(name) + " " + keyName + " " + std::to_string(key) + " state", state, stateLo, stateHi);
      kept.Set(key, state);
    }
    map = std::move(kept);
  }
  int Count() const { return count_; }

 private:
  const std::string& file_;
  int count_ = 0;
};

std::string Describe(const EquipData& item) {
  return "item of equipment " + std::to_string(item.config ? item.config->ID : 0) +
         (item.config && !item.config->Name.empty() ? " \"" + item.config->Name + "\"" : std::string()) +
         " in hole " + std::to_string(item.HoleID);
}

}  // namespace

int SaveData::Mend(const GameModel& tables, const std::string& file) {
  Mender m(file);
  m.AtLeastZero("Money", Money);
  m.AtLeastZero("BuyCount", BuyCount);
  m.AtLeastZero("FusionCount", FusionCount);
  m.AtLeastZero("DrawCount", DrawCount);
  m.Within("NowScenesID", NowScenesID, 1, 2);

  // A run can end one level past the last row of the tables.
  int lastLevel = 0;
  for (const auto& [scene, levels] : tables.DifficultyLevelConfigDic)
    for (const auto& [level, row] : levels) lastLevel = std::max(lastLevel, level);
  m.Within("MaxDiffLevel", MaxDiffLevel, 1, lastLevel > 0 ? lastLevel + 1 : std::numeric_limits<int>::max());

  // With no equipment table loaded (already reported) no id can be judged.
  const bool judgeIds = !tables.EquipConfigDic.empty();
  if (judgeIds && !tables.EquipConfigDic.Contains(MaxFusionID) && tables.EquipConfigDic.Contains(kNewGameBestMerge)) {
    m.Note("MaxFusionID " + std::to_string(MaxFusionID) + " is not in Config/EquipConfig; set to " +
           std::to_string(kNewGameBestMerge));
    MaxFusionID = kNewGameBestMerge;
  }

  m.Map("HoleDataDic", "hole", HoleDataDic, kFirstHole, kLastHole, HoleEmpty, HoleEquipLocked);
  m.Map("CommonClockInDic", "day", CommonClockInDic, 1, 7, kFirstDayState, kLastDayState);
  m.Map("AdClockInDic", "day", AdClockInDic, 1, 7, kFirstDayState, kLastDayState);

  // Items in list order: the first that stands in a hole keeps it.
  std::array<bool, kLastHole + 1> taken{};
  struct Misplaced {
    std::shared_ptr<EquipData> Item;
    std::string Why;
  };
  std::vector<Misplaced> misplaced;
  for (const auto& item : EquipDataList) {
    const int hole = item->HoleID;
    const bool known = !judgeIds || tables.EquipConfigDic.Contains(item->config->ID);
    std::string why;
    if (hole < kFirstHole || hole > kLastHole)
      why = "hole " + std::to_string(hole) + " is not a hole (1 to 16)";
    else if (taken[hole])
      why = "hole " + std::to_string(hole) + " already holds an item";
    else if (const int state = HoleDataDic.At(hole); state != HoleOccupied)
      why = "hole " + std::to_string(hole) + " is marked " + HoleStateName(state);
    else if (IsHaveBagGuide && IsGiftMount(hole))
      why = "mount " + std::to_string(hole) + " takes the first-run gift while the bag tutorial is pending";
    else if (!known && hole > kLastStorageHole)
      why = "equipment " + std::to_string(item->config->ID) + " is not in Config/EquipConfig and cannot be worn";
    if (why.empty()) {
      taken[hole] = true;
      // Harmless in storage; said every start, as it is not mended.
      if (!known)
        engine::Log::Warning("Save file " + file + ": " + Describe(*item) + ": equipment " +
                             std::to_string(item->config->ID) + " is not in Config/EquipConfig");
    } else
      misplaced.push_back({item, why});
  }
  for (auto& [hole, state] : HoleDataDic)
    if (state == HoleOccupied && !taken[hole]) {
      m.Note("hole " + std::to_string(hole) + " is marked occupied but holds no item; marked empty");
      state = HoleEmpty;
    }
  for (const auto& [item, why] : misplaced) {
    int free = 0;
    for (const auto& [hole, state] : HoleDataDic)
      if (hole <= kLastStorageHole && state == HoleEmpty) {
        free = hole;
        break;
      }
    if (free) {
      m.Note(Describe(*item) + ": " + why + "; moved to storage hole " + std::to_string(free));
      item->HoleID = free;
      HoleDataDic.At(free) = HoleOccupied;
    } else {
      m.Note(Describe(*item) + ": " + why + "; no storage hole is free, kept out of play");
      EquipDataList.erase(std::find(EquipDataList.begin(), EquipDataList.end(), item));
    }
  }
  return m.Count();
}

}  // namespace game
