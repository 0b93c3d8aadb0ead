/*
 * Pins down the JSON text layer: how floats, strings and whole numbers are written, and how
 * parsing refuses bad or too deeply nested input. Most writing tests build a value and compare its
 * compact dump, and several parse the dump again to prove that nothing was lost. Refusal tests
 * look at the error text, its line number and the value left behind, because callers see all
 * three.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/Core/Random.h"
#include "engine/Services/JsonText.h"

using engine::JsonText;

TEST(JsonText, FloatsAlwaysShowAPointAndStayShort) {
  struct Row {
    float Value;
    const char* Text;
  };
  // Whole values gain ".0", so they still read as floats, and 1e-5 is spelled out in decimals
  // without an exponent.
  const Row rows[] = {
      {1.0f, "1.0"}, {0.25f, "0.25"}, {0.1f, "0.1"}, {1.4f, "1.4"}, {-2.0f, "-2.0"},
      {0.0f, "0.0"}, {100000.0f, "100000.0"}, {1e-5f, "0.00001"}, {3.14159f, "3.14159"},
  };
  for (const Row& r : rows) EXPECT_EQ(JsonText::FormatFloat(r.Value), r.Text) << r.Value;
}

TEST(JsonText, EveryWrittenFloatReadsBackToTheSameFloat) {
  // A fixed seed gives the same 20,000 floats on each run, so a failure can be repeated.
  engine::Random::InitState(99);
  for (int i = 0; i < 20000; ++i) {
    // 0x7F7FFFFF is the bit pattern of the largest finite float, so infinities and NaNs, which
    // JSON cannot hold, are left out. Odd rounds set the sign bit to cover negative values.
    uint32_t bits = static_cast<uint32_t>(engine::Random::Range(0, 0x7F7FFFFF)) | (i % 2 ? 0x80000000u : 0u);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    JsonText::Value doc = JsonText::Value::array({static_cast<double>(f)});
    JsonText::Value back;
    std::string error;
    ASSERT_TRUE(JsonText::TryParse(JsonText::DumpCompact(doc), back, error));
    // Widening a float to double is exact, so a difference here can only come from the text or
    // from narrowing the parsed double.
    EXPECT_EQ(static_cast<float>(back[0].get<double>()), f) << JsonText::DumpCompact(doc);
  }
}

// The float's shortest text lies so near the midpoint to its neighbour that a reader
// parsing it as a double, then narrowing, lands on the neighbour.
TEST(JsonText, AFloatWhoseShortestTextMisleadsADoubleReaderStillReadsBack) {
  const uint32_t bits = 0x15ae43fdu;
  float f;
  std::memcpy(&f, &bits, sizeof f);
  for (float value : {f, -f}) {
    const std::string text = JsonText::DumpCompact(JsonText::Value::array({static_cast<double>(value)}));
    JsonText::Value back;
    std::string error;
    ASSERT_TRUE(JsonText::TryParse(text, back, error)) << error;
    EXPECT_EQ(static_cast<float>(back[0].get<double>()), value) << text;
    EXPECT_NE(text.find('.'), std::string::npos) << text;
  }
}

TEST(JsonText, CompactDumpKeepsMemberOrderAndEscapesOnlyWhatJsonNeeds) {
  JsonText::Value doc = JsonText::Value::object();
  doc["z"] = 1;
  doc["a"] = JsonText::Value::array({true, nullptr, 2.5});
  doc["name"] = "激光 \"q\" \\ \n\x01";
  // Key "2" goes in before "1" so that a dump in sorted order would differ from one in insertion
  // order.
  doc["map"] = JsonText::Value::object({{"2", 0}, {"1", 1}});
  EXPECT_EQ(JsonText::DumpCompact(doc),
            "{\"z\":1,\"a\":[true,null,2.5],\"name\":\"激光 \\\"q\\\" \\\\ \\n\\u0001\",\"map\":{\"2\":0,\"1\":1}}");
}

TEST(JsonText, TryParseRefusesWhatIsNotJson) {
  for (const char* text : {"", "{", "not json", "{\"a\":}", "[1,]"}) {
    JsonText::Value v;
    std::string error;
    EXPECT_FALSE(JsonText::TryParse(text, v, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

// Nesting of `depth` arrays (or objects holding "k") around `inner`.
std::string Nested(int depth, bool objects, const std::string& inner = "1") {
  std::string text;
  // Depth 2 gives [[1]] for arrays and {"k":{"k":1}} for objects.
  for (int i = 0; i < depth; ++i) text += objects ? "{\"k\":" : "[";
  text += inner;
  for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

TEST(JsonText, TryParseSaysAtWhichLineTheTextStopsBeingJson) {
  const struct {
    const char* Text;
    const char* Said;
  } cases[] = {
      {"", "at line 1, column 1"},
      {"{\n\"a\":\n}", "at line 3, column 1"},
      {"{\"Money\":1,\n\n\"HoleDataDic\":[1,]}", "at line 3"},
  };
  for (const auto& c : cases) {
    // Starts with a value so the null check below proves that a failed parse clears it and does
    // not leave the old content.
    JsonText::Value v = 5;
    std::string error;
    EXPECT_FALSE(JsonText::TryParse(c.Text, v, error)) << c.Text;
    // rfind with position 0 can match only at the start, so this tests the prefix without
    // searching the rest.
    EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.Said), std::string::npos) << error;
    EXPECT_TRUE(v.is_null());
  }
}

TEST(JsonText, NestingBeyondTheLimitIsAParseErrorWithItsLineNotAStackOverflow) {
  const int limit = JsonText::kMaxDepth;
  std::string manyClosed = "[";
  // The outer array and 63 levels inside it make exactly 64. The hundred siblings open 6,301
  // arrays in total, which fails if the count only goes up and never falls at a closing bracket.
  for (int i = 0; i < 100; ++i) manyClosed += Nested(limit - 1, false) + ",";
  manyClosed += "0]";
  const struct {
    const char* Name;
    std::string Text;
    bool Parses;
    const char* Said;
  } cases[] = {
      {"arrays at the limit", Nested(limit, false), true, ""},
      {"objects at the limit", Nested(limit, true), true, ""},
      {"arrays one past", Nested(limit + 1, false), false, "nested deeper than 64 levels at line 1"},
      {"objects one past", Nested(limit + 1, true), false, "nested deeper than 64 levels at line 1"},
      {"a hostile save's 60,000 levels", "{\"Money\":1,\n\"x\":" + Nested(60000, false) + "}", false,
       "nested deeper than 64 levels at line 2"},
      {"objects 60,000 deep", Nested(60000, true), false, "at line 1"},
      {"brackets inside strings do not count", "[\"" + std::string(500, '[') + "\\\"{{{\"]", true, ""},
      {"closed levels do not add up", manyClosed, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    JsonText::Value v;
    std::string error;
    EXPECT_EQ(JsonText::TryParse(c.Text, v, error), c.Parses) << error;
    if (!c.Parses) {
      EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
      EXPECT_NE(error.find(c.Said), std::string::npos) << error;
      EXPECT_TRUE(v.is_null());
    } else {
      // What parses can be copied and written out again.
      JsonText::Value copy = v;
      EXPECT_EQ(JsonText::DumpCompact(copy), JsonText::DumpCompact(v));
    }
  }
}

TEST(JsonText, BrokenUtf8IsReplacedSoTheTextStillParses) {
  // 0xFF never occurs in UTF-8 and 0xC3 starts a pair whose second byte is absent; each turns into
  // U+FFFD, the bytes EF BF BD. The literals are split because "b" is a hex digit and would be
  // taken into the escape before it.
  JsonText::Value doc = JsonText::Value::array({std::string("a\xFF" "b\xC3")});
  const std::string text = JsonText::DumpCompact(doc);
  EXPECT_EQ(text, "[\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"]");
  JsonText::Value back;
  std::string error;
  EXPECT_TRUE(JsonText::TryParse(text, back, error)) << error;
}

TEST(JsonText, WholeNumbersOfEveryWidth) {
  // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit
  // the signed type before the minus applies.
  JsonText::Value doc = JsonText::Value::array({int64_t{-9223372036854775807LL - 1}, uint64_t{18446744073709551615ULL}, 0, false});
  EXPECT_EQ(JsonText::DumpCompact(doc), "[-9223372036854775808,18446744073709551615,0,false]");
}
