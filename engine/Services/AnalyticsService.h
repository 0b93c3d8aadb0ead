#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Outcome of the analytics SDK's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

// The status's name as the SDK reports it ("Available", "UnavailableOther", ...).
const char* DependencyStatusName(DependencyStatus status);

// What the continuation of the dependency check receives.
struct DependencyCheckTask {
  bool IsCompleted = false;
  // The check ended in an error instead of a status; `Error` says which.
  bool IsFaulted = false;
  std::string Error;
  DependencyStatus Result = DependencyStatus::UnavailableOther;
};

// One logged event as read back from the events file.
struct AnalyticsEvent {
  std::string Name;
  std::string ParameterName;
  // Text or integer parameter, as it was logged.
  std::variant<std::string, int64_t> Value;
};

// Stand-in for the analytics SDK. The dependency check runs on a worker thread and its
// continuation is handed to the main thread. So that headless runs repeat exactly, the
// hand-over happens at the start of the Update phase of the first frame after the check's
// latency (engine real time) has passed, waiting for the worker there if it is still busy.
// Events are written, while
// collection is enabled, as JSON lines to "analytics-events.jsonl" in the persistent data
// folder, one object per line: {"name":...,"parameter":...,"value":...}. The file is only
// ever a plain file of its own: a link there is not followed, and a link, FIFO, folder or
// device there is left alone with one warning; the events then go on without the file.
class AnalyticsService {
 public:
  // How the next dependency checks end (tests choose; the default is Available).
  struct CheckBehaviour {
    enum class Kind { Status, Fault, NeverCompletes };
    Kind Outcome = Kind::Status;
    DependencyStatus Status = DependencyStatus::Available;
    std::string FaultText = "dependency check failed";
    // Engine real seconds before the result reaches the main thread; 0 = the next frame.
    double LatencySeconds = 0.0;
  };
  static void SetCheckBehaviour(CheckBehaviour behaviour);

  // Starts the check; call on the main thread. The continuation runs on the main thread
  // during a later frame, never inside this call.
  static void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckTask&)> continuation);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool AnalyticsCollectionEnabled();
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view parameterName, int64_t value);

  static std::string EventsFilePath();
  // Every event in the events file, in logging order (empty when there is no plain file).
  static std::vector<AnalyticsEvent> ReadEvents();
  // Waits for running checks, disables collection and restores the default behaviour.
  // The events file is left alone.
  static void Reset();
};

}  // namespace engine
