/*
 * Checks the stateless helpers of GameTool: time and number formatting, name lookup, curve and
 * point geometry, and random draws. Formatting and lookup are compared with fixed tables of inputs
 * and texts. The random helpers are seeded first and then called 200 times, with checks on
 * properties that must hold for whatever was drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Core/Random.h"
#include "game/Tool/GameTool.h"

namespace gametest {

using game::GameTool;

namespace {

TEST(GameToolTest, CountdownFormatters) {
  struct Row {
    int Seconds;
    const char* Text;
  };
  // Minutes never roll over into hours here: 6000 seconds are 100 minutes and print as 100:00.
  for (Row r : {Row{0, "00:00"}, Row{5, "00:05"}, Row{75, "01:15"}, Row{3600, "60:00"}, Row{6000, "100:00"}})
    EXPECT_EQ(GameTool::FormatSecondsAsTime(r.Seconds), r.Text) << r.Seconds;

  struct Row2 {
    int Seconds;
    bool Hours;
    const char* Text;
  };
  // The hour part appears when the flag asks for it or when the time reaches 3600 seconds. 3661 is
  // one hour, one minute and one second, and a negative time prints as zero.
  for (Row2 r : {Row2{0, false, "00:00"}, Row2{59, false, "00:59"}, Row2{59, true, "00:00:59"},
                 Row2{3599, false, "59:59"}, Row2{3600, false, "01:00:00"}, Row2{3661, false, "01:01:01"},
                 Row2{-5, true, "00:00:00"}, Row2{-5, false, "00:00"}, Row2{360000, false, "100:00:00"},
                 Row2{86399, true, "23:59:59"}})
    EXPECT_EQ(GameTool::FormatSecondsAsTime2(r.Seconds, r.Hours), r.Text) << r.Seconds << " " << r.Hours;
}

TEST(GameToolTest, FormatNumberShortensLargeCounts) {
  struct Row {
    int Num;
    const char* Text;
  };
  // The unit is chosen before rounding: 99999999 / 10000 = 9999.9999 rounds to 10000万 and does not
  // move up to 亿. Two decimals are kept and trailing zeros dropped, so 12355 gives 1.24万 and 15000
  // gives 1.5万.
  const Row rows[] = {{9999, "9999"},          {12345, "1.23万"},      {10000, "1万"},       {15000, "1.5万"},
                      {-1234, "-0.12万"}, {-999, "-999"},        {-12345, "-1.23万"},    {99999999, "10000万"}, {123456789, "1.23亿"},
                      {2000000000, "20亿"},    {12355, "1.24万"},      {0, "0"}};
  for (const Row& r : rows) EXPECT_EQ(GameTool::FormatNumber(r.Num), r.Text) << r.Num;
}

TEST(GameToolTest, NamesAndTexts) {
  // Stage names cover 1 to 6; 0 and 7 lie just outside and give the fallback text "0".
  EXPECT_EQ(GameTool::GetStageName(0), "0");
  EXPECT_EQ(GameTool::GetStageName(7), "0");
  EXPECT_EQ(GameTool::GetStageName(1), "婴儿");
  EXPECT_EQ(GameTool::GetStageName(6), "老年");
  EXPECT_EQ(GameTool::GetAttributeName(4), "幸运值");
  EXPECT_EQ(GameTool::GetAttributeName(5), "0");
  EXPECT_EQ(GameTool::StringTrimmer("[[a,b]]"), "a,b");
  EXPECT_EQ(GameTool::StringTrimmer("a[b]c"), "a[b]c");
  EXPECT_EQ(GameTool::StringTrimmer("[]"), "");
  EXPECT_EQ(GameTool::GetInstall(GameTool::InstallType::LanguageType), "0");
  GameTool::SetInstall(GameTool::InstallType::SoundVolume, "5");
  EXPECT_EQ(GameTool::GetInstall(GameTool::InstallType::SoundVolume), "0");
}

TEST(GameToolTest, Geometry) {
  // Both heights fit 8 × (t − t²): 8 × 0.25 = 2 half way, and 8 × (2 − 4) = −16 at t = 2.
  engine::Vector3 mid = GameTool::Parabola(engine::Vector3{0, 0, 0}, engine::Vector3{10, 0, 0}, 4, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 5);
  EXPECT_FLOAT_EQ(mid.y, 2);
  engine::Vector2 past = GameTool::Parabola(engine::Vector2{0, 0}, engine::Vector2{10, 0}, 4, 2.0f);
  EXPECT_FLOAT_EQ(past.x, 10) << "the line stops at the end";
  EXPECT_FLOAT_EQ(past.y, -16) << "the arc does not";
  EXPECT_EQ(GameTool::GetTeam2GiftPoint(3), (engine::Vector3{0, 3, 0}));
  engine::Random::InitState(5);
  for (int i = 0; i < 200; ++i) {
    // The point lies within 10 of the given x, and from 5 below to 8 above the given y. The z of 9
    // is not carried over.
    engine::Vector3 p = GameTool::GetRandomPoint({1, 1, 9});
    EXPECT_GE(p.x, -9);
    EXPECT_LE(p.x, 11);
    EXPECT_GE(p.y, -4);
    EXPECT_LE(p.y, 9);
    EXPECT_EQ(p.z, 0);
  }
}

TEST(GameToolTest, DrawingDistinctValues) {
  engine::Random::InitState(11);
  for (int i = 0; i < 200; ++i) {
    auto three = GameTool::GetThreeNum(3);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // Unfilled slots hold 0 while drawing, so only the last slot may take it.
    EXPECT_NE(three[0], 0);
    // While slot 1 is drawn, slot 2 still holds 0, so a drawn 0 would count as a duplicate.
    EXPECT_NE(three[1], 0);
    auto four = GameTool::GetFourNum(6);
    EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);

    auto flags = GameTool::PickUniqueNumbers(3);
    ASSERT_EQ(flags.size(), 8u);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 3);
    auto npc = GameTool::PickUniqueNumbersNPC(4);
    // Unlike the flags above, whose ones may stand anywhere, the ones come first here.
    EXPECT_EQ(npc, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
    auto sorted = GameTool::PickUniqueNumbers2(3);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_LE(sorted.back(), 4);
  }
  EXPECT_TRUE(GameTool::PickUniqueNumbers2(0).empty());
  EXPECT_TRUE(GameTool::PickUniqueNumbers2(-2).empty());
  // The outcome at these chances must not depend on the roll, so one call each is enough.
  EXPECT_TRUE(GameTool::PrizeDraw(1.0f));
  EXPECT_FALSE(GameTool::PrizeDraw(-0.1f));
}

}  // namespace
}  // namespace gametest
