#pragma once
#include <optional>
#include <string>

namespace game {

class GameModel;
class SaveData;

// The save file on disk: read once at start-up, written whole after every change the player
// makes. A save is never overwritten unread: one that cannot be read as a save is kept aside
// under a new name, one that refuses to be read at all is left alone and this session does
// not save, and a save that needed mending on loading keeps its original beside it before
// the first save replaces it. Every write goes to a temporary file first, so the file is
// always the old save or the new one. Each fault is said once, not at every save.
class SaveFile {
 public:
  // The record to play from: the save at `path` read and mended against the loaded tables,
  // or a new game's when there is none or it cannot be read. A new game's record is written
  // to `path` when nothing stands there.
  SaveData Load(const std::string& path, const GameModel& tables);
  // Writes the game model's lasting progress to `path`, unless the save there must be kept.
  void Save(const std::string& path);

 private:
  // The save file could not be read nor moved aside: it must not be overwritten.
  bool blocked_ = false;
  // The last save could not be written: said once, not again at every later save.
  bool failing_ = false;
  // A save was skipped and said so; later skips are not said again.
  bool skipSaid_ = false;
  // The text of a save that was mended on loading, kept beside it before the first save.
  std::optional<std::string> original_;
};

}  // namespace game
