/*
 * Turns script text into checked commands, or into one error that carries the line number.
 * LoadScript reads the file under a size limit and passes the text to ParseScript, which cuts it
 * into lines and words and has ParseLine fill one Command for each line that is not blank. Parsing
 * stops at the first bad line. ParseLine and its small checks return the fault as text, empty
 * meaning success, while the number readers return false and leave the wording to their caller.
 * Names and values of the game model are checked here too, so a misspelt one is found while
 * parsing.
 */
#include "app/Script/ScriptParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Script/GameReadout.h"
#include "engine/Core/Clock.h"

namespace script {

namespace {

// Runs of blanks give no empty words, and a carriage return counts as a blank, so files with
// Windows line ends parse the same.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is cleared before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool Number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // All of the text has to be used up, so 3x is refused; errno catches 1e999, and isfinite turns
  // away inf and nan, which strtod accepts.
  return end == s.c_str() + s.size() && errno == 0 && std::isfinite(out);
}

bool Count(const std::string& s, int64_t& out) {
  // At most twelve digits keep stoll well inside its range, so it cannot throw. Together with the
  // digit check this refuses signs and fractions, and leaves out untouched on failure.
  if (s.empty() || s.size() > 12) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stoll(s);
  return true;
}

// "2.5s" into seconds.
bool SecondsOf(const std::string& s, double& out) {
  // Needs at least one character before the s, so a bare s is not zero seconds.
  if (s.size() < 2 || s.back() != 's') return false;
  return Number(s.substr(0, s.size() - 1), out) && out >= 0;
}

// Reads exactly n digits starting at `at`. The length is checked here, so ParseIsoTime may ask
// past the end and just gets false.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

constexpr const char* kKeys[] = {"space", "w", "a", "s", "d", "up", "down", "left", "right", "escape"};

// Fills c from the words of one line; an empty result means the line is good.
std::string ParseLine(const std::vector<std::string>& w, Command& c) {
  // There is at least one word: ParseScript skips blank lines and asks for a command after `try`
  // before dropping that word.
  const std::string& name = w[0];
  const size_t args = w.size() - 1;
  auto argsWanted = [&](size_t lo, size_t hi, const char* usage) -> std::string {
    if (args < lo || args > hi) return std::string(name) + " takes " + usage;
    return {};
  };
  if (name == "wait") {
    if (auto e = argsWanted(1, 1, "a number of frames or seconds (wait 30, wait 2.5s)"); !e.empty()) return e;
    // Plain digits are tried first: 30 is frames, while 30s fails in Count on its last letter and
    // goes on to SecondsOf.
    if (Count(w[1], c.Frames)) {
      c.Type = Command::Kind::WaitFrames;
      return {};
    }
    if (SecondsOf(w[1], c.Seconds)) {
      c.Type = Command::Kind::WaitSeconds;
      return {};
    }
    return "wait takes a number of frames or seconds (wait 30, wait 2.5s), not '" + w[1] + "'";
  }
  if (name == "wait-until") {
    if (auto e = argsWanted(1, 2, "a condition and an optional limit (wait-until robot.IsDie==true 30s)"); !e.empty())
      return e;
    c.Type = Command::Kind::WaitUntil;
    // The limit when the line gives none; SecondsOf overwrites it when there is a second argument.
    c.Seconds = 60;
    if (args == 2 && !SecondsOf(w[2], c.Seconds)) return "the limit of wait-until is seconds (30s), not '" + w[2] + "'";
    const std::string& expr = w[1];
    Condition& u = c.Until;
    if (expr.rfind("model.", 0) == 0) {
      const size_t eq = expr.find("==");
      const size_t ge = expr.find(">=");
      const bool atLeast = ge != std::string::npos;
      const size_t op = atLeast ? ge : eq;
      if (op == std::string::npos) return "a model condition is model.NAME==VALUE or model.NAME>=VALUE";
      u.Type = atLeast ? Condition::Kind::ModelAtLeast : Condition::Kind::ModelEquals;
      // In model.Money>=500 the operator is at 11, so the name is the 5 characters from 6 and the
      // value starts at 13.
      u.Name = expr.substr(6, op - 6);
      u.Value = expr.substr(op + 2);
      const ModelProperty* p = FindModelProperty(u.Name);
      if (!p) return "the game model has no plain value named '" + u.Name + "'";
      std::string why;
      if (!IsValidValue(*p, u.Value, why)) return why;
      if (atLeast && !IsNumeric(*p)) return std::string(p->Name) + " is not a number; compare it with ==";
      return {};
    }
    if (expr.rfind("robot.", 0) == 0) {
      if (expr == "robot.IsDie==true" || expr == "robot.IsDie==false") {
        u.Type = Condition::Kind::RobotDead;
        // Only the two spellings above get here, and the letter before the last e tells them
        // apart: u in true, s in false.
        u.Expected = expr.back() == 'e' && expr[expr.size() - 2] == 'u';
        return {};
      }
      return "a robot condition is robot.IsDie==true or robot.IsDie==false, not '" + expr + "'";
    }
    for (const char* form : {".active==true", ".active==false", ".active"}) {
      const size_t n = std::strlen(form);
      // The strict comparison asks for a path before the suffix, so .active alone falls through to
      // the unknown condition.
      if (expr.size() > n && expr.compare(expr.size() - n, n, form) == 0) {
        u.Type = Condition::Kind::ElementActive;
        u.Path = expr.substr(0, expr.size() - n);
        u.Expected = std::strcmp(form, ".active==false") != 0;
        return {};
      }
    }
    return "unknown condition '" + expr + "' (PATH.active, model.NAME==VALUE, model.NAME>=VALUE, robot.IsDie==true)";
  }
  if (name == "joystick") {
    if (auto e = argsWanted(1, 1, "an angle in degrees (0 up, 90 right) or off"); !e.empty()) return e;
    if (w[1] == "off") {
      c.Type = Command::Kind::JoystickOff;
      return {};
    }
    double a = 0;
    if (!Number(w[1], a)) return "joystick takes an angle in degrees (0 up, 90 right) or off, not '" + w[1] + "'";
    c.Type = Command::Kind::Joystick;
    // Folds the angle into one turn. The inner fmod keeps the sign, so 360 is added before the
    // outer one: -90 becomes 270, and 450 becomes 90, then 450, then 90 again.
    c.Angle = static_cast<float>(std::fmod(std::fmod(a, 360.0) + 360.0, 360.0));
    return {};
  }
  if (name == "key") {
    if (auto e = argsWanted(2, 2, "a key name and down or up (key space down)"); !e.empty()) return e;
    bool known = false;
    for (const char* k : kKeys) known = known || w[1] == k;
    if (!known)
      return "unknown key '" + w[1] + "' (space, w, a, s, d, up, down, left, right, escape)";
    if (w[2] != "down" && w[2] != "up") return "a key goes down or up, not '" + w[2] + "'";
    c.Type = Command::Kind::Key;
    c.Key = w[1];
    c.Down = w[2] == "down";
    return {};
  }
  if (name == "tap") {
    if (auto e = argsWanted(1, 1, "the path of a UI element (tap BagWin/GoBtn)"); !e.empty()) return e;
    c.Type = Command::Kind::Tap;
    c.Path = w[1];
    return {};
  }
  // Reads the optional frame count at word `at`, the last one a drag takes. With `drag A B` there
  // are 2 arguments, fewer than 3, so the default of 10 stays.
  auto frames = [&](size_t at) -> std::string {
    c.Frames = 10;
    if (args < at) return {};
    if (!Count(w[at], c.Frames) || c.Frames < 1) return "the frames of a drag are a whole number from 1, not '" + w[at] + "'";
    return {};
  };
  if (name == "drag") {
    if (auto e = argsWanted(2, 3, "two element paths and optional frames (drag BagItem1 BagItem11 10)"); !e.empty())
      return e;
    c.Type = Command::Kind::Drag;
    c.Path = w[1];
    c.TargetPath = w[2];
    return frames(3);
  }
  auto pixel = [&](size_t at, float& out) -> std::string {
    double v = 0;
    if (!Number(w[at], v)) return "screen pixels are numbers, not '" + w[at] + "'";
    out = static_cast<float>(v);
    return {};
  };
  if (name == "click") {
    if (auto e = argsWanted(2, 2, "screen pixels X Y (click 270 480)"); !e.empty()) return e;
    c.Type = Command::Kind::Click;
    if (auto e = pixel(1, c.X); !e.empty()) return e;
    return pixel(2, c.Y);
  }
  if (name == "drag-px") {
    if (auto e = argsWanted(4, 5, "screen pixels X Y X Y and optional frames (drag-px 100 800 300 800)"); !e.empty())
      return e;
    c.Type = Command::Kind::DragPixels;
    // Takes words 1 to 4 in order; the first that is not a number ends the line with its message.
    for (auto [at, out] : {std::pair{1, &c.X}, {2, &c.Y}, {3, &c.X2}, {4, &c.Y2}})
      if (auto e = pixel(at, *out); !e.empty()) return e;
    return frames(5);
  }
  if (name == "clock") {
    if (auto e = argsWanted(1, 1, "a time with its zone (clock 2027-01-03T07:00:00+08:00)"); !e.empty()) return e;
    c.Type = Command::Kind::Clock;
    if (!ParseIsoTime(w[1], c.UtcSeconds, c.OffsetSeconds))
      return "clock takes a time with its zone like 2027-01-03T07:00:00+08:00, not '" + w[1] + "'";
    return {};
  }
  if (name == "ads") {
    if (auto e = argsWanted(1, 1, "reward, close, fail or nofill"); !e.empty()) return e;
    c.Type = Command::Kind::Ads;
    if (w[1] == "reward") c.Ads = AdsOutcome::Reward;
    else if (w[1] == "close") c.Ads = AdsOutcome::Close;
    else if (w[1] == "fail") c.Ads = AdsOutcome::Fail;
    else if (w[1] == "nofill") c.Ads = AdsOutcome::NoFill;
    else return "ads takes reward, close, fail or nofill, not '" + w[1] + "'";
    return {};
  }
  if (name == "set") {
    if (auto e = argsWanted(2, 2, "a game model value's name and the value (set Money 500)"); !e.empty()) return e;
    const ModelProperty* p = FindModelProperty(w[1]);
    if (!p) return "the game model has no plain value named '" + w[1] + "'";
    std::string why;
    // The command keeps the value as text, so it is tested now against the property's type and a
    // wrong one is reported with its line.
    if (!IsValidValue(*p, w[2], why)) return why;
    c.Type = Command::Kind::Set;
    c.Name = w[1];
    c.Value = w[2];
    return {};
  }
  if (name == "state" || name == "screenshot") {
    if (auto e = argsWanted(1, 1, "a file name"); !e.empty()) return e;
    c.Type = name == "state" ? Command::Kind::State : Command::Kind::Screenshot;
    c.File = w[1];
    return {};
  }
  if (name == "quit") {
    if (auto e = argsWanted(0, 0, "nothing"); !e.empty()) return e;
    c.Type = Command::Kind::Quit;
    return {};
  }
  return "unknown command '" + name + "'";
}

}  // namespace

std::string ParseError::Format(const std::string& file) const {
  return "script " + file + ":" + std::to_string(Line) + ": " + Message;
}

// Accepts a date, T, hours and minutes, optional seconds and a required zone, and writes the
// outputs only on success. 2027-01-03T07:00:00+08:00 gives an offset of 28800 and the UTC moment
// 2027-01-02 23:00:00.
bool ParseIsoTime(std::string_view s, int64_t& utcSeconds, int64_t& offsetSeconds) {
  engine::DateTime t;
  // The length test comes first, so that the fixed positions up to 13 can be indexed.
  if (s.size() < 16 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't') || s[13] != ':') return false;
  if (!Digits(s, 0, 4, t.Year) || !Digits(s, 5, 2, t.Month) || !Digits(s, 8, 2, t.Day) || !Digits(s, 11, 2, t.Hour) ||
      !Digits(s, 14, 2, t.Minute))
    return false;
  size_t at = 16;
  if (at < s.size() && s[at] == ':') {
    if (!Digits(s, at + 1, 2, t.Second)) return false;
    at += 3;
  }
  if (at >= s.size()) return false;  // the zone is needed
  int sign = 0, oh = 0, om = 0;
  if (s[at] == 'Z' || s[at] == 'z') {
    if (at + 1 != s.size()) return false;
  } else if (s[at] == '+' || s[at] == '-') {
    sign = s[at] == '+' ? 1 : -1;
    if (!Digits(s, at + 1, 2, oh)) return false;
    size_t mm = at + 3;
    // The colon may be left out, so +0800 and +08:00 read alike; nothing may follow the minutes.
    if (mm < s.size() && s[mm] == ':') ++mm;
    if (!Digits(s, mm, 2, om) || mm + 2 != s.size()) return false;
  } else {
    return false;
  }
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (t.Year % 4 == 0 && t.Year % 100 != 0) || t.Year % 400 == 0;
  // The month is tested before it serves as an index. The table gives February 29 days, and the
  // leap test takes the last one back in common years: 2000-02-29 passes, 2100-02-29 does not.
  if (t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > kDays[t.Month - 1] ||
      (t.Month == 2 && t.Day == 29 && !leap) || t.Hour > 23 || t.Minute > 59 || t.Second > 59 || oh > 14 || om > 59)
    return false;
  // The sign covers the minutes too: -03:30 is -(10800 + 1800) = -12600.
  offsetSeconds = sign * (oh * 3600 + om * 60);
  utcSeconds = t.ToUnixSeconds() - offsetSeconds;
  return true;
}

std::optional<ParseError> ParseScript(std::string_view text, Script& out) {
  // A fault further down leaves the commands of the good lines before it in out, so use out only
  // when no error is returned.
  out.Commands.clear();
  // Editors may start a UTF-8 file with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  size_t start = 0;
  // Equality lets empty text, or the empty piece after a final newline, pass through once as a
  // blank line; the break below then ends the loop.
  while (start <= text.size()) {
    const size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Counted before blank lines and comments are dropped, so the number matches the line in the
    // file.
    ++lineNo;
    // A # starts a comment wherever it stands, even inside a word, so no path or file name in a
    // script can contain one.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string> words = Words(line);
    if (!words.empty()) {
      Command c;
      c.Line = lineNo;
      // Built before `try` is removed, so the text keeps that word; runs of blanks shrink to one
      // space.
      for (const std::string& w : words) c.Text += (c.Text.empty() ? "" : " ") + w;
      std::vector<std::string> rest = words;
      if (rest[0] == "try") {
        if (rest.size() < 2 || (rest[1] != "tap" && rest[1] != "drag"))
          return ParseError{lineNo, "try goes before tap or drag (try tap AdCard/CloseBtn)"};
        c.Optional = true;
        rest.erase(rest.begin());
      }
      if (std::string why = ParseLine(rest, c); !why.empty()) return ParseError{lineNo, why};
      out.Commands.push_back(std::move(c));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return std::nullopt;
}

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// The whole of a plain file of at most kMaxScriptBytes: a FIFO would wait for a writer and
// a device such as /dev/zero would never end, so neither is read at all.
std::optional<ParseError> ReadScriptFile(const std::string& path, std::string& text) {
  const auto fault = [](const std::string& why) { return ParseError{0, "cannot read the script: " + why}; };
  // O_NONBLOCK lets the open of a FIFO return at once, so that the check below can refuse it. The
  // type is then asked of the open descriptor, not of the path, so it belongs to the very file
  // that gets read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fault(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const std::string kind = KindOf(st.st_mode);
    ::close(fd);
    return fault("it is " + kind);
  }
  const auto tooLong = [&] {
    return fault("it is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
  };
  // Refuses on the stated size before reading anything; a file of exactly kMaxScriptBytes is let
  // through.
  if (st.st_size > static_cast<off_t>(kMaxScriptBytes)) {
    ::close(fd);
    return tooLong();
  }
  // A file still growing is cut off one byte past the limit.
  char buffer[8192];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    // A signal can interrupt read before any byte arrives; the loop then asks again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, so the code of the failed read is kept for the message.
      const int error = errno;
      ::close(fd);
      return fault(std::strerror(error));
    }
    // Adds to what is there, so the caller has to pass an empty string, as LoadScript does.
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMaxScriptBytes) {
      ::close(fd);
      return tooLong();
    }
  }
  ::close(fd);
  return std::nullopt;
}

}  // namespace

std::optional<ParseError> LoadScript(const std::string& path, Script& out) {
  // Set before reading, so out names its file even when loading fails.
  out.File = path;
  std::string text;
  if (auto error = ReadScriptFile(path, text)) return error;
  return ParseScript(text, out);
}

}  // namespace script
