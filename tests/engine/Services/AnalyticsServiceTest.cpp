/*
 * Exercises the dependency check, the analytics events file, the main-thread queue and web
 * requests, whose callbacks and results arrive while the headless host steps a frame. A typical
 * test starts some work, sees that nothing has happened yet, steps the host and then looks at the
 * outcome. The services keep static state, so the fixture resets them on both sides of each test
 * and gives each test its own data folder. Callbacks capture the test's locals by reference, so
 * those locals have to outlive the steps that run them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Core/Application.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/MainThreadQueue.h"
#include "engine/Services/WebRequest.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsService::Reset();
    WebRequest::Reset();
    Scene::Reset();
    Dir = testsupport::NewTempFolder("ra-services");
    // The events file path is derived from this folder, so a new folder also means that no events
    // are left over from another test.
    Application::SetPersistentDataPath(Dir);
  }
  void TearDown() override {
    AnalyticsService::Reset();
    WebRequest::Reset();
    Scene::Reset();
    std::filesystem::remove_all(Dir);
  }
  std::string Dir;
  HeadlessHost Host{1.0f / 60.0f};
};

TEST_F(ServicesTest, DependencyCheckReportsOnTheMainThreadOnALaterFrame) {
  const auto mainThread = std::this_thread::get_id();
  bool called = false;
  std::thread::id calledOn;
  int64_t calledInFrame = -1;
  // The expectations in this callback count only if it runs, which is why the test asserts
  // `called` after the step.
  AnalyticsService::CheckAndFixDependenciesAsync([&](const DependencyCheckTask& task) {
    called = true;
    calledOn = std::this_thread::get_id();
    calledInFrame = Time::FrameCount();
    EXPECT_TRUE(task.IsCompleted);
    EXPECT_FALSE(task.IsFaulted);
    EXPECT_EQ(task.Result, DependencyStatus::Available);
  });
  const int64_t startFrame = Time::FrameCount();
  // No frame has been stepped since the call, so even a worker that has already finished must not
  // have delivered yet.
  EXPECT_FALSE(called);
  Host.Step();
  ASSERT_TRUE(called) << "delivered on the very next frame, however slow the worker";
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_EQ(calledInFrame, startFrame + 1);
}

TEST_F(ServicesTest, ALatencyDelaysTheResultByEngineRealTime) {
  AnalyticsService::CheckBehaviour slow;
  slow.LatencySeconds = 0.5;
  AnalyticsService::SetCheckBehaviour(slow);
  bool called = false;
  AnalyticsService::CheckAndFixDependenciesAsync([&](const DependencyCheckTask&) { called = true; });
  // At 1/60 s a frame, 0.45 s is 27 frames and the 0.5 s latency is 30. The further 0.1 s adds 6
  // frames and passes it at 0.55 s.
  Host.RunSeconds(0.45);
  EXPECT_FALSE(called);
  Host.RunSeconds(0.1);
  EXPECT_TRUE(called);
}

TEST_F(ServicesTest, DependencyCheckOutcomesAsChosen) {
  struct Row {
    AnalyticsService::CheckBehaviour Behaviour;
    bool Faulted;
    DependencyStatus Status;
  };
  AnalyticsService::CheckBehaviour fault;
  fault.Outcome = AnalyticsService::CheckBehaviour::Kind::Fault;
  AnalyticsService::CheckBehaviour missing;
  missing.Status = DependencyStatus::UnavailableMissing;
  // The status in the faulted row is never compared: the loop looks at Result only when the task
  // did not fault.
  const Row rows[] = {{fault, true, DependencyStatus::UnavailableOther}, {missing, false, DependencyStatus::UnavailableMissing}};
  for (const Row& r : rows) {
    AnalyticsService::SetCheckBehaviour(r.Behaviour);
    bool called = false;
    DependencyCheckTask seen;
    AnalyticsService::CheckAndFixDependenciesAsync([&](const DependencyCheckTask& t) {
      called = true;
      seen = t;
    });
    Host.Step();
    ASSERT_TRUE(called);
    EXPECT_EQ(seen.IsFaulted, r.Faulted);
    if (!r.Faulted) {
      EXPECT_EQ(seen.Result, r.Status);
    }
  }
  EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST_F(ServicesTest, ACheckThatNeverCompletesNeverCallsBack) {
  AnalyticsService::CheckBehaviour never;
  never.Outcome = AnalyticsService::CheckBehaviour::Kind::NeverCompletes;
  AnalyticsService::SetCheckBehaviour(never);
  bool called = false;
  AnalyticsService::CheckAndFixDependenciesAsync([&](const DependencyCheckTask&) { called = true; });
  // 120 frames at 1/60 s are two seconds of engine time.
  Host.Run(120);
  EXPECT_FALSE(called);
}

TEST_F(ServicesTest, EventsAreWrittenOnlyWhileCollectionIsEnabled) {
  // Collection is off after the fixture's reset, so this event is lost for good; enabling
  // collection afterwards does not bring it back, and two events are read below.
  AnalyticsService::LogEvent("dropped", "p", "v");
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  AnalyticsService::LogEvent("match_started", "level_name", "map1");
  // The braces around int64_t choose the integer form of the value. Reading it back with
  // std::get<int64_t> would throw if it had been stored or parsed as another type.
  AnalyticsService::LogEvent("clockintip_common_onclick", "day", int64_t{3});
  auto events = AnalyticsService::ReadEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Name, "match_started");
  EXPECT_EQ(events[0].ParameterName, "level_name");
  EXPECT_EQ(std::get<std::string>(events[0].Value), "map1");
  EXPECT_EQ(std::get<int64_t>(events[1].Value), 3);
  EXPECT_EQ(AnalyticsService::EventsFilePath(), Dir + "/analytics-events.jsonl");
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whatever stands where the events file goes, the game never waits on it and never writes
// through a link: only a plain file of its own takes the events. Anything else is named in
// one warning and the events go on without the file.
TEST_F(ServicesTest, TheEventsFileIsOnlyEverAPlainFileOfItsOwn) {
  // One obstacle at the events path. Plant runs before the first event is logged, and Written
  // includes what Plant itself left there: the earlier event plus the two logged ones make 3.
  struct Row {
    const char* What;
    std::function<void(const std::string& path, const std::string& dir)> Plant;
    int Written;      // events read back from the events file
    std::string Why;  // in the one warning; empty: no warning
  };
  const Row rows[] = {
      {"nothing there", [](const std::string&, const std::string&) {}, 2, ""},
      {"a plain file with an earlier event",
       [](const std::string& path, const std::string&) {
         std::ofstream(path) << R"({"name":"earlier","parameter":"p","value":"v"})" << '\n';
       },
       3, ""},
      {"a FIFO nobody reads", [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
       0, "it is a FIFO"},
      {"a link to another file",
       [](const std::string& path, const std::string& dir) {
         std::ofstream(dir + "/victim.txt") << "keep me\n";
         std::filesystem::create_symlink(dir + "/victim.txt", path);
       },
       0, "it is a link"},
      {"a link to nowhere",
       [](const std::string& path, const std::string& dir) { std::filesystem::create_symlink(dir + "/made.txt", path); },
       0, "it is a link"},
      {"a folder", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }, 0,
       "it is a folder"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    // r refers to an element of the array itself, so the pointer difference is the row's index and
    // the six rows work in subfolders 0 to 5.
    const std::string dir = Dir + "/" + std::to_string(&r - rows);
    std::filesystem::create_directory(dir);
    Application::SetPersistentDataPath(dir);
    // Has to be read after the data path changes, because the result follows it; the obstacle is
    // then planted exactly where the service will look.
    const std::string path = AnalyticsService::EventsFilePath();
    r.Plant(path, dir);
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    // Capturing starts before the first event, since that is when the service can first meet the
    // obstacle and warn.
    LogCapture log;
    AnalyticsService::LogEvent("match_started", "level_name", "map1");
    AnalyticsService::LogEvent("clockintip_common_onclick", "day", int64_t{3});
    EXPECT_TRUE(AnalyticsService::AnalyticsCollectionEnabled()) << "analytics goes on";
    const auto events = AnalyticsService::ReadEvents();
    // This must stop the row on a mismatch, as back() below is undefined on an empty list.
    ASSERT_EQ(events.size(), static_cast<size_t>(r.Written));
    if (r.Written > 0) {
      EXPECT_EQ(events.back().Name, "clockintip_common_onclick");
    }
    // Two events meet the same obstacle but the count stays at 1, so the warning is given once and
    // not per event.
    EXPECT_EQ(log.Count("Analytics events file " + path), r.Why.empty() ? 0 : 1);
    if (!r.Why.empty()) {
      EXPECT_TRUE(log.Contains(r.Why));
    }
    // The victim exists only in the row that links to it; elsewhere there is nothing to compare.
    if (std::filesystem::exists(dir + "/victim.txt")) {
      EXPECT_EQ(ReadText(dir + "/victim.txt"), "keep me\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/made.txt")) << "nothing is created through a link";
    // Drops this row's state before the next one plants its obstacle. Collection is off again
    // after a reset, which is why each row enables it.
    AnalyticsService::Reset();
  }
}

// A FIFO that someone reads: it opens at once, but it is still no file of events.
TEST_F(ServicesTest, AFifoWithAReaderGetsNoEvents) {
  const std::string path = AnalyticsService::EventsFilePath();
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // O_NONBLOCK lets the read end open without waiting for a writer. With a reader present, a
  // writer's open succeeds too, so the refusal has to come from looking at the kind of file and
  // not from a failed open.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  LogCapture log;
  AnalyticsService::LogEvent("match_started", "level_name", "map1");
  char byte = 0;
  // read gives 0 when no writer holds the FIFO and -1 when one holds it but has sent nothing;
  // either way no byte arrived.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing was written into the FIFO";
  ::close(reader);
  EXPECT_EQ(log.Count("it is a FIFO"), 1);
}

TEST_F(ServicesTest, QueuedWorkRunsInPostingOrderAndWorkPostedWhileDrainingWaits) {
  MainThreadQueue::EnsureRegistered();
  std::vector<int> order;
  MainThreadQueue::Post([&] {
    order.push_back(1);
    // Posted while the queue is being drained, so it waits for the next frame: the first step
    // leaves 1, 2 and the second adds 3. This keeps work that posts more work from holding a frame
    // forever.
    MainThreadQueue::Post([&] { order.push_back(3); });
  });
  MainThreadQueue::Post([&] { order.push_back(2); });
  Host.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  Host.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ServicesTest, WorkPostedFromManyThreadsRunsOnceEachOnTheMainThread) {
  MainThreadQueue::EnsureRegistered();
  const auto mainThread = std::this_thread::get_id();
  constexpr int kThreads = 4, kEach = 200;
  // One counter for each posted job, 4 * 200 = 800 in all. Job i of thread t owns slot t * 200 +
  // i, so job 5 of thread 2 is slot 405; a lost job leaves 0 and a repeated one gives 2.
  std::vector<int> seen(kThreads * kEach, 0);
  // Neither this flag nor the counters are locked, which relies on the rule under test: posted
  // jobs run on the main thread alone.
  bool offMain = false;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      // t is captured by value because the outer loop changes it while the threads start, and n is
      // captured by value for the same reason within this loop.
      for (int i = 0; i < kEach; ++i)
        MainThreadQueue::Post([&, n = t * kEach + i] {
          offMain = offMain || std::this_thread::get_id() != mainThread;
          ++seen[n];
        });
    });
  // Frames run while the threads post; each frame takes what is queued by then.
  while (std::any_of(posters.begin(), posters.end(), [](auto& p) { return p.joinable(); })) {
    Host.Step();
    // The first pass joins every poster, so the outer loop ends after one round and its step is
    // the one that can overlap with posting.
    for (auto& p : posters)
      if (p.joinable()) p.join();
  }
  // All posts happened before the joins returned, so this step takes whatever the earlier one was
  // too early to see.
  Host.Step();
  EXPECT_FALSE(offMain);
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

TEST_F(ServicesTest, FileUrlsAreReadOnALaterFrame) {
  {
    std::FILE* f = std::fopen((Dir + "/config.json").c_str(), "wb");
    std::fputs("{\"a\":1}", f);
    std::fclose(f);
  }
  auto ok = WebRequest::Get("file://" + Dir + "/config.json")->Send();
  auto missing = WebRequest::Get("file://" + Dir + "/none.json")->Send();
  // No responder is set here. A remote URL then ends in a connection error on the next frame, the
  // same result as a file that is not there.
  auto remote = WebRequest::Get("https://example.invalid/x.json")->Send();
  EXPECT_FALSE(ok->IsDone());
  Host.Step();
  ASSERT_TRUE(ok->IsDone());
  EXPECT_EQ(ok->GetResult(), WebRequest::Result::Success);
  EXPECT_EQ(ok->Text(), "{\"a\":1}");
  EXPECT_EQ(missing->GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(remote->GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_FALSE(remote->Error().empty());
}

TEST_F(ServicesTest, ResponderAnswersRemoteUrls) {
  // The responder sees the whole URL and decides the status. A 404 becomes ProtocolError, which
  // callers can tell from the ConnectionError of a request that got no answer.
  WebRequest::SetResponder([](const std::string& url) -> std::optional<WebRequest::Response> {
    if (url.find("missing") != std::string::npos) return WebRequest::Response{404, ""};
    return WebRequest::Response{200, "hello"};
  });
  auto ok = WebRequest::Get("jar:file:///app.apk!/assets/x.json")->Send();
  auto notFound = WebRequest::Get("https://host/missing")->Send();
  Host.Step();
  EXPECT_EQ(ok->Text(), "hello");
  EXPECT_EQ(notFound->GetResult(), WebRequest::Result::ProtocolError);
}

}  // namespace
