#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/MobileAds.h"
#include "game/Model/GameModel.h"
#include "tests/scenarios/ScriptScenario.h"

namespace scenario {
namespace {

#ifdef RA_HAS_SCRIPT

// Once the first run is over, the save file's place is taken by a folder: every later save
// fails (a read-only folder would do the same, but root writes through read-only modes).
class SaveBreaker : public engine::Component {
 public:
  std::string Path;
  void Update() override {
    game::GameModel* model = game::GameModel::Instance();
    if (done_ || !model || model->GameStage != game::GameModel::GameStageType::GameOver) return;
    done_ = true;
    std::filesystem::remove(Path);
    std::filesystem::create_directories(Path + "/taken");
  }

 private:
  bool done_ = false;
};

// Makes a folder read-only for everyone, root included: without write permission, and
// immutable where the file system allows it (root writes through permissions alone).
// Returns whether a new file can no longer be made in it.
bool LockFolder(const std::string& dir, bool lock) {
  // An immutable folder's modes cannot change: the flag goes on last and comes off first.
  std::error_code ignored;
  if (lock) std::filesystem::permissions(dir, std::filesystem::perms(0555), ignored);
  if (geteuid() == 0)
    if (int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
      int flags = 0;
      if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        (void)ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      close(fd);
    }
  if (!lock) std::filesystem::permissions(dir, std::filesystem::perms(0755), ignored);
  const std::string probe = dir + "/probe";
  const bool writable = std::ofstream(probe).good();
  std::filesystem::remove(probe);
  return !writable;
}

// Once the first run is over, the data folder turns read-only.
class FolderLocker : public engine::Component {
 public:
  std::string Dir;
  bool Locked = false;
  void Update() override {
    game::GameModel* model = game::GameModel::Instance();
    if (done_ || !model || model->GameStage != game::GameModel::GameStageType::GameOver) return;
    done_ = true;
    Locked = LockFolder(Dir, true);
  }

 private:
  bool done_ = false;
};

class FailingServices : public ScriptScenario {
 protected:
  // One pass of the long player's loop (its first of four), without its own ads line.
  std::string OneLoop() const {
    std::string text = ReadFile(std::string(RA_SOURCE_DIR) + "/tests/scenarios/scripts/soak-loop.script");
    text = text.substr(0, text.find("# run 1:"));
    for (size_t at = text.find("\nads "); at != std::string::npos; at = text.find("\nads ", at))
      text.erase(at + 1, text.find('\n', at + 1) - at);
    return text + "state {out}/end.json\n";
  }

  FolderLocker* locker_ = nullptr;
};

// Whatever outside service fails, the player gets through a whole loop, back to a new run,
// and the game says what it cannot do in few lines, not once a frame or once a retry.
TEST_F(FailingServices, TheLoopCompletesAndTheGameSaysWhatItCannotDo) {
  struct Case {
    const char* Name;
    std::function<void(const std::string& savePath)> Break;
    const char* Says;  // a fragment of the line that tells it, if one must
    int AtMost;        // lines with the fragment
  };
  const Case cases[] = {
      {"no ad ever fills",
       [](const std::string&) { script::ApplyAdsOutcome(script::AdsOutcome::NoFill); }, "No fill", 200},
      {"every ad fails to show", [](const std::string&) { script::ApplyAdsOutcome(script::AdsOutcome::Fail); }, nullptr, 0},
      {"the ad SDK never initialises",
       [](const std::string&) {
         engine::AdsBehaviour never;
         never.InitCompletes = false;
         engine::MobileAds::SetBehaviour(never);
       },
       nullptr, 0},
      {"analytics never answers",
       [](const std::string&) {
         engine::AnalyticsService::CheckBehaviour never;
         never.Outcome = engine::AnalyticsService::CheckBehaviour::Kind::NeverCompletes;
         engine::AnalyticsService::SetCheckBehaviour(never);
       },
       nullptr, 0},
      {"the save file's place is taken mid-run",
       [](const std::string& savePath) {
         auto* breaker = engine::GameObject::Create("SaveBreaker")->AddComponent<SaveBreaker>();
         breaker->Path = savePath;
       },
       "could not be written", 1},
      {"the data folder turns read-only mid-run",
       [this](const std::string&) {
         locker_ = engine::GameObject::Create("FolderLocker")->AddComponent<FolderLocker>();
         locker_->Dir = DataDir;
       },
       "could not be written", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    locker_ = nullptr;
    std::filesystem::remove_all(DataDir);
    std::filesystem::create_directories(DataDir);
    const ScriptRun run = Play(OneLoop(), 7, 1.0f / 60.0f, [&] {
      c.Break(SavePath());
      content::BuildMainScene();
    });
    const bool unlocked = locker_ && !locker_->Locked;
    LockFolder(DataDir, false);
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    EXPECT_EQ(run.State("end.json")["model"]["GameStage"], "GamePlaying") << "the next run began";
    if (unlocked) {
      std::cout << "[ NOTE     ] " << c.Name << ": this file system cannot make the folder read-only for root\n";
      continue;
    }
    if (c.Says) {
      EXPECT_GE(run.LogCount(c.Says), 1);
      EXPECT_LE(run.LogCount(c.Says), c.AtMost);
    }
  }
}

#endif

}  // namespace
}  // namespace scenario
