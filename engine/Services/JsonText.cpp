#include "engine/Services/JsonText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
size_t Utf8Length(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  if (n == 2 && c < 0xC2) return 0;                            // overlong
  if (n == 3 && c == 0xE0 && b(i + 1) < 0xA0) return 0;         // overlong
  if (n == 3 && c == 0xED && b(i + 1) >= 0xA0) return 0;        // surrogate
  if (n == 4 && (c > 0xF4 || (c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
  return n;
}

// Quotes and escapes a string; invalid UTF-8 becomes U+FFFD so the text always parses.
void WriteString(std::string_view s, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      size_t n = Utf8Length(s, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

template <class T>
void WriteInteger(T value, std::string& out) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

void Write(const JsonText::Value& v, std::string& out) {
  using T = JsonText::Value::value_t;
  switch (v.type()) {
    case T::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        WriteString(it.key(), out);
        out += ':';
        Write(it.value(), out);
      }
      out += '}';
      break;
    }
    case T::array: {
      out += '[';
      bool first = true;
      for (const auto& e : v) {
        if (!first) out += ',';
        first = false;
        Write(e, out);
      }
      out += ']';
      break;
    }
    case T::string: WriteString(v.get_ref<const std::string&>(), out); break;
    case T::boolean: out += v.get<bool>() ? "true" : "false"; break;
    case T::number_integer: WriteInteger(v.get<int64_t>(), out); break;
    case T::number_unsigned: WriteInteger(v.get<uint64_t>(), out); break;
    case T::number_float: {
      float f = static_cast<float>(v.get<double>());
      if (!std::isfinite(f))
        out += "null";
      else
        out += JsonText::FormatFloat(f);
      break;
    }
    default: out += "null"; break;
  }
}

// The line (from 1) of the first bracket that opens a level beyond JsonText::kMaxDepth, or
// 0 when the text nests no deeper. Brackets inside strings do not count; the text need not
// be valid JSON (the parser judges that).
size_t LineNestedTooDeep(std::string_view text) {
  size_t line = 1;
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (c == '\n') ++line;
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > JsonText::kMaxDepth) return line;
        break;
      case ']':
      case '}': --depth; break;
      default: break;
    }
  }
  return 0;
}

}  // namespace

std::string JsonText::FormatFloat(float value) {
  char buf[128];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  // Readers take a JSON number as a double. For a rare float the shortest text lies so near
  // the midpoint to its neighbour that the double rounds over to the neighbour; the text of
  // the float's exact double value never does.
  double back = 0;
  std::from_chars(s.data(), s.data() + s.size(), back);
  if (static_cast<float>(back) != value) {
    res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed);
    s.assign(buf, res.ptr);
  }
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

std::string JsonText::DumpCompact(const Value& value) {
  std::string out;
  Write(value, out);
  return out;
}

bool JsonText::TryParse(std::string_view text, Value& out, std::string& error) {
  out = nullptr;
  if (const size_t line = LineNestedTooDeep(text); line != 0) {
    error = "not valid JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels at line " +
            std::to_string(line);
    return false;
  }
  try {
    out = Value::parse(text.begin(), text.end());
  } catch (const Value::parse_error& e) {
    out = nullptr;
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its tag.
    std::string_view what = e.what();
    if (const size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
    error = "not valid JSON: " + std::string(what);
    return false;
  } catch (const std::exception& e) {
    out = nullptr;
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace engine
