#pragma once
#include <cstdint>
#include <tuple>

#include "game/Model/GameModel.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SaveData.h"

namespace game {

// What the repair on loading allows of one saved value (SaveData::Mend).
struct SavedRange {
  enum class Rule {
    // Taken as read: the flags, and the items, which are placed one by one.
    Any,
    // Banked gold: 0 up; gold far below 0 wrapped past the maximum and becomes the maximum.
    Gold,
    // A count that grows by one a time: 0 to SavedRange::kMostCount.
    Count,
    // Lo to Hi.
    Within,
    // A best level: 1 to one past the last level of the difficulty table.
    BestLevel,
    // An id of the equipment table, else the new game's.
    BestMerge,
    // A map whose keys are Lo to Hi (each a KeyName) and whose values are StateLo to StateHi.
    Entries,
  };

  // Below this bound the price of the next purchase (100 + 10 per purchase made) and every
  // count's next step stay within an int.
  static constexpr int kMostCount = 200'000'000;
  // Claim and spin times are Unix seconds: 0 (never) to the last second of the year 9999, so
  // that day arithmetic on them stays far within 64 bits.
  static constexpr int64_t kLastTime = 253'402'300'799;

  Rule Kind = Rule::Any;
  int64_t Lo = 0;
  int64_t Hi = 0;
  const char* KeyName = nullptr;
  int StateLo = 0;
  int StateHi = 0;
};

constexpr SavedRange kAnyValue{};
constexpr SavedRange kGold{.Kind = SavedRange::Rule::Gold};
constexpr SavedRange kCount{.Kind = SavedRange::Rule::Count, .Lo = 0, .Hi = SavedRange::kMostCount};
constexpr SavedRange kTime{.Kind = SavedRange::Rule::Within, .Lo = 0, .Hi = SavedRange::kLastTime};
// Check-in days 1 to 7, each 1 locked, 2 claimable or 3 claimed.
constexpr SavedRange kCheckInTrack{
    .Kind = SavedRange::Rule::Entries, .Lo = 1, .Hi = 7, .KeyName = "day", .StateLo = 1, .StateHi = 3};

// One saved value: its name in the file, where the save record and the game model hold it,
// and what the repair allows of it.
template <class T>
struct SavedField {
  using Type = T;
  const char* Name;
  T SaveData::*InRecord;
  T GameModel::*InModel;
  SavedRange Allowed;
};

// The saved values in the order of the file's members. Adding one: declare it in GameModel
// and in SaveData (with its new-game value) and give it a row here; reading, writing,
// loading, repairing and the script tool's read-out follow the table.
inline constexpr std::tuple kSavedFields{
    SavedField<EquipList>{"EquipDataList", &SaveData::EquipDataList, &GameModel::EquipDataList, kAnyValue},
    SavedField<IntMap>{"HoleDataDic", &SaveData::HoleDataDic, &GameModel::HoleDataDic,
                       {.Kind = SavedRange::Rule::Entries, .Lo = 1, .Hi = 16, .KeyName = "hole",
                        .StateLo = HoleEmpty, .StateHi = HoleEquipLocked}},
    SavedField<int>{"Money", &SaveData::Money, &GameModel::Money, kGold},
    SavedField<bool>{"IsHaveBagGuide", &SaveData::IsHaveBagGuide, &GameModel::IsHaveBagGuide, kAnyValue},
    SavedField<bool>{"IsHaveMoveGuide", &SaveData::IsHaveMoveGuide, &GameModel::IsHaveMoveGuide, kAnyValue},
    SavedField<int>{"BuyCount", &SaveData::BuyCount, &GameModel::BuyCount, kCount},
    SavedField<int>{"FusionCount", &SaveData::FusionCount, &GameModel::FusionCount, kCount},
    SavedField<int>{"NowScenesID", &SaveData::NowScenesID, &GameModel::NowScenesID,
                    {.Kind = SavedRange::Rule::Within, .Lo = 1, .Hi = 2}},
    SavedField<bool>{"IsLockNight", &SaveData::IsLockNight, &GameModel::IsLockNight, kAnyValue},
    SavedField<int>{"MaxDiffLevel", &SaveData::MaxDiffLevel, &GameModel::MaxDiffLevel,
                    {.Kind = SavedRange::Rule::BestLevel}},
    SavedField<int>{"MaxFusionID", &SaveData::MaxFusionID, &GameModel::MaxFusionID,
                    {.Kind = SavedRange::Rule::BestMerge}},
    SavedField<int>{"DrawCount", &SaveData::DrawCount, &GameModel::DrawCount, kCount},
    SavedField<int64_t>{"CommonClockInTime", &SaveData::CommonClockInTime, &GameModel::CommonClockInTime, kTime},
    SavedField<int64_t>{"AdClockInTime", &SaveData::AdClockInTime, &GameModel::AdClockInTime, kTime},
    SavedField<int64_t>{"CommonDrawTime", &SaveData::CommonDrawTime, &GameModel::CommonDrawTime, kTime},
    SavedField<int64_t>{"AdDrawTime", &SaveData::AdDrawTime, &GameModel::AdDrawTime, kTime},
    SavedField<IntMap>{"CommonClockInDic", &SaveData::CommonClockInDic, &GameModel::CommonClockInDic, kCheckInTrack},
    SavedField<IntMap>{"AdClockInDic", &SaveData::AdClockInDic, &GameModel::AdClockInDic, kCheckInTrack},
};

// Calls `visit` with each row of the table, in the file's order.
template <class Visit>
constexpr void ForEachSavedField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, kSavedFields);
}

}  // namespace game
