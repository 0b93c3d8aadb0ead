#pragma once
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

// Makes a new, empty folder of its own, "/tmp/<prefix>-XXXXXX" with the X's filled in, and
// returns its path. The caller removes it when done. Ends the process with a message when no
// folder can be made: nothing after could run sensibly.
inline std::string NewTempFolder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror(("cannot make a temporary folder " + pattern).c_str());
    std::abort();
  }
  return pattern;
}

}  // namespace testsupport
