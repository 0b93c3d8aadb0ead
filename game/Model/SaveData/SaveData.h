#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Model/GameModel.h"

namespace game {

// The player's lasting progress as it is written to the save file. The member order is
// the order of the file's JSON members; the constructor holds the new-game values.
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
  // counts and gold below 0, a scene other than day or night, a best level beyond the
  // tables, hole and check-in keys and states outside their range, an unknown best merge.
  // An item that cannot stand in its hole (no such hole, the hole already taken or not
  // marked occupied, an unknown equipment id on a mount, a mount that the first-run gift
  // fills while the bag tutorial is pending) moves to the first free storage
  // hole, or with none free is kept out of play. Logs one warning line per change, naming
  // `file`; returns the number of changes (0 for a sound save, which stays as it is).
  int Mend(const GameModel& tables, const std::string& file);
};

}  // namespace game
