/*
 * Tests the small services beside the scene: random numbers, log capture, the calendar clock,
 * layer names and frame time. These are reached through static calls, so order matters within a
 * test, for example when a layer is looked up before it is registered.
 */
#include "CoreFixture.h"

namespace coretest {

TEST_F(CoreTest, RandomRangesFollowTheirEndRules) {
  // Shows that the minimum can be drawn; with three possible values, 2000 draws practically cannot
  // miss it.
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6) << "the int maximum is excluded";
    sawMin |= v == 3;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin);
  // An empty integer range gives its minimum.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(99);
  int a = Random::Range(0, 1000);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000), a) << "seeding repeats the sequence";
}

TEST_F(CoreTest, LogCaptureSeesLinesByLevel) {
  LogCapture cap;
  Log::Info("hello world");
  Log::Error("bad thing");
  ASSERT_EQ(cap.Lines().size(), 2u);
  EXPECT_EQ(cap.Lines()[1].Level, LogLevel::Error);
  EXPECT_EQ(cap.Count("world"), 1);
}

TEST_F(CoreTest, ClockCanBeFixedAndGivesCalendarDates) {
  struct Row {
    int64_t Unix;
    DateTime Expect;
  } rows[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0}},
      {1798761599, {2026, 12, 31, 23, 59, 59}},
  };
  for (auto& r : rows) {
    DateTime d = DateTime::FromUnixSeconds(r.Unix);
    EXPECT_EQ(d.Year, r.Expect.Year);
    EXPECT_EQ(d.Month, r.Expect.Month);
    EXPECT_EQ(d.Day, r.Expect.Day);
    EXPECT_EQ(d.Hour, r.Expect.Hour);
    EXPECT_EQ(d.Second, r.Expect.Second);
    EXPECT_EQ(d.ToUnixSeconds(), r.Unix);
  }
  // UTC stands at the last second of 2026; the offset of 3600 s makes local time 00:59:59 on 1
  // January 2027.
  Clock::SetFixed(1798761599, 3600);
  EXPECT_EQ(Clock::UtcNow().Day, 31);
  EXPECT_EQ(Clock::LocalNow().Year, 2027) << "an hour ahead is the next year";
  Clock::Advance(1);
  EXPECT_EQ(Clock::UtcNow().Year, 2027);
  Clock::SetFixed(std::nullopt);
}

TEST_F(CoreTest, LayersByName) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  // Unknown names give -1, so this must come before Register.
  EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
  int g = Layers::Register("Ground");
  EXPECT_GE(g, 8);
  EXPECT_EQ(Layers::Register("Ground"), g);
  // Default is layer 0 and contributes bit 0, hence the 1u.
  EXPECT_EQ(Layers::GetMask({"Ground", "Default"}), (1u << g) | 1u);
  auto* go = GameObject::Create("Floor");
  go->SetLayerName("Ground");
  EXPECT_EQ(go->Layer, g);
}

TEST_F(CoreTest, DeltaTimeIsClampedAndScaled) {
  host.SetFrameSeconds(1.0f);
  host.Step();
  // The clamp applies to game time only; the unscaled delta keeps the full second.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
  Time::SetTimeScale(0.5f);
  host.SetFrameSeconds(0.1f);
  host.Step();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  // Real time adds the raw frames, 1.0 + 0.1, untouched by clamp or scale.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.1, 1e-6);
}

}  // namespace coretest
