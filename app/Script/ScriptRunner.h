#pragma once
#include <map>
#include <string>

#include "app/Script/ScriptParser.h"
#include "engine/Math/Vector2.h"

namespace script {

// Draws one chosen frame into a PNG file: armed before the frame, finished after it.
class ScreenshotTaker {
 public:
  virtual ~ScreenshotTaker() = default;
  // False (with `why`) when no frame can be drawn.
  virtual bool Arm(const std::string& path, std::string& why) = 0;
  // After the armed frame: false (with `why`) when the file was not written.
  virtual bool Finish(std::string& why) = 0;
};

// Plays a script like a person: fingers and keys go through the same input path as the
// front end's, between frames that the host runs. Call BeforeFrame before every frame and
// AfterFrame after it; once BeforeFrame returns false the script is over and ExitCode and
// Error tell how it ended.
class ScriptRunner {
 public:
  static constexpr int kStepFailed = 3;

  explicit ScriptRunner(Script script, ScreenshotTaker* shots = nullptr);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs commands until one needs frames to pass; false when the script has ended.
  bool BeforeFrame();
  void AfterFrame();
  // The game quit before the script ended: that ends the script too.
  void GameQuit();

  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }
  // "script FILE:LINE: STEP: REASON" of a step that could not be done; empty otherwise.
  const std::string& Error() const { return error_; }

 private:
  enum class Result { Done, NeedsFrame, Failed };
  Result Step(const Command& c);
  Result Fail(const Command& c, const std::string& why);
  Result Press(engine::Vector2 point);
  Result Hold(const Command& c);
  void ReleaseStick();
  void PushKeyStick();
  // Fingers: the lowest free pointer id, like a phone's touch indices; the first finger
  // down also drives the engine's mouse.
  void FingerDown(int finger, engine::Vector2 p);
  void FingerMove(int finger, engine::Vector2 p);
  void FingerUp(int finger, engine::Vector2 p);

  Script script_;
  ScreenshotTaker* shots_;
  size_t index_ = 0;
  int phase_ = 0;
  bool finished_ = false;
  int exitCode_ = 0;
  std::string error_;

  // Per step.
  double stepStart_ = 0;
  int64_t framesDone_ = 0;
  engine::Vector2 from_, to_;

  std::map<int, int> pointerOf_;  // finger -> pointer id
  std::map<int, engine::Vector2> fingerAt_;
  int mouseFinger_ = -1;
  bool stickHeld_ = false;

  // W, A, S, D, then the arrows up, left, down, right.
  bool moveKeys_[8] = {};
  bool keyStickPushed_ = false;

  bool clockRunning_ = false;
  double clockCarry_ = 0;
  double lastRealtime_ = 0;
};

}  // namespace script
