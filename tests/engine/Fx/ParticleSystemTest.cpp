/*
 * Drives the particle system frame by frame and checks how many particles live and where they are.
 * A test takes an inactive object from MakeSystem, sets its fields, activates it, advances the
 * host in frames of 0.05 s and then reads counts or particles. Emission is off and lifetimes are
 * 100 s by default, so a count is simply the sum of what was emitted unless a test shortens the
 * lifetime. Settings go in before activation, because activation is what starts playback when
 * PlayOnAwake is set.
 */
#include <algorithm>
#include <vector>

#include "engine/Fx/ParticleSystem.h"
#include "tests/engine/Fx/FxFixture.h"

namespace fxtest {
namespace {

// A system that emits nothing until the test sets it up; particles live long by default.
ParticleSystem* MakeSystem(const char* name = "Effect", bool playOnAwake = true) {
  GameObject* go = GameObject::Create(name);
  // Inactive while it is being configured: activation starts playback, and a system already
  // playing would begin with settings still half made.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->RateOverTime = 0.0f;
  ps->StartLifetime = 100.0f;
  ps->StartSpeed = 0.0f;
  ps->PlayOnAwake = playOnAwake;
  ps->RandomSeed = 99;
  return ps;
}

// A burst row reads as time, count, cycles and interval: {1.0, 5, 2, 0.5} adds 5 at 1 s and 5 more
// at 1.5 s. Nothing dies during the test, so the counts add up across the loop.
TEST_F(FxTest, EmissionOverTimeAndBursts) {
  ParticleSystem* ps = MakeSystem();
  ps->Duration = 2.0f;
  ps->RateOverTime = 10.0f;
  ps->Bursts = {{0.0f, 30, 1, 0.0f}, {1.0f, 5, 2, 0.5f}};
  ps->GetGameObject()->SetActive(true);
  struct Row {
    float at;
    int count;
  };
  // Sample times fall on frame ends. The rate gives whole particles: at 1.05 s, 10 × 1.05 = 10.5
  // counts as 10. By the end of the first loop there are 30 + 20 + 10 = 60.
  const Row rows[] = {
      {0.05f, 30},          // the opening burst in the first frame
      {0.5f, 30 + 5},       // plus 10 per second
      {1.05f, 30 + 10 + 5},  // the second burst's first cycle at 1 s
      {1.55f, 30 + 15 + 10},  // and its second at 1.5 s
      {2.05f, 60 + 30},  // the loop starts over with its opening burst
  };
  float at = 0.0f;
  for (const Row& r : rows) {
    // The system keeps running between rows, so each run covers just the gap since the last
    // sample. Rows must stay in ascending time order.
    RunFor(r.at - at);
    at = r.at;
    EXPECT_EQ(ps->ParticleCount(), r.count) << "at " << r.at;
  }
}

// Tries three ways in: the rate asks for about 1000 particles, Emit for 100 more when already
// full, and SetParticles for 80. The excess is dropped and the count stays at 50.
TEST_F(FxTest, MaximumParticleCountCapsEverySource) {
  ParticleSystem* ps = MakeSystem();
  ps->MaxParticles = 50;
  ps->RateOverTime = 1000.0f;
  ps->GetGameObject()->SetActive(true);
  RunFor(1.0f);
  EXPECT_EQ(ps->ParticleCount(), 50);
  ps->Emit(100);
  EXPECT_EQ(ps->ParticleCount(), 50);
  // Counted without a step in between, so the result shows the cap inside SetParticles and not
  // particles dying.
  std::vector<Particle> many(80);
  ps->SetParticles(many);
  EXPECT_EQ(ps->ParticleCount(), 50);
}

TEST_F(FxTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemEnds) {
  ParticleSystem* ps = MakeSystem();
  ps->Looping = false;
  ps->Duration = 0.2f;
  ps->StartLifetime = 0.5f;
  ps->Bursts = {{0.0f, 10, 1, 0.0f}};
  ps->GetGameObject()->SetActive(true);
  // 0.45 s lies between the end of the cycle at 0.2 s and the end of the particles' life at 0.5 s.
  // A system that has finished emitting still counts as playing while its particles live.
  RunFor(0.45f);
  EXPECT_EQ(ps->ParticleCount(), 10);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsEmitting());  // its 0.2 s cycle is over
  RunFor(0.1f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsAlive());
}

// Halfway through a 2 s life both curves give 0.5: size 4 × 0.5 = 2 and alpha 1 × 0.5. Curve
// values multiply the start values instead of replacing them.
TEST_F(FxTest, RemainingLifetimeCountsDownAndDrivesColourAndSize) {
  ParticleSystem* ps = MakeSystem();
  ps->StartLifetime = 2.0f;
  ps->StartSize = 4.0f;
  ps->StartColor = Color(1, 0.5f, 0, 1);
  ps->ColorOverLifetimeEnabled = true;
  ps->ColorOverLifetime = Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps->SizeOverLifetimeEnabled = true;
  ps->SizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  ps->Bursts = {{0.0f, 1, 1, 0.0f}};
  ps->GetGameObject()->SetActive(true);
  // The birth frame does not age the particle, so it gets a step of its own; the next 20 frames
  // then take exactly 1 s off its life.
  host.Step();  // born
  RunFor(1.0f);
  ASSERT_EQ(ps->ParticleCount(), 1);
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.RemainingLifetime, 1.0f, 1e-4f);
  EXPECT_NEAR(p.Color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(p.Color.g, 0.5f, 1e-4f);  // the start colour is kept under the fade
  EXPECT_NEAR(p.Size, 2.0f, 1e-4f);
}

TEST_F(FxTest, ParticlesMoveByTheirVelocityAndGravity) {
  ParticleSystem* ps = MakeSystem();
  ps->Shape = ParticleShape::Cone;
  // With no angle and no radius the cone becomes a single ray from the origin along +z, which
  // makes the start velocity known: {0, 0, 2}.
  ps->ConeAngleDegrees = 0.0f;
  ps->Radius = 0.0f;
  ps->StartSpeed = 2.0f;
  ps->GravityModifier = 1.0f;
  ps->SimulationSpace = ParticleSimulationSpace::World;
  ps->Bursts = {{0.0f, 1, 1, 0.0f}};
  ps->GetGameObject()->SetActive(true);
  host.Step();
  RunFor(1.0f);
  const Particle& p = ps->Particles().at(0);
  EXPECT_NEAR(p.Velocity.z, 2.0f, 1e-4f);
  EXPECT_NEAR(p.Velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(p.Position.z, 2.0f, 1e-3f);
  // Over 20 steps the fall is 5.15 if velocity is updated before position and 4.66 if after; the
  // bound accepts either order.
  EXPECT_LT(p.Position.y, -4.0f);  // about half of g·t², stepped per frame
}

TEST_F(FxTest, WorldParticlesStayBehindLocalOnesFollowTheirObject) {
  struct Row {
    ParticleSimulationSpace space;
    Vector3 worldAfterMove;
  };
  const Row rows[] = {{ParticleSimulationSpace::World, {0, 0, 0}}, {ParticleSimulationSpace::Local, {10, 0, 0}}};
  for (const Row& r : rows) {
    // Clears the previous row's system so that it does not run along with this one.
    Scene::Reset();
    ParticleSystem* ps = MakeSystem();
    ps->Shape = ParticleShape::Point;
    ps->SimulationSpace = r.space;
    ps->Bursts = {{0.0f, 1, 1, 0.0f}};
    ps->GetGameObject()->SetActive(true);
    host.Step();
    // Moved after the birth at the origin. A particle's stored position is in simulation space, so
    // the local one is carried to x = 10 while the world one remains at 0.
    ps->GetTransform()->SetPosition({10, 0, 0});
    host.Step();
    const Vector3 world = ps->SimulationToWorld().MultiplyPoint3x4(ps->Particles().at(0).Position);
    EXPECT_NEAR(world.x, r.worldAfterMove.x, 1e-4f) << static_cast<int>(r.space);
  }
}

TEST_F(FxTest, EffectMovesItsParticlesThroughABuffer) {
  ParticleSystem* ps = MakeSystem();
  ps->SimulationSpace = ParticleSimulationSpace::World;
  ps->Shape = ParticleShape::Sphere;
  ps->Radius = 2.0f;
  ps->Bursts = {{0.0f, 20, 1, 0.0f}};
  ps->GetGameObject()->SetActive(true);
  host.Step();
  // Room for as many particles as the system can hold; n tells how many entries were filled, and
  // just those are written back.
  std::vector<Particle> buffer(ps->MaxParticles);
  const int n = ps->GetParticles(buffer);
  ASSERT_EQ(n, 20);
  const Vector3 goal{0, 30, 0};
  // The step of 1000 far exceeds the distance of at most 32, so one call reaches the goal.
  for (int i = 0; i < n; ++i) buffer[i].Position = Vector3::MoveTowards(buffer[i].Position, goal, 1000.0f);
  ps->SetParticles(std::span<const Particle>(buffer.data(), n));
  host.Step();
  for (const Particle& p : ps->Particles()) EXPECT_EQ(p.Position, goal);  // speed 0: they stay put
  // A particle written with no life left is gone at the next step.
  buffer[0].RemainingLifetime = 0.0f;
  ps->SetParticles(std::span<const Particle>(buffer.data(), n));
  host.Step();
  EXPECT_EQ(ps->ParticleCount(), 19);
}

// Plain Stop ends emission and leaves the living particles; Stop(true) also removes them.
// Deactivation removes them at once, without a frame. 20 per second over 0.5 s gives the 10
// expected after each restart, which shows that nothing is carried over.
TEST_F(FxTest, StopClearAndDeactivation) {
  ParticleSystem* ps = MakeSystem();
  ps->RateOverTime = 20.0f;
  ps->GetGameObject()->SetActive(true);
  RunFor(0.5f);
  const int before = ps->ParticleCount();
  ASSERT_EQ(before, 10);
  ps->Stop();
  RunFor(0.5f);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), before);  // no new ones, the old ones live on
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);

  ps->Play();
  RunFor(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->GetGameObject()->SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  RunFor(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->GetGameObject()->SetActive(true);  // plays again on activation
  RunFor(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(FxTest, StartDelayAndTimeScale) {
  ParticleSystem* delayed = MakeSystem("Delayed");
  // The delay shifts the whole cycle: the burst at time 0 fires at 0.5 s, between the samples at
  // 0.45 s and 0.55 s.
  delayed->StartDelaySeconds = 0.5f;
  delayed->Bursts = {{0.0f, 3, 1, 0.0f}};
  ParticleSystem* realTime = MakeSystem("RealTime");
  realTime->UseUnscaledTime = true;
  realTime->RateOverTime = 10.0f;
  ParticleSystem* gameTime = MakeSystem("GameTime");
  gameTime->RateOverTime = 10.0f;
  for (auto* ps : {delayed, realTime, gameTime}) ps->GetGameObject()->SetActive(true);
  RunFor(0.45f);
  EXPECT_EQ(delayed->ParticleCount(), 0);
  RunFor(0.1f);
  EXPECT_EQ(delayed->ParticleCount(), 3);
  // With scale 0 scaled time stands still while frames go on. The unscaled system emits 10 × 1 s =
  // 10 more.
  Time::SetTimeScale(0.0f);
  const int frozen = gameTime->ParticleCount();
  const int running = realTime->ParticleCount();
  RunFor(1.0f);
  EXPECT_EQ(gameTime->ParticleCount(), frozen);
  EXPECT_EQ(realTime->ParticleCount(), running + 10);
}

TEST_F(FxTest, NoPlayOnAwakeWaitsForPlay) {
  ParticleSystem* ps = MakeSystem("Idle", false);
  ps->RateOverTime = 10.0f;
  ps->GetGameObject()->SetActive(true);
  RunFor(1.0f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  // The idle second builds up no backlog: one second of play gives 10 particles, not 20.
  ps->Play();
  RunFor(1.0f);
  EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(FxTest, EffectsDoNotDisturbTheGamesRandomDraws) {
  Random::InitState(3);
  const float expected = Random::Value();
  // Seeding again rewinds the shared sequence, so its next draw must equal the value noted above
  // unless the effect took one. Random positions and speeds for 100 particles would shift it if
  // they drew from there.
  Random::InitState(3);
  ParticleSystem* ps = MakeSystem();
  ps->Shape = ParticleShape::Sphere;
  ps->StartSpeed = ParticleSystem::Range(1.0f, 5.0f);
  ps->Bursts = {{0.0f, 100, 1, 0.0f}};
  ps->GetGameObject()->SetActive(true);
  host.Step();
  EXPECT_EQ(ps->ParticleCount(), 100);
  EXPECT_EQ(Random::Value(), expected);
}

// Checks the shape's bounds on 200 random particles, so the tests hold for any draw. Positions are
// still those of birth, as a new particle does not move in its first frame; the cone's z of 0
// relies on this.
TEST_F(FxTest, ShapesPlaceAndAimParticles) {
  struct Row {
    ParticleShape shape;
    const char* name;
  };
  const Row rows[] = {{ParticleShape::Sphere, "sphere"}, {ParticleShape::Cone, "cone"}, {ParticleShape::Box, "box"}};
  for (const Row& r : rows) {
    Scene::Reset();
    ParticleSystem* ps = MakeSystem();
    ps->Shape = r.shape;
    ps->Radius = 2.0f;
    ps->ConeAngleDegrees = 30.0f;
    ps->BoxSize = {2, 4, 6};
    ps->StartSpeed = 1.0f;
    ps->Bursts = {{0.0f, 200, 1, 0.0f}};
    ps->GetGameObject()->SetActive(true);
    host.Step();
    for (const Particle& p : ps->Particles()) {
      const Vector3 dir = p.Velocity.Normalized();
      switch (r.shape) {
        case ParticleShape::Sphere:
          EXPECT_LE(p.Position.Magnitude(), 2.0f + 1e-4f) << r.name;
          // Near the centre a tiny position gives no dependable direction to compare with the
          // velocity.
          if (p.Position.Magnitude() > 0.1f) {
            EXPECT_GT(Vector3::Dot(dir, p.Position.Normalized()), 0.999f) << r.name;
          }
          break;
        case ParticleShape::Cone:
          EXPECT_NEAR(p.Position.z, 0.0f, 1e-5f) << r.name;
          EXPECT_LE(Vector2(p.Position.x, p.Position.y).Magnitude(), 2.0f + 1e-4f) << r.name;
          EXPECT_LE(Vector3::Angle(dir, Vector3::Forward()), 30.0f + 1e-2f) << r.name;
          break;
        // The box case. BoxSize is the full extent, so {2, 4, 6} allows 1, 2 and 3 either side of
        // the centre, and the particles all fly along +z.
        default:
          EXPECT_LE(std::fabs(p.Position.x), 1.0f) << r.name;
          EXPECT_LE(std::fabs(p.Position.y), 2.0f) << r.name;
          EXPECT_LE(std::fabs(p.Position.z), 3.0f) << r.name;
          EXPECT_GT(dir.z, 0.999f) << r.name;
          break;
      }
    }
  }
}

}  // namespace
}  // namespace fxtest
