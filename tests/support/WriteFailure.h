#pragma once
#include <csignal>

#include <sys/resource.h>

namespace enginetest {

// While alive, no file of this process may grow beyond a few bytes: a larger write fails
// as on a full disk (root included), and the signal that would end the process is ignored.
class FileGrowthLimit {
 public:
  explicit FileGrowthLimit(rlim_t bytes = 4) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit low = old_;
    low.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &low);
  }
  ~FileGrowthLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileGrowthLimit(const FileGrowthLimit&) = delete;
  FileGrowthLimit& operator=(const FileGrowthLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace enginetest
