/*
 * Checks how a hull rides and tilts over a four-legged walker's feet, and how a single object
 * turns onto the slope beneath it. BodyFollowTest builds the walker, ends the run so that no new
 * steps start, and adds a separate hull whose controller is given the walker's legs. The tests
 * then place feet or ground by hand, step the host frame by frame and compare the hull's
 * transform. GroundAlignmentTest does the same for a crate on a slope, without legs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Physics/BoxCollider.h"
#include "game/ProceduralAnimation/GroundAlliment.h"
#include "game/ProceduralAnimation/ProceduralBodyController.h"
#include "tests/game/ProceduralAnimation/LegFixture.h"

namespace gametest {

using namespace engine;
using Kestrin::GroundAlliment;
using Kestrin::ProceduralBodyController;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Within reach of both turning limits tested below: 20 degrees take at least 0.8 s at 25 degrees a
// second and 0.4 s at 50.
constexpr float kSlopeDegrees = 20;

}  // namespace

// The walker's legs held between runs (so the feet stay where a test puts them) and a hull
// that follows them.
class BodyFollowTest : public LegTest {
 protected:
  // Hides LegTest::Build, which is not virtual; SetUp and Rebuild are therefore declared again
  // here, or they would build the walker without its hull.
  void Build() {
    LegTest::Build();
    // Must follow LegTest::Build, which puts the game in a run; in a run the leg timers would
    // start steps and move the feet.
    SetPlaying(false);
    Hull = GameObject::Create("Hull");
    Hull->GetTransform()->SetPosition(kHullStart);
    Controller = Hull->AddComponent<ProceduralBodyController>(Legs);
  }
  // Skips LegTest::SetUp, which would build a walker of its own before Build adds a second one.
  void SetUp() override {
    GameTest::SetUp();
    Build();
  }
  void Rebuild() {
    Scene::Reset();
    Build();
  }
  // Lays the ground at kSlopeDegrees about z through the centre of the feet, and the feet on it.
  Vector3 TiltGround() {
    const Quaternion tilt = Quaternion::Euler(0, 0, kSlopeDegrees);
    const Vector3 normal = tilt * Vector3::Up();
    // Left enabled, the flat ground would cover the slope's low side, and rays from above would
    // meet it at y 0 first.
    Ground->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* slope = GameObject::Create("Slope");
    slope->SetLayerName("Ground");
    // Going back half the box's thickness along the normal puts its top face, not its centre,
    // through (10, 0, 10).
    slope->GetTransform()->SetPositionAndRotation(kStart - Vector3{0, 1, 0} - normal * 0.5f, tilt);
    slope->AddComponent<BoxCollider>(Vector3{40, 1, 40});
    // Each foot keeps its x and z and takes the plane's height there. The normal is about (-0.342,
    // 0.940, 0), so a foot one unit along +x rises to 0.342 / 0.940 = 0.364 and one at -x sinks as
    // far.
    for (int i = 0; i < 4; ++i) {
      Vector3 p = Foot(i)->Position();
      // On the plane through (10, 0, 10) with this normal.
      p.y = -(normal.x * (p.x - kStart.x) + normal.z * (p.z - kStart.z)) / normal.y;
      Foot(i)->SetPosition(p);
    }
    return normal;
  }

  static constexpr Vector3 kHullStart{12, 3, 9};
  GameObject* Hull = nullptr;
  ProceduralBodyController* Controller = nullptr;
};

TEST_F(BodyFollowTest, TheBodyRidesItsHeightOverTheGroundRaisedByTheFeetAndFollowsTheirMean) {
  const struct {
    const char* Name;
    bool Smart;
    Vector3 Offset;
    float Yaw, FootLift, LegsImpact, FrameSeconds;
    Vector3 Start, Expected;
  } cases[] = {
      {"over the mean of the feet", true, {}, 0, 0, 1, 0.1f, kHullStart, {10, 1, 10}},
      {"only the height without following", false, {}, 0, 0, 1, 0.1f, kHullStart, {12, 1, 9}},
      {"a lifted foot raises it by its share", true, {}, 0, 0.8f, 1, 0.1f, kHullStart, {10, 1.2f, 10}},
      {"by the legs' impact", true, {}, 0, 0.8f, 0.5f, 0.1f, kHullStart, {10, 1.1f, 10}},
      {"offset in its own frame", true, {0, 0, 1}, 90, 0, 1, 0.1f, kHullStart, {11, 1, 10}},
      {"a sixth of the way in a 60th of a second", false, {}, 0, 0, 1, 1 / 60.0f, kHullStart, {12, 3 - 2 / 6.0f, 9}},
      {"held where no ground lies below", true, {}, 0, 0, 1, 0.1f, {500, 3, 9}, {500, 3, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Rebuild();
    Controller->smartBodyPosition = c.Smart;
    Controller->bodyOffset = c.Offset;
    Controller->legsImpact = c.LegsImpact;
    Hull->GetTransform()->SetPositionAndRotation(c.Start, Quaternion::Euler(0, c.Yaw, 0));
    Host.SetFrameSeconds(c.FrameSeconds);
    Host.Step();  // first frame: the controller takes the legs; the feet stand on the ground
    // Puts the hull back in case the first frame moved it, so the expected place depends on the
    // second frame alone.
    Hull->GetTransform()->SetPosition(c.Start);
    Foot(0)->SetPosition(Foot(0)->Position() + Vector3{0, c.FootLift, 0});
    Host.Step();
    ExpectNear(Hull->GetTransform()->Position(), c.Expected, 1e-2f, c.Name);
  }
}

// With no feet to average, x 12 and z 9 stay as they were and only the height settles, from 3 to
// 1.
TEST_F(BodyFollowTest, ABodyWithoutLegsStaysOverItsOwnPlace) {
  Legs->legIktargets.clear();
  Host.SetFrameSeconds(0.1f);
  Host.Step();
  Host.Step();
  ExpectNear(Hull->GetTransform()->Position(), {12, 1, 9}, 1e-2f, "no legs");
}

TEST_F(BodyFollowTest, ATimelessFrameLeavesTheBodyWhereItIs) {
  Controller->bodyOrientation = true;
  TiltGround();
  Host.Step();
  // After one short frame the hull is still on its way down and round, so any movement in the
  // frozen frames would show.
  const Vector3 position = Hull->GetTransform()->Position();
  const Quaternion rotation = Hull->GetTransform()->Rotation();
  Time::SetTimeScale(0);
  for (int f = 0; f < 10; ++f) Host.Step();
  EXPECT_TRUE(Vector3::Exactly(Hull->GetTransform()->Position(), position));
  EXPECT_TRUE(Quaternion::Exactly(Hull->GetTransform()->Rotation(), rotation));
}

TEST_F(BodyFollowTest, TheBodyTiltsToTheSlopeUnderItsFeetAtMost25DegreesASecond) {
  Controller->bodyOrientation = true;
  const Vector3 normal = TiltGround();
  Host.Step();
  // 150 frames are 2.5 s at 60 a second, well over the 0.8 s the tilt needs. Each frame may turn
  // the hull by 25 / 60 = 0.42 degrees, plus a small tolerance.
  for (int f = 0; f < 150; ++f) {
    const Vector3 up = Hull->GetTransform()->Up();
    Host.Step();
    EXPECT_LE(Vector3::Angle(up, Hull->GetTransform()->Up()), 25 * Host.FrameSeconds() + 1e-2f) << "frame " << f;
  }
  EXPECT_LT(Vector3::Angle(Hull->GetTransform()->Up(), normal), 0.5f);
  // The heading is kept: the forward axis still points along +z, laid on the slope.
  EXPECT_GT(Hull->GetTransform()->Forward().z, 0.99f);
}

TEST_F(BodyFollowTest, WithNoGroundUnderAnyFootTheBodyKeepsItsTilt) {
  Controller->bodyOrientation = true;
  TiltGround();
  Host.Step();
  for (int f = 0; f < 60; ++f) Host.Step();
  const Quaternion tilted = Hull->GetTransform()->Rotation();
  // Makes sure there is a real tilt to keep; an upright hull would pass the checks below without
  // proving anything.
  ASSERT_GT(Vector3::Angle(Hull->GetTransform()->Up(), Vector3::Up()), 10.0f);
  for (int i = 0; i < 4; ++i) Foot(i)->SetPosition({500, 0, 500});
  // Long frames too, in which the tracked up direction would shrink to nothing.
  for (float frame : {1 / 60.0f, 0.1f, 0.3f}) {
    Host.SetFrameSeconds(frame);
    Host.Step();
    EXPECT_TRUE(Quaternion::Exactly(Hull->GetTransform()->Rotation(), tilted)) << frame;
  }
}

// Up need not be a unit vector, nor forward square to it. For forward (0, 0, 1) and up (0, 1, 1),
// the up axis goes to (0, 0.707, 0.707) and the forward axis to (0, -0.707, 0.707).
TEST(UpAlignedRotationTest, PutsTheUpAxisOnTheGivenUpAndTheForwardAxisOnTheForwardLaidAcrossIt) {
  const struct {
    Vector3 Forward, Up;
  } cases[] = {
      {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 2, 0}}, {{0, 0, 1}, {0, 1, 1}},
      {{0, 0, 3}, {1, 1, 0}}, {{-1, 0, -1}, {0.2f, 1, -0.3f}}, {{0, 0.5f, 1}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = ProceduralBodyController::BodyRotation(c.Forward, c.Up);
    const Vector3 up = c.Up.Normalized();
    const Vector3 forward = Vector3::ProjectOnPlane(c.Forward, up).Normalized();
    const std::string name = "forward (" + std::to_string(c.Forward.x) + ", " + std::to_string(c.Forward.y) + ", " +
                             std::to_string(c.Forward.z) + ")";
    ExpectNear(q * Vector3::Up(), up, 1e-4f, name + " up");
    ExpectNear(q * Vector3::Forward(), forward, 1e-4f, name + " forward");
    // The hull's and the single object's alignment must agree on the rotation for the same two
    // vectors.
    EXPECT_TRUE(GroundAlliment::GetTargetRotation(c.Forward, c.Up) == q) << name;
  }
}

// An object standing on a slope, which turns it upright to the ground's normal.
class GroundAlignmentTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameObject* slope = GameObject::Create("Slope");
    slope->SetLayerName("Ground");
    const Quaternion tilt = Quaternion::Euler(kSlopeDegrees, 0, 0);
    Normal = tilt * Vector3::Up();
    // The slope's top face passes through the world origin, where the crate stands.
    slope->GetTransform()->SetPositionAndRotation(-Normal * 0.5f, tilt);
    slope->AddComponent<BoxCollider>(Vector3{40, 1, 40});
    Object = GameObject::Create("Crate");
    // Standing on the slope at the origin, its feet a touch into it: the unit ray from a
    // unit above reaches down to its origin.
    Object->GetTransform()->SetPosition({0, -0.02f, 0});
    Align = Object->AddComponent<GroundAlliment>();
    Align->layerMask = Layers::GetMask({"Ground"});
  }
  Vector3 Normal;
  GameObject* Object = nullptr;
  GroundAlliment* Align = nullptr;
};

TEST_F(GroundAlignmentTest, TheUpAxisTurnsOntoTheGroundNormalAtMost50DegreesASecond) {
  // One second in all, against the 0.4 s that 20 degrees need at full rate.
  for (int f = 0; f < 60; ++f) {
    const Vector3 up = Object->GetTransform()->Up();
    Host.Step();
    EXPECT_LE(Vector3::Angle(up, Object->GetTransform()->Up()), 50 * Host.FrameSeconds() + 1e-2f) << "frame " << f;
  }
  EXPECT_LT(Vector3::Angle(Object->GetTransform()->Up(), Normal), 0.5f);
  EXPECT_NEAR(Align->t, 1.0f, 1e-4f);
  EXPECT_LT(Vector3::Angle(Align->lastUp, Normal), 0.5f);
}

TEST_F(GroundAlignmentTest, WithoutGroundUnderItOrTimeTheObjectKeepsTheWayItStands) {
  // Upright and so 20 degrees off the slope's normal: if the object turned at all, the exact
  // comparisons would fail.
  Object->GetTransform()->SetRotation(Quaternion::Euler(0, 30, 0));
  const Quaternion start = Object->GetTransform()->Rotation();
  Time::SetTimeScale(0);
  Host.Step();
  EXPECT_TRUE(Quaternion::Exactly(Object->GetTransform()->Rotation(), start));
  Time::SetTimeScale(1);
  // Time runs again, but from five units up the unit ray ends far above the slope and finds
  // nothing.
  Object->GetTransform()->SetPosition({0, 5, 0});
  for (int f = 0; f < 10; ++f) Host.Step();
  EXPECT_TRUE(Quaternion::Exactly(Object->GetTransform()->Rotation(), start));
}

}  // namespace gametest
