#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Model/GameModel.h"

namespace game {

// The player's lasting progress as it is written to the save file; the constructor holds
// the new-game values. The table of saved fields (SavedFields.h) gives the order of the
// file's JSON members, where the game model holds each value and what the repair allows.
class SaveData {
 public:
  EquipList EquipDataList;
  IntMap HoleDataDic;
  int Money = 100;
  bool IsHaveBagGuide = true;
  bool IsHaveMoveGuide = true;
  int BuyCount = 0;
  int FusionCount = 30;
  int NowScenesID = 1;
  bool IsLockNight = true;
  int MaxDiffLevel = 1;
  int MaxFusionID = 1101;
  int DrawCount = 0;
  int64_t CommonClockInTime = 0;
  int64_t AdClockInTime = 0;
  int64_t CommonDrawTime = 0;
  int64_t AdDrawTime = 0;
  IntMap CommonClockInDic;
  IntMap AdClockInDic;
  // Not a member of its own in the file: owned items that the repair on loading found no
  // hole for, kept as they were. They are written after `EquipDataList` in the same array,
  // so the next start reads them again and places them once a hole is free.
  EquipList KeptOutEquipList;

  SaveData();
  // Copies the current state from the game model; both tutorial flags are written as
  // done, so the tutorials run only until the first save.
  void SaveGameData();

  // One line of JSON, members in field order, no white space.
  std::string ToJson() const;
  // Reads a save text onto a new-game record: members are matched by name, unknown ones
  // ignored, missing ones keep their new-game value, map entries merge into the new-game
  // maps in place. False (with `error` saying why) when the text is not a JSON object or
  // a known member is null or of the wrong type; `out` is then unusable.
  static bool FromJson(std::string_view text, SaveData& out, std::string& error);

  // Puts a record that read well back within the game's meaning, against the loaded tables:
  // counts below 0, gold below 0 (gold far below 0 wrapped past the maximum and becomes the
  // maximum), counts, claim and spin times beyond the bounds within which the game's own
  // sums on them cannot overflow, a scene other than day or night, a best level beyond the
  // tables, hole and check-in keys and states outside their range, an unknown best merge.
  // An item that cannot stand in its hole (no such hole, the hole already taken or not
  // marked occupied, an unknown equipment id on a mount) moves to the first free storage
  // hole, else to the first free mount when it can be worn; with no hole free it moves,
  // untouched, to `KeptOutEquipList`. No item is dropped. Logs a warning line per change or
  // notice naming `file`, the first few in full and then one line counting the rest; returns
  // the number of changes (0 for a sound save, which stays as it is; items kept out as they
  // were are no change).
  int Mend(const GameModel& tables, const std::string& file);
};

}  // namespace game
