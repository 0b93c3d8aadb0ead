#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace script {

// What the ad stand-in does with every later load and show.
enum class AdsOutcome { Reward, Close, Fail, NoFill };

// A condition of `wait-until`.
struct Condition {
  enum class Kind {
    // The UI element at Path is (or, with Expected false, is not) active in the hierarchy.
    ElementActive,
    // The game model's property Name compared with Value.
    ModelEquals,
    ModelAtLeast,
    // The robot's IsDie flag equals Expected.
    RobotDead,
  };
  Kind Type = Kind::ElementActive;
  std::string Path;
  std::string Name;
  std::string Value;
  bool Expected = true;
};

// One line of a script, checked and ready to run.
struct Command {
  enum class Kind {
    WaitFrames,
    WaitSeconds,
    WaitUntil,
    Joystick,
    JoystickOff,
    Key,
    Tap,
    Drag,
    Click,
    DragPixels,
    Clock,
    Ads,
    Set,
    State,
    Screenshot,
    Quit,
  };
  Kind Type = Kind::Quit;
  int Line = 0;
  // The line as written, without its comment, for messages.
  std::string Text;
  // `try tap ...` / `try drag ...`: a press that cannot be made now (no such element, hidden,
  // covered) is skipped with a log line instead of ending the script.
  bool Optional = false;

  int64_t Frames = 0;       // wait N, drag frames
  double Seconds = 0;       // wait Ss, wait-until limit
  float Angle = 0;          // joystick, degrees: 0 up, 90 right, clockwise
  std::string Key;          // key name as written (lower case)
  bool Down = false;        // key down or up
  std::string Path;         // tap, drag source
  std::string TargetPath;   // drag target
  float X = 0, Y = 0;       // click, drag-px start; pixels, origin at the top left
  float X2 = 0, Y2 = 0;     // drag-px end
  int64_t UtcSeconds = 0;   // clock
  int64_t OffsetSeconds = 0;
  AdsOutcome Ads = AdsOutcome::Reward;
  std::string Name;         // set
  std::string Value;        // set
  std::string File;         // state, screenshot
  Condition Until;          // wait-until
};

}  // namespace script
