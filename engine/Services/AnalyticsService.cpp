#include "engine/Services/AnalyticsService.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/Core/Application.h"
#include "engine/Services/FileAccess.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/MainThreadQueue.h"

namespace engine {

namespace {

struct AnalyticsState {
  std::mutex Mutex;
  AnalyticsService::CheckBehaviour Behaviour;
  std::vector<std::thread> Workers;
  bool CollectionEnabled = false;

  ~AnalyticsState() {
    for (auto& w : Workers)
      if (w.joinable()) w.join();
  }
};

AnalyticsState& State() {
  static AnalyticsState s;
  return s;
}

void Append(const JsonText::Value& line) {
  std::ofstream out(AnalyticsService::EventsFilePath(), std::ios::app | std::ios::binary);
  out << JsonText::DumpCompact(line) << '\n';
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
  return "UnavailableOther";
}

void AnalyticsService::SetCheckBehaviour(CheckBehaviour behaviour) {
  std::lock_guard lock(State().Mutex);
  State().Behaviour = std::move(behaviour);
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckTask&)> continuation) {
  MainThreadQueue::EnsureRegistered();
  CheckBehaviour behaviour;
  {
    std::lock_guard lock(State().Mutex);
    behaviour = State().Behaviour;
  }
  if (behaviour.Outcome == CheckBehaviour::Kind::NeverCompletes) return;
  std::thread worker([behaviour, continuation = std::move(continuation)]() mutable {
    if (behaviour.WorkerSeconds > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(behaviour.WorkerSeconds));
    DependencyCheckTask task;
    task.IsCompleted = true;
    if (behaviour.Outcome == CheckBehaviour::Kind::Fault) {
      task.IsFaulted = true;
      task.Error = behaviour.FaultText;
    } else {
      task.Result = behaviour.Status;
    }
    MainThreadQueue::Post([task, continuation = std::move(continuation)] {
      if (continuation) continuation(task);
    });
  });
  std::lock_guard lock(State().Mutex);
  State().Workers.push_back(std::move(worker));
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) { State().CollectionEnabled = enabled; }

bool AnalyticsService::AnalyticsCollectionEnabled() { return State().CollectionEnabled; }

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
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
  std::string text;
  if (!FileAccess::ReadAllText(EventsFilePath(), text)) return events;
  std::istringstream lines(text);
  std::string lineText;
  while (std::getline(lines, lineText)) {
    JsonText::Value line;
    std::string error;
    if (lineText.empty() || !JsonText::TryParse(lineText, line, error) || !line.is_object()) continue;
    AnalyticsEvent e;
    e.Name = line.value("name", "");
    e.ParameterName = line.value("parameter", "");
    const auto& v = line["value"];
    if (v.is_number_integer())
      e.Value = v.get<int64_t>();
    else if (v.is_string())
      e.Value = v.get<std::string>();
    events.push_back(std::move(e));
  }
  return events;
}

void AnalyticsService::Reset() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(State().Mutex);
    workers.swap(State().Workers);
    State().Behaviour = CheckBehaviour{};
  }
  for (auto& w : workers)
    if (w.joinable()) w.join();
  State().CollectionEnabled = false;
  MainThreadQueue::Clear();
}

}  // namespace engine
