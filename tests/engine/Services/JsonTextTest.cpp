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
  const Row rows[] = {
      {1.0f, "1.0"}, {0.25f, "0.25"}, {0.1f, "0.1"}, {1.4f, "1.4"}, {-2.0f, "-2.0"},
      {0.0f, "0.0"}, {100000.0f, "100000.0"}, {1e-5f, "0.00001"}, {3.14159f, "3.14159"},
  };
  for (const Row& r : rows) EXPECT_EQ(JsonText::FormatFloat(r.Value), r.Text) << r.Value;
}

TEST(JsonText, EveryWrittenFloatReadsBackToTheSameFloat) {
  engine::Random::InitState(99);
  for (int i = 0; i < 20000; ++i) {
    uint32_t bits = static_cast<uint32_t>(engine::Random::Range(0, 0x7F7FFFFF)) | (i % 2 ? 0x80000000u : 0u);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    JsonText::Value doc = JsonText::Value::array({static_cast<double>(f)});
    JsonText::Value back;
    std::string error;
    ASSERT_TRUE(JsonText::TryParse(JsonText::DumpCompact(doc), back, error));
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

TEST(JsonText, BrokenUtf8IsReplacedSoTheTextStillParses) {
  JsonText::Value doc = JsonText::Value::array({std::string("a\xFF" "b\xC3")});
  const std::string text = JsonText::DumpCompact(doc);
  EXPECT_EQ(text, "[\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"]");
  JsonText::Value back;
  std::string error;
  EXPECT_TRUE(JsonText::TryParse(text, back, error)) << error;
}

TEST(JsonText, WholeNumbersOfEveryWidth) {
  JsonText::Value doc = JsonText::Value::array({int64_t{-9223372036854775807LL - 1}, uint64_t{18446744073709551615ULL}, 0, false});
  EXPECT_EQ(JsonText::DumpCompact(doc), "[-9223372036854775808,18446744073709551615,0,false]");
}
