#include "game/Model/SaveData/SaveFile.h"

#include <cstdio>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Services/FileAccess.h"
#include "game/Model/SaveData/SaveData.h"

namespace game {

using namespace engine;

namespace {

// A name beside the save file for keeping an unreadable or mended save: `kind` is
// "unreadable" or "original". The name is free of files; with `freeOfAll` also of
// folders, links and the like.
std::string AsideName(const std::string& path, const char* kind, bool freeOfAll) {
  DateTime now = Clock::UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                now.Second);
  std::string base = path + "." + kind + "-" + stamp;
  std::string name = base;
  auto taken = [&](const std::string& n) {
    return freeOfAll ? FileAccess::KindOf(n) != FileAccess::Kind::Missing : FileAccess::Exists(n);
  };
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

SaveData SaveFile::Load(const std::string& path, const GameModel& tables) {
  SaveData record;
  // A save cut off by the game being killed leaves its unfinished temporary file beside the
  // save; the save itself is whole (the old or the new one), the leftover is litter.
  if (const int left = FileAccess::RemoveLeftTemporaries(path); left > 0)
    Log::Info("Removed " + std::to_string(left) + " unfinished save file(s) beside " + path);
  const FileAccess::Kind kind = FileAccess::KindOf(path);
  std::string why;
  bool unreadable = false;
  if (kind == FileAccess::Kind::Unreachable) {
    // The data folder refuses a look: a save may well stand there. Never taken as absent,
    // never replaced by a new game's.
    blocked_ = true;
    Log::Error("Save file " + path + " cannot be read (" + FileAccess::WhyUnreachable(path) +
               "): the save there is kept as it is, the game starts from a new game and this session will not save");
  } else if (kind == FileAccess::Kind::Special) {
    // Never read (a FIFO would block the start) and never replaced unseen.
    why = "it is " + FileAccess::DescribeSpecial(path) + ", not a file";
    unreadable = true;
  } else if (kind == FileAccess::Kind::Regular) {
    std::string text;
    SaveData read;
    std::string readError;
    if (!FileAccess::ReadAllText(path, text, readError)) {
      // The file is there but refuses to be read (its rights, the disk): it may read well
      // later, so it is neither set aside nor replaced.
      blocked_ = true;
      Log::Error("Save file " + path + " exists but cannot be read (" + readError +
                 "): it is kept as it is, the game starts from a new game and this session will not save");
    } else if (SaveData::FromJson(text, read, why)) {
      record = std::move(read);
      // What the game cannot stand is mended; the file as it was is kept before the first save.
      if (record.Mend(tables, path) > 0) original_ = std::move(text);
    } else {
      unreadable = true;
    }
  }
  if (unreadable) {
    // Never overwrite a save unread: keep it aside and go on from a new game.
    const std::string aside = AsideName(path, "unreadable", false);
    std::string moveError;
    if (FileAccess::Move(path, aside, moveError)) {
      Log::Error("Save file " + path + " is unreadable (" + why + "); kept it as " + aside + " and started a new game");
    } else {
      blocked_ = true;
      Log::Error("Save file " + path + " is unreadable (" + why + ") and could not be kept as " + aside + " (" +
                 moveError + "); it is left in place and this session will not save");
    }
  }
  if (!blocked_ && FileAccess::KindOf(path) == FileAccess::Kind::Missing) {
    std::string error;
    if (!FileAccess::WriteAllTextAtomic(path, record.ToJson(), error)) {
      Log::Error("Save file " + path + " could not be written: " + error);
      failing_ = true;
    }
  }
  return record;
}

void SaveFile::Save(const std::string& path) {
  if (blocked_) {
    if (!skipSaid_)
      Log::Error("Save skipped: " + path + " holds a save that could not be read and must not be overwritten");
    skipSaid_ = true;
    return;
  }
  if (original_) {
    const std::string aside = AsideName(path, "original", true);
    std::string error;
    if (!FileAccess::WriteNewFile(aside, *original_, error)) {
      if (!skipSaid_)
        Log::Error("Save skipped: " + path + " was mended on loading and its original could not be kept (" + error +
                   ")");
      skipSaid_ = true;
      return;
    }
    skipSaid_ = false;
    Log::Warning("Save file " + path + " was mended on loading; the original is kept as " + aside);
    original_.reset();
  }
  SaveData record;
  record.SaveGameData();
  std::string error;
  if (!FileAccess::WriteAllTextAtomic(path, record.ToJson(), error)) {
    if (!failing_) Log::Error("Save file " + path + " could not be written: " + error);
    failing_ = true;
  } else if (failing_) {
    failing_ = false;
    Log::Info("Save file " + path + " is written again");
  }
}

}  // namespace game
