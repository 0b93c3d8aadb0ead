// A battle-sized world, run through the engine and, for comparison, through plain Bullet
// and plain DetourCrowd driven the obvious way (both stepped every frame).
//
// The world: a 120 × 120 ground at y = −12 with 20 box obstacles and four walls; 100 agents
// with dynamic capsule bodies chasing a target that circles at 5 units/s; 300 trigger
// spheres flying at 20 units/s, renewed when their 1.5 s lifetime ends; 20 dynamic pickups
// popped every 3 s; 8 ray casts and 2 sphere overlaps per frame. Frames of 1/300 s.
//
// Reported per simulated second (median over the measured seconds), CPU time of the
// calling thread:
//   engine_ms      physics step + contact callbacks + queries + navigation, through engine/
//   naive_ms       the same work with plain Bullet and DetourCrowd stepped every frame
//   ratio          engine_ms / naive_ms
// and over the engine run's whole ten simulated seconds (warm-up included), so that each
// step is seen to be taken once:
//   fixed_steps    the scene's fixed steps (500)
//   physics_steps  steps the engine's Bullet world took, whoever asked (one per fixed step)
//   frames         frames run (3,000)
//   nav_updates    navigation updates (one per frame)
// The benchmark fails when a count is off: the timed wrappers below take the engine's own
// physics and navigation out of the frame and step them in their stead.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Navigation/detail/NavImpl.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Physics/detail/WorldImpl.h"
#include "tests/support/FramePhases.h"

using namespace engine;

namespace {

// The frame rate is well above the fixed-step rate: 300 frames against 50 fixed steps in a
// simulated second, so six frames share one engine physics step. simulateSecond and the naive loop
// both write 300 out as a literal, so a change here has to be made there too.
constexpr float kFrame = 1.0f / 300.0f;
constexpr int kAgents = 100;
constexpr int kShots = 300;
constexpr int kPickups = 20;
constexpr float kShotSpeed = 20.0f;
// At 20 units/s a shot that lives the full 1.5 s covers 30 units.
constexpr float kShotLife = 1.5f;
constexpr float kTargetSpeed = 5.0f;
constexpr float kTargetRadius = 20.0f;
constexpr int kRaysPerFrame = 8;
constexpr int kOverlapsPerFrame = 2;
// Warm-up seconds are left out of the medians but still count towards the step and frame totals.
constexpr int kWarmupSeconds = 2;
constexpr int kMeasuredSeconds = 8;

using testsupport::ThreadSeconds;

// Accumulates the CPU time of whatever runs inside its scopes.
struct Stopwatch {
  double Total = 0;
  struct Scope {
    explicit Scope(Stopwatch& w) : W(w), Start(ThreadSeconds()) {}
    // Time is added when the scope closes, so an early return is still counted. Two open scopes on
    // the same watch would count the shared time twice.
    ~Scope() { W.Total += ThreadSeconds() - Start; }
    Stopwatch& W;
    double Start;
  };
};

// Takes a copy, so the caller's order of seconds survives the sort. For an even count it returns
// the upper of the two middle values: with 8 measured seconds that is v[4], the fifth smallest. An
// empty list gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Speed over radius is the angular speed: 5 / 20 = 0.25 rad/s. The target starts at (20, -12, 0)
// and covers 2.5 rad, a little under half a circle, in the ten simulated seconds.
Vector3 TargetAt(double t) {
  const double a = t * kTargetSpeed / kTargetRadius;
  return {static_cast<float>(std::cos(a) * kTargetRadius), -12, static_cast<float>(std::sin(a) * kTargetRadius)};
}

struct Box {
  Vector3 Center, Size;
};

// Reseeds the shared generator on each call, so the engine's stage, the naive run's nav mesh and
// its Bullet boxes come out identical. Whatever is drawn from Random afterwards continues from
// this seed unless the caller sets another.
std::vector<Box> StageBoxes() {
  std::vector<Box> boxes;
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    // Boxes are 3 high, so a centre at -10.5 puts their base on the ground at -12.
    Vector3 c{Random::Range(-50.0f, 50.0f), -10.5f, Random::Range(-50.0f, 50.0f)};
    // Keep the target's circle clear so the chase keeps moving.
    if (std::fabs(std::hypot(c.x, c.z) - kTargetRadius) < 5) c.x += 12;
    boxes.push_back({c, {Random::Range(2.0f, 4.0f), 3, Random::Range(2.0f, 4.0f)}});
  }
  boxes.push_back({{0, -10.5f, 60}, {120, 3, 1}});
  boxes.push_back({{0, -10.5f, -60}, {120, 3, 1}});
  boxes.push_back({{60, -10.5f, 0}, {1, 3, 120}});
  boxes.push_back({{-60, -10.5f, 0}, {1, 3, 120}});
  return boxes;
}

// Shots leave from around the target (the robot's mounts and the monsters near it).
Vector3 ShotOrigin(Vector3 target) {
  // A random point within 8 units of the target in the ground plane, raised 1 above it. Here the
  // second component of the 2D vector becomes z.
  const Vector2 d = Random::InsideUnitCircle() * 8.0f;
  return target + Vector3{d.x, 1, d.y};
}

// A 10 by 10 grid with 8 units between neighbours, from -40 to 32 on both axes. Agent 37 is column
// 7, row 3, and so starts at x = 16, z = -16.
Vector3 AgentStart(int i) {
  return {-40.0f + static_cast<float>(i % 10) * 8.0f, -12, -40.0f + static_cast<float>(i / 10) * 8.0f};
}

// ---------------------------------------------------------------------------------------
// Through the engine

// Steps a real engine system in its stead (the scene has taken it out of the frame), timing
// and counting each step. The scene still tells the real system itself about objects that
// leave play and about Reset.
class TimedSystem final : public EngineSystem {
 public:
  // Neither pointer is owned; the real system and the watch must outlive the wrapper.
  TimedSystem(EngineSystem* inner, Stopwatch* watch) : inner_(inner), watch_(watch) {}
  void FixedStep(float dt) override {
    ++Steps;
    Stopwatch::Scope s(*watch_);
    inner_->FixedStep(dt);
  }
  void PostUpdate(float dt) override {
    ++Updates;
    Stopwatch::Scope s(*watch_);
    inner_->PostUpdate(dt);
  }
  // Updates becomes the nav_updates figure. The physics figure comes from Bullet's own tick count
  // instead, which would also show steps taken without going through this wrapper.
  int64_t Steps = 0, Updates = 0;

 private:
  EngineSystem* inner_;
  Stopwatch* watch_;
};

// State shared between RunEngine and the components of its scene. The components read Target and
// add to the watches and counts, while RunEngine moves Target before each frame and reads the
// totals.
struct EngineRun {
  Stopwatch Physics, Navigation;
  Vector3 Target;
  int Hits = 0;
  int64_t FixedSteps = 0, Frames = 0, BulletSteps = 0;
};
// Points at RunEngine's local EngineRun while that run lasts and is null otherwise. The components
// and the Bullet tick callback use it without a null check, so it must be set before the first of
// them can run.
EngineRun* g_run = nullptr;

// The scene's own count of steps and frames, from the component that runs first in both.
class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++g_run->FixedSteps; }
  void Update() override { ++g_run->Frames; }
};

// PhysicsSteps must equal FixedSteps and NavUpdates must equal Frames, or BM_BattleWorld reports
// an error.
struct StepCounts {
  int64_t FixedSteps = 0, PhysicsSteps = 0, Frames = 0, NavUpdates = 0;
};

class Chaser : public Component {
 public:
  // The target moves every frame, so the destination is renewed every frame. This call runs
  // outside both stopwatches; path work is timed when it happens in the navigation system's
  // PostUpdate.
  void Update() override { GetComponent<NavMeshAgent>()->SetDestination(g_run->Target); }
};

class Shot : public Component {
 public:
  Vector3 Direction;
  float Age = 0;
  // Setting the velocity again before each physics step keeps the flight straight and at constant
  // speed, whatever the shot passes through.
  void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(Direction * kShotSpeed); }
  void Update() override {
    Age += Time::DeltaTime();
    // One shot leaves and one is created, which holds the number at kShots. Without the pending
    // check, a shot updated again while waiting to be destroyed would spawn a second replacement.
    if (Age >= kShotLife && !GetGameObject()->IsDestroyPending()) {
      Destroy(GetGameObject());
      Spawn();
    }
  }
  void OnTriggerEnter(Collider*) override { ++g_run->Hits; }
  // Reads the target's position through g_run, so run.Target has to be set before the first call.
  static void Spawn() {
    const float a = Random::Range(0.0f, 6.2831853f);
    GameObject* go = GameObject::Create("Shot");
    go->GetTransform()->SetPosition(ShotOrigin(g_run->Target));
    // Without gravity, and with a direction that has no y part, the shot stays at the height it
    // left from.
    go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
    go->AddComponent<SphereCollider>(0.2f)->SetIsTrigger(true);
    auto* s = go->AddComponent<Shot>();
    s->Direction = {std::cos(a), 0, std::sin(a)};
    // Random starting ages spread the renewals over many frames; with equal ages the 300 shots
    // would expire together and put their cost into a single frame.
    s->Age = Random::Range(0.0f, kShotLife);
  }
};

class Pickup : public Component {
 public:
  float Timer = 0;
  void Update() override {
    Timer -= Time::DeltaTime();
    // The timer counts down, and a value of zero or less triggers the pop. RunEngine starts each
    // timer at a random point in 0 to 3 s, so the pickups do not jump in unison.
    if (Timer > 0) return;
    Timer = 3;
    GetComponent<Rigidbody>()->AddForce({Random::Range(-3.0f, 3.0f), 3.5f, Random::Range(-3.0f, 3.0f)},
                                        ForceMode::Impulse);
  }
};

class Prober : public Component {
 public:
  uint32_t GroundMask = 0;
  int Found = 0;
  void Update() override {
    // The queries are charged to the physics watch, as the naive run charges its own to the Bullet
    // watch, so the two physics figures cover the same kind of work.
    Stopwatch::Scope s(g_run->Physics);
    RaycastHit hit;
    for (int i = 0; i < kRaysPerFrame; ++i) {
      // Eight downward rays in a row, at x offsets -4 to 3 from the target. They start at y = -9
      // and are 6 long, reaching -15, so they cross the ground at -12.
      const Vector3 from = g_run->Target + Vector3{static_cast<float>(i) - 4, 3, 0};
      Found += Physics::Raycast(from, {0, -1, 0}, hit, 6, GroundMask) ? 1 : 0;
    }
    for (int i = 0; i < kOverlapsPerFrame; ++i)
      Found += static_cast<int>(Physics::OverlapSphere(g_run->Target + Vector3{3.0f * i, 0, 0}, 3).size());
  }
};

// Builds the battle in a fresh scene, warms it up and times it second by second. It appends one
// total per measured second to perSecond, which should arrive empty because the result is the
// median of the whole list. On return the engine's own systems are back in the scene.
double RunEngine(std::vector<double>& perSecond, double& physicsMs, double& navMs, int& hits, StepCounts& counts) {
  Scene::Reset();
  EngineRun run;
  g_run = &run;
  // Set before any shot is spawned, since Shot::Spawn places shots around it.
  run.Target = TargetAt(0);
  // Route both systems through timers: the real ones leave the frame, the wrappers step them.
  TimedSystem physics(&PhysicsWorld::Instance(), &run.Physics);
  TimedSystem navigation(&NavigationSystem::Instance(), &run.Navigation);
  Scene::RemoveSystem(&PhysicsWorld::Instance());
  Scene::RemoveSystem(&NavigationSystem::Instance());
  Scene::AddSystem(&physics);
  Scene::AddSystem(&navigation);
  // Bullet's own count of its steps, whichever system drove them.
  auto& bullet = PhysicsWorld::Instance().Internal().World;
  // Bullet takes a plain function pointer here, so the lambda can capture nothing and reaches the
  // count through g_run.
  bullet.setInternalTickCallback([](btDynamicsWorld*, btScalar) { ++g_run->BulletSteps; });

  // Created before every other object, which is what makes it first in both update passes.
  GameObject::Create("StepCounter")->AddComponent<StepCounter>();
  GameObject* stage = GameObject::Create("Stage");
  GameObject* ground = GameObject::Create("Ground", stage->GetTransform());
  ground->GetTransform()->SetPosition({0, -12, 0});
  ground->SetLayerName("Ground");
  MeshCollider::AddPlane(ground, 120, 120);
  for (const Box& b : StageBoxes()) {
    GameObject* go = GameObject::Create("Obstacle", stage->GetTransform());
    go->GetTransform()->SetPosition(b.Center);
    go->AddComponent<BoxCollider>(b.Size);
  }
  // Built once the ground and obstacles exist and before monsters and pickups join the same stage,
  // so the surface comes from the fixed geometry alone.
  NavMesh::Build(stage);
  GameObject* monsters = GameObject::Create("MonsterList", stage->GetTransform());
  for (int i = 0; i < kAgents; ++i) {
    GameObject* m = GameObject::Create("Monster", monsters->GetTransform());
    m->Tag = "Monster";
    m->GetTransform()->SetPosition(AgentStart(i));
    m->AddComponent<Rigidbody>(RigidbodyDef{.Constraints = RigidbodyConstraints::FreezeRotation});
    // The capsule's centre is 1 above the transform and its height is 2, so the transform sits at
    // the monster's feet, on the ground.
    m->AddComponent<CapsuleCollider>(0.5f, 2.0f, 1, Vector3{0, 1, 0});
    auto* agent = m->AddComponent<NavMeshAgent>();
    agent->SetSpeed(3.5f);
    agent->SetAvoidancePriority(i);
    agent->SetStoppingDistance(1.5f);
    m->AddComponent<Chaser>();
  }
  for (int i = 0; i < kShots; ++i) Shot::Spawn();
  for (int i = 0; i < kPickups; ++i) {
    GameObject* p = GameObject::Create("Pickup", stage->GetTransform());
    p->GetTransform()->SetPosition({Random::Range(-30.0f, 30.0f), -11.5f, Random::Range(-30.0f, 30.0f)});
    p->AddComponent<Rigidbody>();
    p->AddComponent<SphereCollider>(0.3f);
    p->AddComponent<Pickup>()->Timer = Random::Range(0.0f, 3.0f);
  }
  stage->AddComponent<Prober>()->GroundMask = Layers::GetMask({"Ground"});

  HeadlessHost host(kFrame);
  double t = 0;
  auto simulateSecond = [&] {
    for (int f = 0; f < 300; ++f) {
      t += kFrame;
      // Moved before the step so that chasers, new shots and queries in one frame see the same
      // target.
      run.Target = TargetAt(t);
      host.Step();
    }
  };
  for (int s = 0; s < kWarmupSeconds; ++s) simulateSecond();
  std::vector<double> phys, nav;
  for (int s = 0; s < kMeasuredSeconds; ++s) {
    // The watches run from the start of the scene, so a second's cost is the difference between
    // its end and its start; this also drops set-up and warm-up.
    const double p0 = run.Physics.Total, n0 = run.Navigation.Total;
    simulateSecond();
    phys.push_back((run.Physics.Total - p0) * 1e3);
    nav.push_back((run.Navigation.Total - n0) * 1e3);
    perSecond.push_back(phys.back() + nav.back());
  }
  physicsMs = Median(phys);
  navMs = Median(nav);
  hits = run.Hits;
  counts = {run.FixedSteps, run.BulletSteps, run.Frames, navigation.Updates};

  // The order matters. The scene is cleared while g_run is still valid, then the tick callback
  // that writes through g_run is removed, and g_run becomes null last.
  Scene::Reset();
  bullet.setInternalTickCallback(nullptr);
  // The real systems back in their slots, the wrappers gone.
  Scene::RemoveSystem(&physics);
  // The wrappers live on this function's stack, so the scene must let go of them before the
  // return.
  Scene::RemoveSystem(&navigation);
  Scene::AddSystem(&PhysicsWorld::Instance());
  Scene::AddSystem(&NavigationSystem::Instance());
  g_run = nullptr;
  // The median of the summed seconds, which need not equal physicsMs + navMs. With physics 1, 5, 6
  // and navigation 4, 1, 3 the sums are 5, 6, 9: this gives 6, while the separate medians add up
  // to 8.
  return Median(perSecond);
}

// ---------------------------------------------------------------------------------------
// Naive: plain Bullet and DetourCrowd, everything stepped every frame

struct NaiveWorld {
  btDefaultCollisionConfiguration Config;
  btCollisionDispatcher Dispatcher{&Config};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  // The world keeps pointers to the four members above it. Members are built in this order and
  // destroyed in reverse, so those four must stay declared before it.
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Config};
  btTriangleMesh GroundMesh;
  std::unique_ptr<btBvhTriangleMeshShape> GroundShape;
  std::vector<std::unique_ptr<btCollisionShape>> Shapes;
  std::vector<std::unique_ptr<btCollisionObject>> Statics;
  std::vector<std::unique_ptr<btRigidBody>> Agents, Shots, Pickups;
  // ShotDir and ShotAge run parallel to Shots, and PickupTimer to Pickups: one index names the
  // same object in each.
  std::vector<Vector3> ShotDir;
  std::vector<float> ShotAge, PickupTimer;
  btSphereShape ShotShape{0.2f};
  btSphereShape PickupShape{0.3f};
  // Bullet's capsule height is the distance between the centres of its end spheres, so 1.0 plus
  // two radii of 0.5 gives the same total height of 2 as the engine's capsule.
  btCapsuleShape AgentShape{0.5f, 1.0f};
  dtCrowd* Crowd = nullptr;

  ~NaiveWorld() {
    // Bodies and shapes are declared after World and so are destroyed before it; they have to be
    // taken out here or the world would be left with dangling pointers. Going from the back keeps
    // each index valid as the array shrinks.
    for (int i = World.getNumCollisionObjects() - 1; i >= 0; --i)
      World.removeCollisionObject(World.getCollisionObjectArray()[i]);
    if (Crowd) dtFreeCrowd(Crowd);
  }

  // The caller owns the returned body and must add it to the world itself. With mass 0 the inertia
  // stays zero, which Bullet treats as a static body. There is no motion state, so the pose is set
  // directly.
  btRigidBody* Body(btCollisionShape* shape, float mass, Vector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto* b = new btRigidBody(info);
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    return b;
  }
};

double RunNaive(std::vector<double>& perSecond, double& bulletMs, double& crowdMs) {
  // The same surface as the engine's, built through the engine from the same stage.
  Scene::Reset();
  GameObject* stage = GameObject::Create("Stage");
  GameObject* ground = GameObject::Create("Ground", stage->GetTransform());
  ground->GetTransform()->SetPosition({0, -12, 0});
  MeshCollider::AddPlane(ground, 120, 120);
  for (const Box& b : StageBoxes()) {
    GameObject* go = GameObject::Create("Obstacle", stage->GetTransform());
    go->GetTransform()->SetPosition(b.Center);
    go->AddComponent<BoxCollider>(b.Size);
  }
  NavMesh::Build(stage);
  // The crowd and the nearest-polygon query below borrow the engine's mesh and query object, so
  // the built surface must last as long as they are used.
  auto& nav = NavigationSystem::Instance().Internal();

  auto w = std::make_unique<NaiveWorld>();
  // Two triangles sharing a diagonal make up the 120 by 120 ground.
  w->GroundMesh.addTriangle({-60, -12, -60}, {-60, -12, 60}, {60, -12, 60});
  w->GroundMesh.addTriangle({-60, -12, -60}, {60, -12, 60}, {60, -12, -60});
  w->GroundShape = std::make_unique<btBvhTriangleMeshShape>(&w->GroundMesh, true);
  auto addStatic = [&](btCollisionShape* shape, Vector3 at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    // Statics are in the static group and collide with everything except that group, so ground and
    // obstacles form no pairs among themselves.
    w->World.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    w->Statics.push_back(std::move(o));
  };
  addStatic(w->GroundShape.get(), {});
  for (const Box& b : StageBoxes()) {
    // Bullet boxes take half extents: a wall of 120 x 3 x 1 becomes 60, 1.5, 0.5.
    w->Shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.Size.x / 2, b.Size.y / 2, b.Size.z / 2)));
    addStatic(w->Shapes.back().get(), b.Center);
  }
  w->Crowd = dtAllocCrowd();
  // Room for 256 agents with a radius of at most 2; the 100 agents of radius 0.5 fit.
  w->Crowd->init(256, 2.0f, nav.Mesh.get());
  dtQueryFilter filter;
  filter.setIncludeFlags(1);
  for (int i = 0; i < kAgents; ++i) {
    const Vector3 at = AgentStart(i);
    // Bullet places a capsule by its centre, so the body is 1 above the agent's foot position.
    btRigidBody* b = w->Body(&w->AgentShape, 1, at + Vector3{0, 1, 0});
    b->setAngularFactor(0);
    w->World.addRigidBody(b);
    w->Agents.emplace_back(b);
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2;
    p.maxAcceleration = 8;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = 6;
    p.pathOptimizationRange = 15;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 1;
    float pos[3] = {at.x, at.y, at.z};
    // The returned index is dropped. An empty crowd fills its slots from 0 upwards, and the frame
    // loop relies on this when it pairs agent i with Agents[i].
    w->Crowd->addAgent(pos, &p);
  }
  // StageBoxes left the generator on its own seed; a fixed seed here makes the shots and pickups
  // repeat from run to run.
  Random::InitState(11);
  Vector3 target = TargetAt(0);
  for (int i = 0; i < kShots; ++i) {
    btRigidBody* b = w->Body(&w->ShotShape, 1, ShotOrigin(target));
    // Bullet still finds this body's contacts but does not push anything apart, which is how a
    // trigger behaves.
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b->setGravity(btVector3(0, 0, 0));
    // Adding a body gives it the world's gravity unless this flag is set, so the flag must come
    // before addRigidBody.
    b->setFlags(BT_DISABLE_WORLD_GRAVITY);
    w->World.addRigidBody(b);
    b->setGravity(btVector3(0, 0, 0));
    w->Shots.emplace_back(b);
    const float a = Random::Range(0.0f, 6.2831853f);
    w->ShotDir.push_back({std::cos(a), 0, std::sin(a)});
    w->ShotAge.push_back(Random::Range(0.0f, kShotLife));
  }
  for (int i = 0; i < kPickups; ++i) {
    btRigidBody* b =
        w->Body(&w->PickupShape, 1, {Random::Range(-30.0f, 30.0f), -11.5f, Random::Range(-30.0f, 30.0f)});
    w->World.addRigidBody(b);
    w->Pickups.emplace_back(b);
    w->PickupTimer.push_back(Random::Range(0.0f, 3.0f));
  }

  Stopwatch bullet, crowd;
  int touching = 0;
  double t = 0;
  auto frame = [&] {
    t += kFrame;
    target = TargetAt(t);
    {
      Stopwatch::Scope s(crowd);
      dtPolyRef ref = 0;
      float tp[3] = {target.x, target.y, target.z}, ext[3] = {2, 4, 2}, nearest[3];
      // Snaps the target to the surface, searching 2 units to each side and 4 up and down. If
      // nothing is found ref stays 0, and the crowd refuses the move requests.
      nav.Query->findNearestPoly(tp, ext, &filter, &ref, nearest);
      for (int i = 0; i < kAgents; ++i) w->Crowd->requestMoveTarget(i, ref, nearest);
      w->Crowd->update(kFrame, nullptr);
      for (int i = 0; i < kAgents; ++i) {
        const float* p = w->Crowd->getAgent(i)->npos;
        // The crowd decides where agents stand and the bodies are simply placed there, with 1
        // added to get from the feet to the capsule's centre.
        btTransform pose(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 1, p[2]));
        w->Agents[size_t(i)]->setWorldTransform(pose);
        // Setting a transform does not wake a sleeping body, so it is activated explicitly.
        w->Agents[size_t(i)]->activate(true);
      }
    }
    // Opened after the crowd's scope has closed, so the two watches never run together. It covers
    // the rest of the frame, queries included.
    Stopwatch::Scope s(bullet);
    for (int i = 0; i < kShots; ++i) {
      btRigidBody* b = w->Shots[size_t(i)].get();
      w->ShotAge[size_t(i)] += kFrame;
      if (w->ShotAge[size_t(i)] >= kShotLife) {
        // The body is reused: an expired shot restarts from a new origin and keeps its direction,
        // with no body created or removed.
        w->ShotAge[size_t(i)] = 0;
        const Vector3 o = ShotOrigin(target);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(o.x, o.y, o.z)));
      }
      const Vector3 v = w->ShotDir[size_t(i)] * kShotSpeed;
      b->setLinearVelocity(btVector3(v.x, v.y, v.z));
      b->activate(true);
    }
    for (int i = 0; i < kPickups; ++i) {
      w->PickupTimer[size_t(i)] -= kFrame;
      if (w->PickupTimer[size_t(i)] > 0) continue;
      w->PickupTimer[size_t(i)] = 3;
      w->Pickups[size_t(i)]->applyCentralImpulse(btVector3(Random::Range(-3.0f, 3.0f), 3.5f, 0));
      w->Pickups[size_t(i)]->activate(true);
    }
    // With 0 substeps Bullet advances by exactly the time given, in one step per call. That makes
    // 300 steps per simulated second, against the engine's 50 fixed steps.
    w->World.stepSimulation(kFrame, 0);
    const int n = w->Dispatcher.getNumManifolds();
    // Walking the contact pairs stands in for the engine's contact callbacks. A pair can exist
    // with no contact points while its bounds merely overlap, hence the test for more than zero.
    for (int i = 0; i < n; ++i) touching += w->Dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    for (int i = 0; i < kRaysPerFrame; ++i) {
      btVector3 from(target.x + static_cast<float>(i) - 4, target.y + 3, target.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, from - btVector3(0, 6, 0));
      w->World.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
    }
    for (int i = 0; i < kOverlapsPerFrame; ++i) {
      btSphereShape sphere(3);
      // The probe is never added to the world; contactTest checks it against the world's objects
      // for this one call.
      btCollisionObject probe;
      probe.setCollisionShape(&sphere);
      probe.setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(target.x + 3.0f * i, target.y, target.z)));
      struct Count : btCollisionWorld::ContactResultCallback {
        int N = 0;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
          // Counts contact points, so one object touching at several points adds more than one.
          ++N;
          return 0;
        }
      } cb;
      w->World.contactTest(&probe, cb);
    }
  };
  for (int s = 0; s < kWarmupSeconds * 300; ++s) frame();
  std::vector<double> b, c;
  for (int s = 0; s < kMeasuredSeconds; ++s) {
    const double b0 = bullet.Total, c0 = crowd.Total;
    for (int f = 0; f < 300; ++f) frame();
    b.push_back((bullet.Total - b0) * 1e3);
    c.push_back((crowd.Total - c0) * 1e3);
    perSecond.push_back(b.back() + c.back());
  }
  // Keeps the contact count observable, so the compiler cannot drop the loop that produces it.
  benchmark::DoNotOptimize(touching);
  bulletMs = Median(b);
  crowdMs = Median(c);
  // The crowd points into the engine's navigation mesh, so it is freed before the scene is reset.
  w.reset();
  Scene::Reset();
  return Median(perSecond);
}

void BM_BattleWorld(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> engineSeconds, naiveSeconds;
    double physicsMs = 0, navMs = 0, bulletMs = 0, crowdMs = 0;
    int hits = 0;
    StepCounts counts;
    const double engineMs = RunEngine(engineSeconds, physicsMs, navMs, hits, counts);
    // RA_BENCH_ENGINE_ONLY=1 skips the comparison (for profiling the engine alone).
    const bool engineOnly = std::getenv("RA_BENCH_ENGINE_ONLY") != nullptr;
    // The variable's presence is what counts, not its value. When the naive run is skipped its
    // figures stay 0, and the ratio is reported as 0 instead of dividing by zero.
    const double naiveMs = engineOnly ? 0 : RunNaive(naiveSeconds, bulletMs, crowdMs);
    state.counters["engine_ms_per_s"] = engineMs;
    state.counters["engine_physics_ms"] = physicsMs;
    state.counters["engine_nav_ms"] = navMs;
    state.counters["naive_ms_per_s"] = naiveMs;
    state.counters["naive_bullet_ms"] = bulletMs;
    state.counters["naive_crowd_ms"] = crowdMs;
    state.counters["ratio"] = naiveMs > 0 ? engineMs / naiveMs : 0;
    state.counters["trigger_hits"] = hits;
    state.counters["fixed_steps"] = static_cast<double>(counts.FixedSteps);
    state.counters["physics_steps"] = static_cast<double>(counts.PhysicsSteps);
    state.counters["frames"] = static_cast<double>(counts.Frames);
    state.counters["nav_updates"] = static_cast<double>(counts.NavUpdates);
    // If the real physics system were still stepped beside its wrapper, Bullet would tick 1,000
    // times in 500 fixed steps and the comparison would fail here. The last condition expects (2 +
    // 8) * 300 = 3,000 frames.
    if (counts.PhysicsSteps != counts.FixedSteps || counts.NavUpdates != counts.Frames ||
        counts.Frames != (kWarmupSeconds + kMeasuredSeconds) * 300)
      state.SkipWithError(("not one step per step: " + std::to_string(counts.PhysicsSteps) + " physics steps in " +
                           std::to_string(counts.FixedSteps) + " fixed steps, " + std::to_string(counts.NavUpdates) +
                           " navigation updates in " + std::to_string(counts.Frames) + " frames")
                              .c_str());
  }
}
// One iteration already holds both complete runs and takes its own medians. The time the library
// prints covers set-up and warm-up as well, so the counters are the figures to compare.
BENCHMARK(BM_BattleWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
