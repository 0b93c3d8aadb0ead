#pragma once
#include <string>
#include <string_view>

namespace engine {

// Whole-file access to the persistent data folder and the shipped assets.
class FileAccess {
 public:
  // What stands at a path, links followed; a link that leads nowhere is Special.
  // Unreachable: the path cannot be looked at (a folder on the way refuses access, an I/O
  // error), so whether anything stands there is unknown.
  enum class Kind { Missing, Regular, Special, Unreachable };

  // True for a regular file (also through a link).
  [[nodiscard]] static bool Exists(const std::string& path);
  [[nodiscard]] static Kind KindOf(const std::string& path);
  // A short word for what stands at a path that is not a plain file ("a FIFO", "a folder",
  // "a link that leads nowhere", ...).
  [[nodiscard]] static std::string DescribeSpecial(const std::string& path);
  // False when the file cannot be opened or read; `text` is then left empty.
  [[nodiscard]] static bool ReadAllText(const std::string& path, std::string& text);
  // The same, with `error` saying why on failure.
  [[nodiscard]] static bool ReadAllText(const std::string& path, std::string& text, std::string& error);
  // Why the path cannot be looked at ("Permission denied"), for a path of Kind Unreachable.
  [[nodiscard]] static std::string WhyUnreachable(const std::string& path);
  // Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`,
  // so a reader never sees a half-written file. The temporary file gets a fresh name in the
  // same folder and is created exclusively, never through a link, so nothing planted there
  // is written to. On failure the old file is untouched, the temporary file is removed and
  // `error` says what went wrong.
  [[nodiscard]] static bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string& error);
  // Removes what an atomic write of `path` killed half-way left beside it: plain files named
  // as its temporaries ("NAME.tmp-" and eight letters or digits), never links, folders or
  // other names. Returns how many were removed.
  static int RemoveLeftTemporaries(const std::string& path);
  // Creates a new file holding `text`; fails when anything, a link included, is already at
  // `path`.
  [[nodiscard]] static bool WriteNewFile(const std::string& path, std::string_view text, std::string& error);
  // Renames `from` to `to`, replacing `to`.
  [[nodiscard]] static bool Move(const std::string& from, const std::string& to, std::string& error);
  // Creates the folder and any missing parents; true when it exists afterwards.
  [[nodiscard]] static bool CreateDirectories(const std::string& folder);
  // Joins a folder and a file name with one separator.
  [[nodiscard]] static std::string Combine(std::string_view folder, std::string_view name);
  // The folder part of a path ("" when it has none).
  [[nodiscard]] static std::string DirectoryOf(const std::string& path);
};

}  // namespace engine
