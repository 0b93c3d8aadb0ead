// The software GL driver keeps a few allocations alive until exit, and SDL unloads it before
// the leak checker looks, which would leave those allocations without a module to name.
// Holding the driver's libraries loaded for the whole run keeps them the driver's, so every
// other leak is still reported.
#include <dlfcn.h>

#include <string>

namespace {

struct KeepGlDriverLoaded {
  KeepGlDriverLoaded() {
    const std::string libs = RA_GL_DRIVER_LIBS;  // ':'-separated paths, empty when not found
    size_t start = 0;
    while (start < libs.size()) {
      size_t end = libs.find(':', start);
      if (end == std::string::npos) end = libs.size();
      dlopen(libs.substr(start, end - start).c_str(), RTLD_NOW | RTLD_NODELETE);
      start = end + 1;
    }
    dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
  }
} keep;

}  // namespace
