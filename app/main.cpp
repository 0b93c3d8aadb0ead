#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"

int main(int argc, char** argv) {
  using namespace engine;
  bool headless = false;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") headless = true;
    else if (a == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
  }
  (void)headless;
  HeadlessHost host(1.0f / 60.0f);
  host.Run(frames < 0 ? 600 : frames);
  Log::Info("robot-arena: ran " + std::to_string(Time::FrameCount()) + " frames");
  return 0;
}
