/*
 * Wraps whole-file reading, writing and path queries, reporting failures through return values and
 * error texts. Both ways of writing create their file with OpenNew and fill it with WriteAndClose;
 * the atomic one does so under a temporary name and then renames it into place.
 * RemoveLeftTemporaries finds strays by that naming pattern, so it must change together with
 * RandomSuffix. Calls that report errno build their message before any cleanup, which could
 * overwrite it.
 */
#include "engine/Services/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

bool FileAccess::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileAccess::ReadAllText(const std::string& path, std::string& text) {
  std::string error;
  return ReadAllText(path, text, error);
}

bool FileAccess::ReadAllText(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  // Cleared so that an error left by an earlier call is not reported here; if the stream sets
  // none, the fixed text is used.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = errno ? std::strerror(errno) : "cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // Only bad counts as a failure. An empty file sets the fail bit on ss, not on in, and so reads
  // successfully as empty text.
  if (in.bad()) {
    error = errno ? std::strerror(errno) : "cannot be read";
    return false;
  }
  text = ss.str();
  return true;
}

std::string FileAccess::WhyUnreachable(const std::string& path) {
  struct stat own {};
  if (::lstat(path.c_str(), &own) == 0) return "it can be reached";
  return std::strerror(errno);
}

namespace {

// Writes all of `text` to an open file and flushes it to the disk; closes the file.
bool WriteAndClose(int fd, const std::string& name, std::string_view text, std::string& error) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write " + name + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Flushed before the caller renames the file, so that the final name does not come to stand for
  // data that never reached the disk.
  if (::fsync(fd) != 0) {
    error = "cannot flush " + name + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Some file systems report a failed write only at close, so this counts as a failure too.
  if (::close(fd) != 0) {
    error = "cannot close " + name + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// A new file only: never an existing one, never through a link.
int OpenNew(const std::string& name) {
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::string RandomSuffix() {
  // Not the game's random numbers: a temporary name must not shift their sequence.
  static std::random_device device;
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  // RemoveLeftTemporaries expects exactly these eight characters from this alphabet.
  for (int i = 0; i < 8; ++i) suffix += digits[device() % 36];
  return suffix;
}

}  // namespace

FileAccess::Kind FileAccess::KindOf(const std::string& path) {
  struct stat own {};
  // ENOTDIR means that a parent in the path is not a folder, so nothing can stand there. Other
  // errors leave the question open.
  if (::lstat(path.c_str(), &own) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Unreachable;
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return Kind::Special;  // a link that leads nowhere
  return S_ISREG(target.st_mode) ? Kind::Regular : Kind::Special;
}

std::string FileAccess::DescribeSpecial(const std::string& path) {
  struct stat own {};
  if (::lstat(path.c_str(), &own) != 0) return "nothing";
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return "a link that leads nowhere";
  if (S_ISREG(target.st_mode)) return "a file";
  if (S_ISDIR(target.st_mode)) return "a folder";
  if (S_ISFIFO(target.st_mode)) return "a FIFO";
  if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)) return "a device";
  if (S_ISSOCK(target.st_mode)) return "a socket";
  return "not a plain file";
}

bool FileAccess::WriteAllTextAtomic(const std::string& path, std::string_view text, std::string& error) {
  // The temporary file lives in the same folder so the rename never crosses file systems.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path + ".tmp-" + RandomSuffix();
    fd = OpenNew(tmp);
    // Only a name already taken is worth another try; a missing folder or refused access would
    // fail the same way 16 times.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot create " + tmp + ": " + std::strerror(errno);
    return false;
  }
  if (!WriteAndClose(fd, tmp, text, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp + " to " + path + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

int FileAccess::RemoveLeftTemporaries(const std::string& path) {
  const std::string folder = DirectoryOf(path);
  const std::string prefix = fs::path(path).filename().string() + ".tmp-";
  std::error_code ec;
  // A bare file name has no folder part, so the current folder is searched.
  fs::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
  if (ec) return 0;
  std::vector<std::string> left;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // For "save.json" the prefix "save.json.tmp-" has 14 characters, so only names of 22 are
    // considered.
    if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
      continue;
    // is_regular_file follows links, so links are ruled out first.
    if (entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
    left.push_back(entry.path().string());
  }
  int removed = 0;
  // Deleted after the walk, since it is unspecified whether an open directory iterator notices
  // changes to the folder.
  for (const std::string& file : left) removed += ::unlink(file.c_str()) == 0 ? 1 : 0;
  return removed;
}

bool FileAccess::WriteNewFile(const std::string& path, std::string_view text, std::string& error) {
  int fd = OpenNew(path);
  if (fd < 0) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  // A partial file left here would make the next attempt at this path fail, as OpenNew refuses
  // existing names.
  if (!WriteAndClose(fd, path, text, error)) {
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

bool FileAccess::Move(const std::string& from, const std::string& to, std::string& error) {
  // rename cannot cross file systems; such a move fails and leaves `from` in place.
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool FileAccess::CreateDirectories(const std::string& folder) {
  if (folder.empty()) return true;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Asks for the end state, because create_directories also returns false when the folder already
  // existed.
  return fs::is_directory(folder, ec);
}

std::string FileAccess::Combine(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  // Both "a" and "a/" joined with "b" give "a/b".
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string FileAccess::DirectoryOf(const std::string& path) {
  return fs::path(path).parent_path().string();
}

}  // namespace engine
