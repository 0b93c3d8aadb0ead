/*
 * Plays a parsed script by injecting pointer, mouse and key input between frames that the host
 * runs. BeforeFrame runs Step on the current command until one returns NeedsFrame, and calls it
 * again for that same command after the frame, with phase_ telling Step how far it has got.
 * Commands that need no frame run back to back, so several can take effect before one frame. All
 * pointer input goes through FingerDown, FingerMove and FingerUp, which keep the finger maps, the
 * engine's mouse and the UI in step. The first failed step, a quit command or the game quitting
 * sets finished_, and nothing runs after that.
 */
#include "app/Script/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "app/Script/AdsOutcome.h"
#include "app/Script/GameReadout.h"
#include "engine/Core/Application.h"
#include "engine/Core/Clock.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIInput.h"
#include "engine/Services/JsonText.h"
#include "game/Model/GameModel.h"

namespace script {

using engine::Vector2;

namespace {

// These are keys into pointerOf_ and fingerAt_, not pointer ids. Two separate fingers let a tap or
// drag happen while the stick is still held.
constexpr int kTapFinger = 0;
constexpr int kStickFinger = 1;

double Now() { return engine::Time::RealtimeSinceStartup(); }

// Float frame times add up a hair off; a wait of S seconds ends in the frame that reaches it.
constexpr double kTimeSlack = 1e-6;

// The move index is a slot in moveKeys_, so this order must match the one PushKeyStick reads.
// Escape and Space leave it at -1, and any name not listed here yields Space.
engine::KeyCode KeyOf(const std::string& name, int& moveIndex) {
  using engine::KeyCode;
  moveIndex = -1;
  if (name == "w") return moveIndex = 0, KeyCode::W;
  if (name == "a") return moveIndex = 1, KeyCode::A;
  if (name == "s") return moveIndex = 2, KeyCode::S;
  if (name == "d") return moveIndex = 3, KeyCode::D;
  if (name == "up") return moveIndex = 4, KeyCode::Up;
  if (name == "left") return moveIndex = 5, KeyCode::Left;
  if (name == "down") return moveIndex = 6, KeyCode::Down;
  if (name == "right") return moveIndex = 7, KeyCode::Right;
  if (name == "escape") return KeyCode::Escape;
  return KeyCode::Space;
}

// The right and top edges are exclusive: on an 800 pixel wide screen x = 799.5 is on it and x =
// 800 is not.
bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::Width()) &&
         p.y < static_cast<float>(engine::Screen::Height());
}

std::string ScreenSize() {
  return std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
}

// Script pixels count from the top left, like a screenshot; the engine's from the bottom left.
Vector2 FromScript(float x, float y) { return {x, static_cast<float>(engine::Screen::Height()) - y}; }

// Whether a condition holds; `why` says what stands in the way when it does not.
bool Holds(const Condition& u, std::string& why) {
  switch (u.Type) {
    case Condition::Kind::ElementActive: {
      engine::GameObject* go = FindUiElement(u.Path, why);
      // A path that finds nothing makes the condition false even when the script expects "not
      // active"; `why` then keeps what the lookup wrote.
      if (!go) return false;
      const bool active = go->ActiveInHierarchy();
      why = u.Path + (active ? " is active" : " is not active");
      return active == u.Expected;
    }
    case Condition::Kind::ModelEquals:
    case Condition::Kind::ModelAtLeast: {
      const ModelProperty* p = FindModelProperty(u.Name);
      const game::GameModel& m = *game::GameModel::Instance();
      why = u.Name + " is " + engine::JsonText::DumpCompact(ReadModel(m, *p));
      return u.Type == Condition::Kind::ModelEquals ? ModelEquals(m, *p, u.Value) : ModelAtLeast(m, *p, u.Value);
    }
    case Condition::Kind::RobotDead: {
      const bool dead = RobotIsDead();
      why = dead ? "the robot is dead" : "the robot is alive";
      return dead == u.Expected;
    }
  }
  return false;
}

// A whole number loses its ".0" for the message: "5.0" becomes "5 s", while "2.5" becomes "2.5 s".
std::string Seconds(double s) {
  std::string text = engine::JsonText::FormatFloat(static_cast<float>(s));
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text + " s";
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScreenshotTaker* shots) : script_(std::move(script)), shots_(shots) {
  lastRealtime_ = Now();
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::FingerDown(int finger, Vector2 p) {
  int id = 0;
  // Tries ids from 0 upwards until no finger that is down has it. With the stick finger holding 0
  // a tap gets 1; once the stick is lifted, the next finger down gets 0 again.
  for (bool used = true; used; ++id) {
    used = false;
    for (const auto& [f, pid] : pointerOf_) used = used || pid == id;
    if (!used) break;
  }
  pointerOf_[finger] = id;
  fingerAt_[finger] = p;
  // The mouse stays with this finger until it is lifted. It does not pass to another finger
  // already down; the next FingerDown claims it.
  if (mouseFinger_ < 0) mouseFinger_ = finger;
  if (mouseFinger_ == finger) engine::Input::SetMouse(p, true);
  engine::UIInput::PointerDown(id, p);
}

void ScriptRunner::FingerMove(int finger, Vector2 p) {
  auto it = pointerOf_.find(finger);
  // Moving a finger that is not down does nothing, and FingerUp treats it the same way.
  if (it == pointerOf_.end()) return;
  fingerAt_[finger] = p;
  if (mouseFinger_ == finger) engine::Input::SetMouse(p, true);
  engine::UIInput::PointerMove(it->second, p);
}

void ScriptRunner::FingerUp(int finger, Vector2 p) {
  auto it = pointerOf_.find(finger);
  if (it == pointerOf_.end()) return;
  // The id is copied out first because erasing invalidates the iterator. Both maps are cleared
  // before the UI hears of the release, so a finger has no entry by then.
  const int id = it->second;
  pointerOf_.erase(it);
  fingerAt_.erase(finger);
  if (mouseFinger_ == finger) {
    engine::Input::SetMouse(p, false);
    mouseFinger_ = -1;
  }
  engine::UIInput::PointerUp(id, p);
}

// Turns the held movement keys into one stick direction. Opposite keys cancel out, and W with D
// gives (1, 1), normalized to about (0.71, 0.71), so diagonals push no harder than straight moves.
void ScriptRunner::PushKeyStick() {
  auto push = [this](int key, int arrow) { return moveKeys_[key] || moveKeys_[arrow] ? 1.0f : 0.0f; };
  const Vector2 stick = Vector2{push(3, 7) - push(1, 5), push(0, 4) - push(2, 6)}.Normalized();
  const bool pushed = stick.SqrMagnitude() > 0;
  // While keys are held the stick is pushed again before every frame, which also reaches a
  // joystick that became active meanwhile. After the last release one zero push goes out to let
  // the stick go, then nothing more is sent.
  if (!pushed && !keyStickPushed_) return;
  keyStickPushed_ = pushed;
  // A copy: pushing a stick may show or hide parts of the UI while the list is walked.
  const std::vector<engine::Joystick*> sticks = engine::Joystick::All();
  for (engine::Joystick* joystick : sticks)
    if (joystick->IsActiveAndEnabled()) joystick->SetExternalInput(stick);
}

bool ScriptRunner::BeforeFrame() {
  if (finished_) return false;
  // Runs before the commands, so a movement key changed by a command below reaches the joysticks
  // at the next call.
  PushKeyStick();
  while (index_ < script_.Commands.size()) {
    const Command& c = script_.Commands[index_];
    const Result r = Step(c);
    if (r == Result::NeedsFrame) return true;
    // A quit command returns Done but sets finished_, so both must be tested. index_ stays on the
    // command that ended the script.
    if (r == Result::Failed || finished_) {
      finished_ = true;
      return false;
    }
    ++index_;
    // Each command must start at phase 0: Step does its setup there, and Fail may skip an optional
    // command only there.
    phase_ = 0;
  }
  finished_ = true;
  return false;
}

void ScriptRunner::AfterFrame() {
  const double now = Now();
  if (clockRunning_) {
    // Whole seconds go to the game clock and the fraction is carried over. Frames of 0.4 s give
    // 0.4, 0.8, then 1.2: the clock advances by 1 and 0.2 remains.
    clockCarry_ += now - lastRealtime_;
    const double whole = std::floor(clockCarry_);
    if (whole >= 1) {
      engine::Clock::Advance(static_cast<int64_t>(whole));
      clockCarry_ -= whole;
    }
  }
  // Updated even while the clock is not running, so a clock command does not count all the time
  // that passed before it.
  lastRealtime_ = now;
}

// The exit code and the error stay as they are: a quit by the game is logged, not treated as a
// failed step.
void ScriptRunner::GameQuit() {
  if (finished_) return;
  finished_ = true;
  const int line = index_ < script_.Commands.size() ? script_.Commands[index_].Line : 0;
  engine::Log::Info("script " + script_.File + ": the game quit" +
                    (line ? " during line " + std::to_string(line) : std::string()));
}

ScriptRunner::Result ScriptRunner::Fail(const Command& c, const std::string& why) {
  // An optional press fails before any finger touches the screen: it is skipped.
  if (c.Optional && phase_ == 0) {
    engine::Log::Info("script " + script_.File + ":" + std::to_string(c.Line) + ": " + c.Text + ": skipped, " + why);
    return Result::Done;
  }
  exitCode_ = kStepFailed;
  error_ = "script " + script_.File + ":" + std::to_string(c.Line) + ": " + c.Text + ": " + why;
  return Result::Failed;
}

// A finger down at the point now, up at the same point one frame later.
ScriptRunner::Result ScriptRunner::Press(Vector2 point) {
  if (phase_ == 0) {
    from_ = point;
    FingerDown(kTapFinger, point);
    phase_ = 1;
    return Result::NeedsFrame;
  }
  if (phase_ == 1) {
    FingerUp(kTapFinger, from_);
    phase_ = 2;
    return Result::NeedsFrame;
  }
  return Result::Done;
}

// Finishes without waiting for a frame and leaves the finger down, so later commands run with the
// stick pushed until ReleaseStick. A second joystick command with another angle just moves the
// held finger.
ScriptRunner::Result ScriptRunner::Hold(const Command& c) {
  engine::Joystick* stick = ActiveJoystick();
  if (!stick) {
    // The finger is lifted before failing, so it does not stay down with no joystick under it.
    ReleaseStick();
    return Fail(c, "no joystick on the screen");
  }
  // The ring's centre and reach in pixels; the touch area when there is no ring.
  engine::RectTransform* ring = stick->Background ? stick->Background.Get()
                                                  : stick->GetGameObject()->GetComponent<engine::RectTransform>();
  if (!ring) return Fail(c, "the joystick has no rectangle to press");
  const engine::Rect box = ring->ScreenRect();
  const bool fixed = stick->Mode == engine::JoystickMode::Fixed;
  const Vector2 press =
      fixed ? Vector2{box.x + box.width * 0.5f, box.y + box.height * 0.5f} : ScreenCentre(stick->GetGameObject());
  // For a ring of 200 by 200 pixels the reach is 100, and the finger goes 125 pixels from the
  // press point. Angle 0 points up and 90 points right, since x takes the sine and y the cosine.
  const float reach = std::max(box.width, box.height) * 0.5f;
  const float a = c.Angle * engine::Mathf::Deg2Rad;
  // Past the rim, so the stick is pushed all the way.
  const Vector2 target = press + Vector2{std::sin(a), std::cos(a)} * (reach * 1.25f);
  // A finger that the stick let go of (it was hidden meanwhile) is lifted and pressed anew.
  if (stickHeld_ && !stick->IsHeld()) ReleaseStick();
  if (!stickHeld_) {
    if (!OnScreen(press)) return Fail(c, "the joystick is off the " + ScreenSize() + " screen");
    if (std::string covered = WhatCovers(stick->GetGameObject(), press); !covered.empty())
      return Fail(c, "the joystick is " + covered);
    FingerDown(kStickFinger, press);
    stickHeld_ = true;
  }
  FingerMove(kStickFinger, target);
  return Result::Done;
}

void ScriptRunner::ReleaseStick() {
  if (!stickHeld_) return;
  stickHeld_ = false;
  auto at = fingerAt_.find(kStickFinger);
  // Lifts the finger where it last was. The point is passed by value, so FingerUp may erase the
  // map entry it came from.
  FingerUp(kStickFinger, at == fingerAt_.end() ? Vector2{} : at->second);
}

// Does one slice of a command. Where a case tests for phase 0, that branch is its one-time setup;
// whatever must outlive a frame is kept in members, since locals are lost between calls.
ScriptRunner::Result ScriptRunner::Step(const Command& c) {
  using K = Command::Kind;
  switch (c.Type) {
    case K::WaitFrames:
      if (phase_ == 0) {
        phase_ = 1;
        framesDone_ = 0;
      }
      // Tested before counting: a wait of 2 returns NeedsFrame twice and is done on the third
      // call, and a wait of 0 costs no frame.
      if (framesDone_ >= c.Frames) return Result::Done;
      ++framesDone_;
      return Result::NeedsFrame;
    case K::WaitSeconds:
      if (phase_ == 0) {
        phase_ = 1;
        stepStart_ = Now();
      }
      if (Now() - stepStart_ + kTimeSlack >= c.Seconds) return Result::Done;
      return Result::NeedsFrame;
    case K::WaitUntil: {
      if (phase_ == 0) {
        phase_ = 1;
        stepStart_ = Now();
      }
      std::string why;
      // The condition is tested before the time limit, so one that becomes true in the very frame
      // of the deadline still passes. With a limit of 0 it is checked once.
      if (Holds(c.Until, why)) return Result::Done;
      if (Now() - stepStart_ + kTimeSlack >= c.Seconds)
        return Fail(c, "still not true after " + Seconds(c.Seconds) + " (" + why + ")");
      return Result::NeedsFrame;
    }
    case K::Joystick:
      return Hold(c);
    case K::JoystickOff:
      ReleaseStick();
      return Result::Done;
    case K::Key: {
      int move = -1;
      const engine::KeyCode code = KeyOf(c.Key, move);
      engine::Input::SetKey(code, c.Down);
      // The key stays held until a command releases it. This copy exists for PushKeyStick, which
      // builds the stick direction from it.
      if (move >= 0) moveKeys_[move] = c.Down;
      // As in the window: Escape asks the game to quit.
      if (code == engine::KeyCode::Escape && c.Down) engine::Application::Quit();
      return Result::Done;
    }
    case K::Tap: {
      // The element is looked up and checked before the press alone. Later phases use from_, so
      // the tap still completes if pressing hides or removes the element.
      if (phase_ == 0) {
        std::string why;
        engine::GameObject* go = FindUiElement(c.Path, why);
        if (!go) return Fail(c, why);
        if (!go->ActiveInHierarchy()) return Fail(c, UiPath(go) + " is hidden");
        if (!go->GetComponent<engine::RectTransform>()) return Fail(c, UiPath(go) + " has no rectangle on the screen");
        const Vector2 centre = ScreenCentre(go);
        if (!OnScreen(centre)) return Fail(c, UiPath(go) + " is off the " + ScreenSize() + " screen");
        if (std::string covered = WhatCovers(go, centre); !covered.empty()) return Fail(c, UiPath(go) + " is " + covered);
        return Press(centre);
      }
      return Press(from_);
    }
    case K::Click: {
      if (phase_ == 0) {
        const Vector2 p = FromScript(c.X, c.Y);
        if (!OnScreen(p)) return Fail(c, "the point is off the " + ScreenSize() + " screen");
        return Press(p);
      }
      return Press(from_);
    }
    // Both kinds differ only in how they find their end points. A drag with 4 move frames takes 6
    // in all: one after the press, four moving and one after the release.
    case K::Drag:
    case K::DragPixels: {
      if (phase_ == 0) {
        if (c.Type == K::Drag) {
          std::string why;
          engine::GameObject* a = FindUiElement(c.Path, why);
          if (!a) return Fail(c, why);
          engine::GameObject* b = FindUiElement(c.TargetPath, why);
          if (!b) return Fail(c, why);
          for (engine::GameObject* go : {a, b}) {
            if (!go->ActiveInHierarchy()) return Fail(c, UiPath(go) + " is hidden");
            if (!go->GetComponent<engine::RectTransform>())
              return Fail(c, UiPath(go) + " has no rectangle on the screen");
          }
          from_ = ScreenCentre(a);
          to_ = ScreenCentre(b);
          // Each element is paired with its own centre so that the message names the one that is
          // off the screen.
          for (auto [go, p] : {std::pair{a, from_}, std::pair{b, to_}})
            if (!OnScreen(p)) return Fail(c, UiPath(go) + " is off the " + ScreenSize() + " screen");
          // Only the start has to be uncovered, as that is where the finger goes down; the target
          // must merely be on the screen.
          if (std::string covered = WhatCovers(a, from_); !covered.empty()) return Fail(c, UiPath(a) + " is " + covered);
        } else {
          from_ = FromScript(c.X, c.Y);
          to_ = FromScript(c.X2, c.Y2);
          if (!OnScreen(from_) || !OnScreen(to_)) return Fail(c, "a point is off the " + ScreenSize() + " screen");
        }
        FingerDown(kTapFinger, from_);
        framesDone_ = 0;
        phase_ = 1;
        return Result::NeedsFrame;
      }
      if (phase_ == 1) {
        ++framesDone_;
        // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the last move lands on the target before the
        // finger is lifted there.
        const float t = static_cast<float>(framesDone_) / static_cast<float>(c.Frames);
        FingerMove(kTapFinger, from_ + (to_ - from_) * t);
        if (framesDone_ >= c.Frames) phase_ = 2;
        return Result::NeedsFrame;
      }
      if (phase_ == 2) {
        FingerUp(kTapFinger, to_);
        phase_ = 3;
        framesDone_ = 0;
        return Result::NeedsFrame;
      }
      return Result::Done;
    }
    case K::Clock:
      engine::Clock::SetFixed(c.UtcSeconds, c.OffsetSeconds);
      clockRunning_ = true;
      // Drops the fraction left from an earlier clock command, which would otherwise bring the
      // next second forward.
      clockCarry_ = 0;
      return Result::Done;
    case K::Ads:
      ApplyAdsOutcome(c.Ads);
      return Result::Done;
    case K::Set:
      // The name must be one that FindModelProperty knows, since its result is dereferenced
      // directly.
      WriteModel(*game::GameModel::Instance(), *FindModelProperty(c.Name), c.Value);
      return Result::Done;
    case K::State: {
      const std::string text = engine::JsonText::DumpCompact(StateSnapshot()) + "\n";
      std::ofstream out(c.File, std::ios::binary | std::ios::trunc);
      out << text;
      // Closed before the check because buffered text may reach the disk only now, and a failed
      // write shows in the stream state after that.
      out.close();
      if (!out) return Fail(c, "cannot write " + c.File);
      return Result::Done;
    }
    case K::Screenshot: {
      std::string why;
      if (phase_ == 0) {
        if (!shots_) return Fail(c, "screenshots need a window or the offscreen video driver");
        if (!shots_->Arm(c.File, why)) return Fail(c, why);
        phase_ = 1;
        return Result::NeedsFrame;
      }
      // Runs in the BeforeFrame after the armed frame. The phase is 1 by then, so a picture that
      // could not be written fails the script even for an optional command.
      if (!shots_->Finish(why)) return Fail(c, why);
      return Result::Done;
    }
    case K::Quit:
      // BeforeFrame sees this flag and ends the script at once; the remaining commands are not run
      // and the exit code stays 0.
      finished_ = true;
      return Result::Done;
  }
  return Result::Done;
}

}  // namespace script
