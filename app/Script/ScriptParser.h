#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Script/ScriptCommand.h"

namespace script {

// A script read and checked as a whole, before any of it runs.
struct Script {
  std::string File;
  std::vector<Command> Commands;
};

struct ParseError {
  int Line = 0;  // 0: the file as a whole
  std::string Message;
  // "script FILE:LINE: what is wrong"
  std::string Format(const std::string& file) const;
};

// One command per line; '#' starts a comment; blank lines are skipped. The first faulty
// line is reported.
std::optional<ParseError> ParseScript(std::string_view text, Script& out);
// The longest script read: far beyond any play written by hand or by a tool.
constexpr size_t kMaxScriptBytes = 1 << 20;
// Reads and parses a plain file of at most kMaxScriptBytes (a link to one is followed); any
// other file, one that cannot be read or a longer one is an error of line 0.
std::optional<ParseError> LoadScript(const std::string& path, Script& out);

// "2027-01-03T07:00:00+08:00" (seconds optional; "Z" for UTC) into Unix seconds (UTC) and
// the local offset; false when the text is not such a time.
bool ParseIsoTime(std::string_view text, int64_t& utcSeconds, int64_t& offsetSeconds);

}  // namespace script
