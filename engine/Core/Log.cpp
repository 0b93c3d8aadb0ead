/*
 * Sends each line to stderr when echo is on, and to every live LogCapture whatever the echo
 * setting. Captures enter a shared list on construction and leave it on destruction, so a capture
 * sees just the lines written in between.
 */
#include "engine/Core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
bool g_echo = true;
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (g_echo) {
    const char* tag = level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warning] " : "");
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
  for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
}

void Log::SetEcho(bool echo) { g_echo = echo; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  // The list holds plain pointers, so a dying capture must take itself out before the next Write.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.Text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
