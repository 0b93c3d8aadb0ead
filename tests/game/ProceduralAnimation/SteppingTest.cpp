#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/BoxCollider.h"
#include "game/ProceduralAnimation/TargetPoint.h"
#include "tests/game/ProceduralAnimation/LegFixture.h"

namespace gametest {

using namespace engine;
using Kestrin::proceduralAnimation;
using Kestrin::TargetPoint;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Ground points found by the physics queries lie within this of the ground's surface.
constexpr float kGroundTolerance = 1e-2f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The body's speed factor: 0 at rest, 1 at velocityClamp and above, 0 without a clamp.
float SpeedFactor(float speed, float clamp) { return clamp > 0 ? std::min(speed / clamp, 1.0f) : 0.0f; }

}  // namespace

using SteppingTest = LegTest;

TEST_F(SteppingTest, FirstFrameTakesHomePointsThatTurnWithTheBodyAndStaggeredTimers) {
  Host.Step();
  ASSERT_EQ(Legs->nbLegs, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Legs->defaultLegPositions[i], kFeet[i]);
    EXPECT_EQ(Legs->lastLegPositions[i], kStart + kFeet[i]);
  }
  // The first frame's timers have already advanced by one frame from 0, 0.25, 0.5, 0.75.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(Legs->footTimings[i] - Legs->footTimings[0], 0.25f * i, 1e-5f);
  // A quarter turn of the body takes leg 1's home (1, -1, 1) to (1, -1, -1).
  Body->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(Legs->HomePoint(1), kStart + Vector3{1, -1, -1}, 1e-4f, "turned home point");
}

TEST_F(SteppingTest, ManualTimingsStartTheTimersAndShortListsFallBackToOffsets) {
  const struct {
    std::vector<float> List;
    std::vector<float> Start;
    bool Error;
  } cases[] = {
      {{0.5f, 0, 0.5f, 0}, {0.5f, 0, 0.5f, 0}, false},
      {{0.5f}, {0.5f, 0.25f, 0.5f, 0.75f}, true},
      {{0.1f, 0.2f, 0.3f, 0.4f, 0.9f}, {0.1f, 0.2f, 0.3f, 0.4f}, true},
      {{}, {0, 0.25f, 0.5f, 0.75f}, true},
  };
  for (const auto& c : cases) {
    Legs->SetTimingsManually = true;
    Legs->manualTimings = c.List;
    LogCapture log;
    Legs->Start();
    const int errors = static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogLine& l) {
      return l.Text == "manual footTimings length should be equal to the leg count";
    }));
    EXPECT_EQ(errors, c.Error ? 1 : 0) << c.List.size() << " timings";
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Legs->footTimings[i], c.Start[i]) << c.List.size() << " timings";
  }
}

TEST_F(SteppingTest, EachLegFirstStepsWhenItsTimerRunsOutAndSpeedRunsTheTimersFaster) {
  const struct {
    float Speed, CycleSpeed, Clamp;
  } cases[] = {{0, 1, 4}, {0, 2, 4}, {2, 1, 4}, {8, 1, 4}, {8, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.Speed) + " cycle " + std::to_string(c.CycleSpeed) + " clamp " +
                 std::to_string(c.Clamp));
    Rebuild();
    Legs->cycleSpeed = c.CycleSpeed;
    Legs->velocityClamp = c.Clamp;
    // A frame at rest first, so that the body's jump from the world origin has settled.
    Host.Step();
    Host.Step();
    Host.Step();
    const float t0 = Legs->footTimings[0];
    std::vector<float> firstStep(4, -1);
    for (int frame = 1; frame <= 180; ++frame) {
      Walk({c.Speed, 0, 0}, 1);
      for (int i = 0; i < 4; ++i)
        if (firstStep[i] < 0 && Legs->isLegMoving[i]) firstStep[i] = frame * Host.FrameSeconds();
    }
    // The smoothed velocity takes c.Speed / 45 s to build up, at a mean of half the factor.
    const float s = SpeedFactor(c.Speed, c.Clamp);
    const float ramp = std::min(c.Speed, c.Clamp) / proceduralAnimation::kVelocityChangePerSecond;
    for (int i = 0; i < 4; ++i) {
      const float left = 1 - (i == 0 ? t0 : t0 + 0.25f * i);
      const float expected = (left / c.CycleSpeed + ramp * s / 2) / (1 + s);
      EXPECT_NEAR(firstStep[i], expected, 2.5f * Host.FrameSeconds()) << "leg " << i;
    }
  }
}

TEST_F(SteppingTest, AStartValueAtTheLimitStepsOnTheFirstPlayingFrame) {
  Legs->SetTimingsManually = true;
  Legs->manualTimings = {1, 0, 0, 0};
  Host.Step();
  EXPECT_TRUE(Legs->isLegMoving[0]);
  EXPECT_FALSE(Legs->isLegMoving[1]);
}

TEST_F(SteppingTest, AStepLandsAheadOfTheHomePointByTheSpeed) {
  const struct {
    float Speed, Clamp;
  } cases[] = {{0, 4}, {1, 4}, {3, 4}, {8, 4}, {8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.Speed) + " clamp " + std::to_string(c.Clamp));
    Rebuild();
    Legs->velocityClamp = c.Clamp;
    Legs->cycleSpeed = 2;
    Host.Step();
    // Long enough for the smoothed velocity to settle before leg 0 is due again.
    Walk({c.Speed, 0, 0}, 20);
    for (int frame = 0; frame < 30 && Legs->isLegMoving[0]; ++frame) Walk({c.Speed, 0, 0}, 1);
    Legs->footTimings[0] = 0.999f;
    bool planned = false;
    for (int frame = 0; frame < 10 && !planned; ++frame) {
      Walk({c.Speed, 0, 0}, 1);
      planned = Legs->isLegMoving[0];
    }
    ASSERT_TRUE(planned);
    const float s = SpeedFactor(c.Speed, c.Clamp);
    const float lead = 0.4f * std::min(c.Speed, c.Clamp / (1 + s));
    ExpectNear(Legs->targetStepPosition[0] - Legs->HomePoint(0), {lead, 0, 0}, kGroundTolerance, "step target");
  }
}

TEST_F(SteppingTest, TheArcLiftsByTheStepLengthAndALongStrayRaisesTheEventAtTheLanding) {
  // Leg 0 stands `Stray` units ahead of home along x when its timer runs out at rest; the
  // step carries it home. stepSpeed 5 at 60 frames a second: the 6th pass is at progress 0.5.
  const struct {
    float Stray, Height, Distance, MidHeight;
    bool Event;
  } cases[] = {
      {0, 2, 1, 0, false},       {0.29f, 2, 1, 0.29f, false}, {0.31f, 2, 1, 0.31f, true},
      {0.5f, 2, 1, 0.5f, true},  {1.5f, 2, 1, 1.0f, true},     {1.5f, 2, 3, 0.5f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stray " + std::to_string(c.Stray) + " height " + std::to_string(c.Height) + " distance " +
                 std::to_string(c.Distance));
    Rebuild();
    Legs->stepHeight = c.Height;
    Legs->stepDistance = c.Distance;
    std::vector<Vector3> landings;
    Legs->OnStepFinished.AddListener([&](Object* sender, Vector3 at) {
      EXPECT_EQ(sender, Legs);
      landings.push_back(at);
    });
    for (int f = 0; f < 10; ++f) Host.Step();
    const Vector3 home = Legs->HomePoint(0);
    Legs->lastLegPositions[0] = home + Vector3{c.Stray, 0, 0};
    for (int i = 0; i < 4; ++i) Legs->footTimings[i] = 0;
    Legs->footTimings[0] = 0.999f;
    Host.Step();
    ASSERT_TRUE(Legs->isLegMoving[0]);
    for (int pass = 2; pass <= 6; ++pass) Host.Step();
    ExpectNear(Foot(0)->Position(), home + Vector3{c.Stray * 0.5f, c.MidHeight, 0}, 2e-3f, "half way");
    ASSERT_TRUE(Host.RunUntil([&] { return !Legs->isLegMoving[0]; }, 20));
    EXPECT_TRUE(Vector3::Exactly(Foot(0)->Position(), Legs->targetStepPosition[0]));
    EXPECT_TRUE(Vector3::Exactly(Legs->lastLegPositions[0], Legs->targetStepPosition[0]));
    ASSERT_EQ(landings.size(), c.Event ? 1u : 0u);
    if (c.Event) {
      EXPECT_TRUE(Vector3::Exactly(landings[0], Legs->targetStepPosition[0]));
    }
  }
}

TEST_F(SteppingTest, RestingFeetStayPinnedWhileTheBodyWalks) {
  Host.Step();
  std::vector<Vector3> before(4);
  std::vector<bool> wasMoving(4);
  int landings = 0;
  Legs->OnStepFinished.AddListener([&](Object*, Vector3) { ++landings; });
  for (int frame = 0; frame < 240; ++frame) {
    for (int i = 0; i < 4; ++i) {
      before[i] = Foot(i)->Position();
      wasMoving[i] = Legs->isLegMoving[i];
    }
    // Round a circle of radius 4 at 3 units a second.
    const float a = frame * Host.FrameSeconds() * 0.75f;
    Walk(Vector3{std::cos(a), 0, -std::sin(a)} * 3, 1);
    for (int i = 0; i < 4; ++i)
      if (!wasMoving[i] && !Legs->isLegMoving[i]) {
        const Vector3 moved = Foot(i)->Position() - before[i];
        EXPECT_LT(std::hypot(moved.x, moved.z), 1e-4f) << "leg " << i << " frame " << frame;
        EXPECT_LT(std::abs(moved.y), kGroundTolerance) << "leg " << i << " frame " << frame;
      }
  }
  EXPECT_GT(landings, 8);
}

TEST_F(SteppingTest, OutsideARunNothingIsTimedOrPinnedButAStepUnderWayLands) {
  Host.Step();
  Walk({2, 0, 0}, 10);
  Legs->footTimings[0] = 0.999f;
  Walk({2, 0, 0}, 1);
  ASSERT_TRUE(Legs->isLegMoving[0]);
  SetPlaying(false);
  const std::vector<float> timings = Legs->footTimings;
  const Vector3 lastBody = Legs->lastBodyPos;
  Walk({2, 0, 0}, 30);
  EXPECT_FALSE(Legs->isLegMoving[0]);
  EXPECT_TRUE(Vector3::Exactly(Legs->lastLegPositions[0], Legs->targetStepPosition[0]));
  EXPECT_EQ(Legs->footTimings, timings);
  EXPECT_TRUE(Vector3::Exactly(Legs->lastBodyPos, lastBody));
  // Unpinned, the resting feet are carried along with the body as its children.
  EXPECT_NEAR(Foot(1)->Position().x - Legs->lastLegPositions[1].x, 2 * 30 * Host.FrameSeconds(), 1e-3f);
}

TEST_F(SteppingTest, AFrameWithoutTimeMovesNoFootAndMeasuresNoVelocity) {
  Host.Step();
  Walk({3, 0, 0}, 30);
  Legs->footTimings[2] = 0.999f;
  Walk({3, 0, 0}, 1);
  ASSERT_TRUE(Legs->isLegMoving[2]);
  std::vector<Vector3> feet;
  for (int i = 0; i < 4; ++i) feet.push_back(Foot(i)->Position());
  const std::vector<float> timings = Legs->footTimings;
  const Vector3 velocity = Legs->velocity;
  const Vector3 lastBody = Legs->lastBodyPos;
  Time::SetTimeScale(0);
  for (int f = 0; f < 20; ++f) Host.Step();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Vector3::Exactly(Foot(i)->Position(), feet[i])) << "leg " << i;
  EXPECT_EQ(Legs->footTimings, timings);
  EXPECT_TRUE(Vector3::Exactly(Legs->velocity, velocity));
  EXPECT_TRUE(Vector3::Exactly(Legs->lastBodyPos, lastBody));
  // Time again: the step goes on from where it stood and lands.
  Time::SetTimeScale(1);
  ASSERT_TRUE(Host.RunUntil([&] { return !Legs->isLegMoving[2]; }, 30));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Finite(Foot(i)->Position()));
  EXPECT_TRUE(Finite(Legs->velocity));
}

TEST_F(SteppingTest, TheSmoothedVelocityClimbsAtMost45UnitsASecondEachSecond) {
  // The first playing frame measures the body against the world origin, 14 units away.
  Host.Step();
  EXPECT_NEAR(Legs->velocity.Magnitude(), 45 * Host.FrameSeconds(), 1e-4f);
  SetPlaying(false);
  Body->GetTransform()->SetPosition(kStart + Vector3{30, 0, 0});
  Host.Step();
  SetPlaying(true);
  // After a pause the jump is measured from the last playing frame's place, just as gently.
  const float before = Legs->velocity.Magnitude();
  Host.Step();
  EXPECT_LE(Legs->velocity.Magnitude(), before + 45 * Host.FrameSeconds() + 1e-4f);
}

TEST_F(SteppingTest, TheTimersFallBackIntoTheirPatternOnRealTimeInAnyState) {
  Legs->refreshTimingRate = 1;
  Legs->SetTimingsManually = true;
  Legs->manualTimings = {0.5f, 0, 0.5f, 0};
  Host.Step();
  // Held between runs, with the game's time stopped: only real time passes.
  SetPlaying(false);
  Time::SetTimeScale(0);
  for (float& t : Legs->footTimings) t = 0.9f;
  Host.RunSeconds(0.9);
  EXPECT_EQ(Legs->footTimings, (std::vector<float>(4, 0.9f)));
  Host.RunSeconds(0.15);
  EXPECT_EQ(Legs->footTimings, (std::vector<float>{0.5f, 0, 0.5f, 0}));
  // The next re-seeding reads the rate afresh.
  Legs->refreshTimingRate = 3;
  for (float& t : Legs->footTimings) t = 0.9f;
  Host.RunSeconds(1.2);
  EXPECT_FLOAT_EQ(Legs->footTimings[0], 0.5f);
  for (float& t : Legs->footTimings) t = 0.9f;
  Host.RunSeconds(2);
  EXPECT_FLOAT_EQ(Legs->footTimings[0], 0.9f);
  Host.RunSeconds(1.1);
  EXPECT_FLOAT_EQ(Legs->footTimings[0], 0.5f);
}

TEST_F(SteppingTest, LegHeightsAreMeasuredDownToTheGroundAndABodyWithoutLegsHasNone) {
  SetPlaying(false);
  Host.Step();
  Foot(0)->SetPosition(Foot(0)->Position() + Vector3{0, 0.8f, 0});
  Foot(3)->SetPosition({500, 0.5f, 0});  // off the ground's edge
  EXPECT_NEAR(Legs->GetDistanceToGround(0), 0.8f, kGroundTolerance);
  EXPECT_NEAR(Legs->GetDistanceToGround(1), 0.0f, kGroundTolerance);
  EXPECT_FLOAT_EQ(Legs->GetDistanceToGround(3), 0.0f);
  EXPECT_NEAR(Legs->GetAverageLegHeight(), 0.2f, kGroundTolerance);

  auto* none = GameObject::Create("NoLegs")->AddComponent<proceduralAnimation>();
  Host.Step();
  EXPECT_EQ(none->GetAverageLegHeight(), 0.0f);
}

// A foot planted on the ground's very edge, where a ray from its exact point passes the
// edge, with another floor far below: the foot stands on the ground beside it, not hundreds
// of units above the floor (which lifted the body off its feet for good).
TEST_F(SteppingTest, AFootOnTheGroundsEdgeMeasuresToThatGroundNotToAFloorFarBelow) {
  auto* floor = GameObject::Create("FloorFarBelow");
  floor->SetLayerName("Ground");
  floor->AddComponent<BoxCollider>(Vector3{2000, 1, 2000}, Vector3{0, -300.5f, 0});
  SetPlaying(false);
  Host.Step();
  Foot(0)->SetPosition({200.03f, 0, 0});  // the ground ends at x 200
  Foot(1)->SetPosition({500, 0.5f, 0});   // far past it, over the floor only
  EXPECT_NEAR(Legs->GetDistanceToGround(0), 0.0f, 0.1f);
  EXPECT_NEAR(Legs->GetDistanceToGround(1), 300.5f, kGroundTolerance);
}

TEST_F(SteppingTest, ATargetOnTheWorldOriginIsNeverSteppedTo) {
  // Leg 0's home lies on the origin itself, on the ground.
  Body->GetTransform()->SetPosition({1, 1, -1});
  Host.Step();
  Legs->footTimings[0] = 0.999f;
  Legs->footTimings[1] = 0.999f;
  Host.Step();
  EXPECT_FALSE(Legs->isLegMoving[0]);
  EXPECT_TRUE(Legs->isLegMoving[1]);
}

TEST(RemapTest, MapsOntoTheNewRangeClampedAndEmptyRangesToItsLowEnd) {
  const struct {
    float In, OldLow, OldHigh, NewLow, NewHigh, Out;
  } cases[] = {{2, 0, 4, 1, 2, 1.5f}, {9, 0, 4, 1, 2, 2}, {-1, 0, 4, 1, 2, 1}, {3, 0, 0, 1, 2, 1}, {3, 2, 4, 10, 0, 5}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(proceduralAnimation::Remap(c.In, c.OldLow, c.OldHigh, c.NewLow, c.NewHigh), c.Out) << c.In;
}

// A ground 10 units square (top at y 0) on "Ground", and a block on another layer beside it.
class GroundSearchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayerName("Ground");
    ground->AddComponent<BoxCollider>(Vector3{10, 1, 10}, Vector3{0, -0.5f, 0});
    GameObject* block = GameObject::Create("Block");
    block->SetLayerName("Props");
    block->GetTransform()->SetPosition({30, 0, 0});
    block->AddComponent<BoxCollider>(Vector3{4, 2, 4});
    Ground = Layers::GetMask({"Ground"});
    Props = Layers::GetMask({"Props"});
  }
  uint32_t Ground = 0, Props = 0;
};

TEST_F(GroundSearchTest, ARayFindsTheGroundFirstThenASphereCastThenThePointItself) {
  const struct {
    const char* Name;
    Vector3 Origin;
    bool OnGroundMask;
    float YOffset, Radius;
    Vector3 Expected;
    bool Valid;
  } cases[] = {
      {"straight above the ground", {1, 0.5f, 2}, true, 3, 1, {1, 0, 2}, true},
      {"beside its edge, in the sphere's reach", {5.5f, 0, 0}, true, 3, 1, {5, 0, 0}, true},
      {"far off the edge", {9, 0, 0}, true, 3, 1, {9, 0, 0}, false},
      {"with another layer asked for", {1, 0.5f, 2}, false, 3, 1, {1, 0.5f, 2}, false},
      {"too high above it for the search's length", {1, 5, 2}, true, 3, 1, {1, 5, 2}, false},
  };
  for (const auto& c : cases) {
    const uint32_t mask = c.OnGroundMask ? Ground : Props;
    ExpectNear(TargetPoint::FitToTheGround(c.Origin, mask, c.YOffset, 6, c.Radius), c.Expected, 2e-2f, c.Name);
    EXPECT_EQ(TargetPoint::IsValidStepPoint(c.Origin, mask, c.YOffset, 6, c.Radius), c.Valid) << c.Name;
  }
}

TEST_F(GroundSearchTest, APointIsInsideAColliderOfAnyLayerThatHoldsOrRoofsIt) {
  EXPECT_TRUE(TargetPoint::IsPointInsideCollider({0, -0.5f, 0}));
  EXPECT_TRUE(TargetPoint::IsPointInsideCollider({30, -1.5f, 0}));  // under the block, within a unit
  EXPECT_FALSE(TargetPoint::IsPointInsideCollider({0, 2, 0}));
}

}  // namespace gametest
