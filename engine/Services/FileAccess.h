#pragma once
#include <string>
#include <string_view>

namespace engine {

// Whole-file access to the persistent data folder and the shipped assets.
class FileAccess {
 public:
  static bool Exists(const std::string& path);
  // False when the file cannot be opened or read; `text` is then left empty.
  static bool ReadAllText(const std::string& path, std::string& text);
  // Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`,
  // so a reader never sees a half-written file. On failure the old file is untouched, the
  // temporary file is removed and `error` says what went wrong.
  static bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string& error);
  // Renames `from` to `to`, replacing `to`.
  static bool Move(const std::string& from, const std::string& to, std::string& error);
  // Creates the folder and any missing parents; true when it exists afterwards.
  static bool CreateDirectories(const std::string& folder);
  // Joins a folder and a file name with one separator.
  static std::string Combine(std::string_view folder, std::string_view name);
  // The folder part of a path ("" when it has none).
  static std::string DirectoryOf(const std::string& path);
};

}  // namespace engine
