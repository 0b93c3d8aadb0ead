#include "engine/Services/JsonText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

void Write(const JsonText::Value& v, std::string& out) {
  using T = JsonText::Value::value_t;
  switch (v.type()) {
    case T::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        out += JsonText::Value(it.key()).dump(-1, ' ', false, JsonText::Value::error_handler_t::replace);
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
    case T::number_float: {
      float f = static_cast<float>(v.get<double>());
      if (!std::isfinite(f))
        out += "null";
      else
        out += JsonText::FormatFloat(f);
      break;
    }
    default:
      out += v.dump(-1, ' ', false, JsonText::Value::error_handler_t::replace);
      break;
  }
}

}  // namespace

std::string JsonText::FormatFloat(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

std::string JsonText::DumpCompact(const Value& value) {
  std::string out;
  Write(value, out);
  return out;
}

bool JsonText::TryParse(std::string_view text, Value& out, std::string& error) {
  out = Value::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  return true;
}

}  // namespace engine
