#include "engine/Services/AnalyticsService.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Core/Application.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/FileAccess.h"
#include "engine/Services/JsonText.h"

namespace engine {

namespace {

// One running check: the worker fills Task; the main thread joins it when it is due.
struct PendingCheck {
  std::thread Worker;
  std::shared_ptr<DependencyCheckTask> Task;
  double DueRealtime = 0;
  int64_t StartFrame = 0;
  std::function<void(const DependencyCheckTask&)> Continuation;
};

struct AnalyticsState {
  AnalyticsService::CheckBehaviour Behaviour;
  std::vector<PendingCheck> Pending;
  bool CollectionEnabled = false;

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
    std::vector<PendingCheck> due;
    for (auto it = pending.begin(); it != pending.end();) {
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

void AnalyticsService::SetCheckBehaviour(CheckBehaviour behaviour) { State().Behaviour = std::move(behaviour); }

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckTask&)> continuation) {
  EnsureSystem();
  const CheckBehaviour behaviour = State().Behaviour;
  if (behaviour.Outcome == CheckBehaviour::Kind::NeverCompletes) return;
  PendingCheck check;
  check.Task = std::make_shared<DependencyCheckTask>();
  check.DueRealtime = Time::RealtimeSinceStartup() + behaviour.LatencySeconds;
  check.StartFrame = Time::FrameCount();
  check.Continuation = std::move(continuation);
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
  State().JoinAll();
  State().Behaviour = CheckBehaviour{};
  State().CollectionEnabled = false;
}

}  // namespace engine
