/*
 * Runs simulated dependency checks on worker threads and writes analytics events to a file of JSON
 * lines. A check is queued with its frame and due time; AnalyticsSystem later joins its worker and
 * calls the continuation from PreUpdate. Events take a separate path: LogEvent builds an object
 * and Append opens the file, writes one line and closes it again. Both halves share the single
 * State(), whose pending list is used without a lock and so belongs to the main thread.
 */
#include "engine/Services/AnalyticsService.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Core/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/FileAccess.h"
#include "engine/Services/JsonText.h"

namespace engine {

namespace {

// One running check: the worker fills Task; the main thread joins it when it is due.
struct PendingCheck {
  std::thread Worker;
  // Shared with the worker and not locked: the main thread may read it only after joining Worker,
  // which makes the worker's writes visible.
  std::shared_ptr<DependencyCheckTask> Task;
  double DueRealtime = 0;
  int64_t StartFrame = 0;
  std::function<void(const DependencyCheckTask&)> Continuation;
};

struct AnalyticsState {
  AnalyticsService::CheckBehaviour Behaviour;
  std::vector<PendingCheck> Pending;
  bool CollectionEnabled = false;
  // The events file whose fault was logged: one line for it, however many events follow.
  std::string FaultLogged;

  // Drops the pending checks without calling their continuations. Each worker must be joined
  // first, because destroying a joinable std::thread ends the program.
  void JoinAll() {
    for (auto& p : Pending)
      if (p.Worker.joinable()) p.Worker.join();
    Pending.clear();
  }
  ~AnalyticsState() { JoinAll(); }
};

AnalyticsState& State() {
  static AnalyticsState s;
  return s;
}

// Hands finished checks to their continuations before the frame's Update.
class AnalyticsSystem final : public EngineSystem {
 public:
  void PreUpdate(float) override {
    auto& pending = State().Pending;
    // Due checks are moved out before a continuation runs, because a continuation may start
    // another check and so grow the pending list, which would invalidate the iterator.
    std::vector<PendingCheck> due;
    for (auto it = pending.begin(); it != pending.end();) {
      // The frame must be a later one even with no latency: a check started in frame 10 with
      // latency 0 is handed over in frame 11 at the earliest.
      if (Time::FrameCount() > it->StartFrame && Time::RealtimeSinceStartup() >= it->DueRealtime) {
        due.push_back(std::move(*it));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& check : due) {
      check.Worker.join();
      if (check.Continuation) check.Continuation(*check.Task);
    }
  }
  void Reset() override { State().JoinAll(); }
};

void EnsureSystem() { Scene::UseSystem<AnalyticsSystem>(SystemSlot::Analytics); }

// What stands at a path that could not be opened as a plain file of its own.
std::string WhatStandsAt(const std::string& path, int openError) {
  // lstat looks at the path itself, so a link is reported as a link and not as its target. For a
  // missing path or a plain file, the error from the failed open is the answer.
  struct stat own {};
  if (::lstat(path.c_str(), &own) == 0) {
    if (S_ISLNK(own.st_mode)) return "it is a link";
    if (S_ISDIR(own.st_mode)) return "it is a folder";
    if (S_ISFIFO(own.st_mode)) return "it is a FIFO";
    if (S_ISCHR(own.st_mode) || S_ISBLK(own.st_mode)) return "it is a device";
    if (S_ISSOCK(own.st_mode)) return "it is a socket";
  }
  return std::strerror(openError);
}

// Opens the events file only as a plain file of its own: a link there is never followed
// (nothing planted can redirect the events into another file), a FIFO or a device never
// makes the game wait. -1 with `why` for anything else.
int OpenEventsFile(const std::string& path, int flags, std::string& why) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = WhatStandsAt(path, errno);
    return -1;
  }
  struct stat st {};
  // The type is checked on the opened descriptor, not on the path, which could name something else
  // by now. It is needed because O_NONBLOCK lets a FIFO open for reading without delay.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = WhatStandsAt(path, errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

void LogFaultOnce(const std::string& path, const std::string& why) {
  // Remembers one path, the latest to fail; a fault at a different path is logged again.
  if (State().FaultLogged == path) return;
  State().FaultLogged = path;
  Log::Warning("Analytics events file " + path + " is not written (" + why + "); events go on without it");
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text, so the loop goes on with the rest. A signal that
    // interrupts it is no failure.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so one is supplied for the caller's message.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void Append(const JsonText::Value& line) {
  const std::string path = AnalyticsService::EventsFilePath();
  std::string why;
  const int fd = OpenEventsFile(path, O_WRONLY | O_APPEND | O_CREAT, why);
  if (fd < 0) {
    LogFaultOnce(path, why);
    return;
  }
  const bool written = WriteAll(fd, JsonText::DumpCompact(line) + '\n');
  // Saved before close, which may change errno.
  const int writeError = errno;
  ::close(fd);
  if (!written) LogFaultOnce(path, std::strerror(writeError));
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration. With no default case above, compilers can
  // warn when a new status is not handled.
  return "UnavailableOther";
}

void AnalyticsService::SetCheckBehaviour(CheckBehaviour behaviour) { State().Behaviour = std::move(behaviour); }

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckTask&)> continuation) {
  EnsureSystem();
  // A copy, so a later SetCheckBehaviour does not alter a check already started.
  const CheckBehaviour behaviour = State().Behaviour;
  // The continuation is dropped here and nothing is queued, so no later frame or Reset has
  // anything to wait for.
  if (behaviour.Outcome == CheckBehaviour::Kind::NeverCompletes) return;
  PendingCheck check;
  check.Task = std::make_shared<DependencyCheckTask>();
  check.DueRealtime = Time::RealtimeSinceStartup() + behaviour.LatencySeconds;
  check.StartFrame = Time::FrameCount();
  check.Continuation = std::move(continuation);
  // The worker owns copies of the behaviour and of the task pointer, so moving `check` into the
  // list below does not affect it. IsCompleted is set before the outcome, so it is the join, not
  // this flag, that tells when the task can be read.
  check.Worker = std::thread([behaviour, task = check.Task] {
    task->IsCompleted = true;
    if (behaviour.Outcome == CheckBehaviour::Kind::Fault) {
      task->IsFaulted = true;
      task->Error = behaviour.FaultText;
    } else {
      task->Result = behaviour.Status;
    }
  });
  State().Pending.push_back(std::move(check));
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) { State().CollectionEnabled = enabled; }

bool AnalyticsService::AnalyticsCollectionEnabled() { return State().CollectionEnabled; }

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  // Events logged while collection is off are discarded, not kept for later.
  if (!State().CollectionEnabled) return;
  JsonText::Value line = JsonText::Value::object();
  line["name"] = std::string(name);
  line["parameter"] = std::string(parameterName);
  line["value"] = std::string(value);
  Append(line);
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int64_t value) {
  if (!State().CollectionEnabled) return;
  JsonText::Value line = JsonText::Value::object();
  line["name"] = std::string(name);
  line["parameter"] = std::string(parameterName);
  line["value"] = value;
  Append(line);
}

std::string AnalyticsService::EventsFilePath() {
  return FileAccess::Combine(Application::PersistentDataPath(), "analytics-events.jsonl");
}

std::vector<AnalyticsEvent> AnalyticsService::ReadEvents() {
  std::vector<AnalyticsEvent> events;
  std::string why;
  const int fd = OpenEventsFile(EventsFilePath(), O_RDONLY, why);
  if (fd < 0) return events;
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    // A read error ends the loop, but the text read so far is still parsed.
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  std::istringstream lines(text);
  std::string lineText;
  while (std::getline(lines, lineText)) {
    JsonText::Value line;
    std::string error;
    // Skips blank lines, text that does not parse, such as a line cut short, and JSON that is not
    // an object; the lines after it are still read.
    if (lineText.empty() || !JsonText::TryParse(lineText, line, error) || !line.is_object()) continue;
    AnalyticsEvent e;
    e.Name = line.value("name", "");
    e.ParameterName = line.value("parameter", "");
    const auto& v = line["value"];
    // If the value is neither an integer nor a string, Value keeps its default, an empty string.
    if (v.is_number_integer())
      e.Value = v.get<int64_t>();
    else if (v.is_string())
      e.Value = v.get<std::string>();
    events.push_back(std::move(e));
  }
  return events;
}

void AnalyticsService::Reset() {
  State().JoinAll();
  State().Behaviour = CheckBehaviour{};
  State().CollectionEnabled = false;
  // Lets a fault at the same path be logged again.
  State().FaultLogged.clear();
}

}  // namespace engine
