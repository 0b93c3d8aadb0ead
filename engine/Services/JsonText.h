#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text helpers over nlohmann's ordered_json (members keep their insertion order).
class JsonText {
 public:
  using Value = nlohmann::ordered_json;

  // One line, no white space between tokens, members in insertion order, strings
  // escaped only where JSON needs it (UTF-8 is written as is). Every floating-point
  // value is taken as a 32-bit float and written in fixed notation, always with a decimal
  // point (1.0, 0.25): the float's shortest text, unless read as a double and narrowed that
  // would give another float, and then the exact double's shortest text. NaN and infinities
  // become null.
  static std::string DumpCompact(const Value& value);
  // The decimal text DumpCompact uses for one float.
  static std::string FormatFloat(float value);
  // Arrays and objects nested deeper than this are refused: the game's own files nest a
  // few levels, and a hostile file of thousands of levels must not exhaust the stack of
  // whatever walks the value later.
  static constexpr int kMaxDepth = 64;

  // Parses without throwing; false when the text is not JSON or nests deeper than
  // kMaxDepth, with `error` saying why and at which line ("not valid JSON: ... at line N").
  // `out` is then null.
  static bool TryParse(std::string_view text, Value& out, std::string& error);
};

}  // namespace engine
