#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/DeviceVibrator.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "game/Controller/GameOverController.h"
#include "game/Controller/MainGameController.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bag/BagScene.h"
#include "game/Tool/CameraMove.h"
#include "game/VFX/DestroyVFX.h"
#include "game/VFX/RotateOnAxis.h"
#include "game/VFX/VFXMove.h"
#include "game/View/Build/BulidDebrisItem.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

// A run under way: the world built, the game started (analytics off) and the stage's
// difficulty replaced by rows the test sets.
class BattleWorldTest : public WorldTest {
 protected:
  void StartRun() {
    BuildWorld();
    Manager->NotOpenFireBase();
    ASSERT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
    Model->DifficultyLevelConfigDic = {};
  }
  // A row of the current scene (1): spawns `ids` every `makeTime` s while at most `max` live.
  void SetRow(int level, float makeTime, int max, std::vector<int> ids = {1}, int need = 1000) {
    auto row = std::make_shared<game::DifficultyLevelConfigData>();
    row->ScenesType = 1;
    row->DiffLevel = level;
    row->MakeTime = makeTime;
    row->EnemyMAX = max;
    row->EnemyIDList = std::move(ids);
    row->NeedDestroyNum = need;
    Model->DifficultyLevelConfigDic[1].Set(level, row);
  }
  int Monsters() const {
    int n = 0;
    for (Transform* t : Stage()->MonsterList()->Children())
      if (!t->GetGameObject()->IsDestroyPending()) ++n;
    return n;
  }
  int MonstersOfKind(int id) const {
    int n = 0;
    for (Transform* t : Stage()->MonsterList()->Children())
      if (auto* m = t->GetGameObject()->GetComponent<game::MonsterItem>(); m && m->data && m->data->config->ID == id)
        ++n;
    return n;
  }
  void Frames(int n, float seconds) {
    Host.SetFrameSeconds(seconds);
    Host.Run(n);
  }
  static float Fill(const Ref<Image>& bar) { return bar->FillAmount(); }
};

TEST_F(BattleWorldTest, TheSpawnerFillsTheListToOneMoreThanItsLimit) {
  StartRun();
  SetRow(1, 0.4f, 3);
  Frames(60, 0.25f);
  EXPECT_EQ(Monsters(), 4);
  // Every spawn came through the 40-unit ring round the robot.
  for (Transform* t : Stage()->MonsterList()->Children()) {
    const Vector3 d = t->Position() - Robot()->GetTransform()->Position();
    EXPECT_NEAR(std::hypot(d.x, d.z), 40.0f, 1.0f);
  }
}

TEST_F(BattleWorldTest, TheTimerMustPassTheSpawnTimeAndSpawnsOneAFrameWithoutCarryingOver) {
  struct Row {
    const char* Name;
    float MakeTime, Frame;
    int Frames, Spawned;
    float TimerAfter;
  };
  const Row rows[] = {
      {"reaching the time exactly spawns nothing", 0.5f, 0.25f, 2, 0, 0.5f},
      {"the next frame spawns", 0.5f, 0.25f, 3, 1, 0},
      {"a long frame spawns once and drops the excess", 0.1f, 0.3f, 1, 1, 0},
      {"each further long frame spawns once more", 0.1f, 0.3f, 3, 3, 0},
  };
  StartRun();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    // Clear the list between runs of the spawner (the timer stands still meanwhile).
    Model->GameStage = GameModel::GameStageType::GameWaiting;
    for (Transform* t : Stage()->MonsterList()->Children()) Destroy(t->GetGameObject());
    Frames(1, 0.05f);
    Model->GameStage = GameModel::GameStageType::GamePlaying;
    SetRow(1, r.MakeTime, 50);
    Stage()->makeTime = 0;
    Frames(r.Frames, r.Frame);
    EXPECT_EQ(Monsters(), r.Spawned);
    EXPECT_FLOAT_EQ(Stage()->makeTime, r.TimerAfter);
  }
}

TEST_F(BattleWorldTest, TheTimerStandsStillWhileTheListIsOverItsLimitOrNoRunIsPlayed) {
  StartRun();
  SetRow(1, 1.0f, 2);
  for (int i = 0; i < 3; ++i) Manager->AddMonster(1);  // elites push the list over its limit
  Stage()->makeTime = 0.5f;
  Frames(8, 0.25f);
  EXPECT_EQ(Monsters(), 3);
  EXPECT_FLOAT_EQ(Stage()->makeTime, 0.5f);
  // Back at the limit, the timer goes on from where it stood.
  Destroy(Stage()->MonsterList()->GetChild(0)->GetGameObject());
  Frames(1, 0.25f);  // the monster is removed at the end of this frame
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Stage()->makeTime, 1.0f);
  EXPECT_EQ(Monsters(), 2);
  Frames(1, 0.25f);
  EXPECT_EQ(Monsters(), 3);

  for (auto stage : {GameModel::GameStageType::GameOver, GameModel::GameStageType::GameWaiting}) {
    Model->GameStage = stage;
    Destroy(Stage()->MonsterList()->GetChild(0)->GetGameObject());
    Destroy(Stage()->MonsterList()->GetChild(1)->GetGameObject());
    Stage()->makeTime = 0.2f;
    Frames(12, 0.25f);
    EXPECT_EQ(Monsters(), 1);
    EXPECT_FLOAT_EQ(Stage()->makeTime, 0.2f);
    Manager->AddMonster(1);
    Manager->AddMonster(1);
  }
}

TEST_F(BattleWorldTest, ALevelPastTheTableKeepsTheScenesLastRow) {
  StartRun();
  SetRow(1, 100, 10, {1});
  SetRow(2, 0.2f, 10, {2});
  Model->DiffLevel = 7;
  ASSERT_NE(game::ScenesManager::SpawnRow(), nullptr);
  EXPECT_EQ(game::ScenesManager::SpawnRow()->DiffLevel, 2);
  Frames(8, 0.25f);
  EXPECT_EQ(MonstersOfKind(1), 0);
  EXPECT_GE(MonstersOfKind(2), 3);
}

TEST_F(BattleWorldTest, AStageThatCannotSpawnSaysSoOnceByName) {
  enum class Fault { NoStartPoints, NoEnemies, NoRows };
  struct Row {
    Fault Broken;
    const char* Why;
  };
  const Row rows[] = {
      {Fault::NoStartPoints, "has no start points"},
      {Fault::NoEnemies, "has no enemies for level 1"},
      {Fault::NoRows, "has no difficulty rows"},
  };
  StartRun();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Why);
    // A fresh stage for each fault, the previous one gone (and spawning no more meanwhile).
    Stage()->SetEnabled(false);
    Destroy(Stage()->GetGameObject());
    Manager->LoadScenes(1);
    Model->DifficultyLevelConfigDic = {};
    SetRow(1, 0.1f, 10);
    switch (r.Broken) {
      case Fault::NoStartPoints:
        Stage()->StartPointList.clear();
        break;
      case Fault::NoEnemies:
        SetRow(1, 0.1f, 10, {});
        break;
      case Fault::NoRows:
        Model->DifficultyLevelConfigDic = {};
        break;
    }
    LogCapture log;
    const Vector3 robotAt = Robot()->GetTransform()->Position();
    Stage()->InitScenes();
    Frames(20, 0.25f);
    EXPECT_EQ(log.Count(r.Why), 1);
    EXPECT_EQ(log.Count("Stage \"" + Stage()->GetGameObject()->Name + "\""), 1);
    EXPECT_EQ(Monsters(), 0);
    EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
    if (r.Broken == Fault::NoStartPoints) {
      EXPECT_EQ(Robot()->GetTransform()->Position().x, robotAt.x);
    }
  }
}

TEST_F(BattleWorldTest, ARunStartTakesTheStagesSkyOrKeepsTheOneShowing) {
  StartRun();
  auto earlier = std::make_shared<Material>();
  auto own = Stage()->SkyBox;
  ASSERT_NE(own, nullptr);
  RenderSettings::Skybox = earlier;
  Stage()->InitScenes();
  EXPECT_EQ(RenderSettings::Skybox, own);
  RenderSettings::Skybox = earlier;
  Stage()->SkyBox = nullptr;
  Stage()->InitScenes();
  EXPECT_EQ(RenderSettings::Skybox, earlier);
}

TEST_F(BattleWorldTest, TheRobotWalksAtFullSpeedTowardTheSticksAngle) {
  StartRun();
  struct Row {
    Vector2 Stick;
    Vector3 Velocity;
  };
  const float diag = 5 / std::sqrt(2.0f);
  const Row rows[] = {
      {{0, 1}, {0, 0, 5}},      {{1, 0}, {5, 0, 0}},       {{0, -1}, {0, 0, -5}},
      {{-1, 0}, {-5, 0, 0}},    {{0.05f, 0.05f}, {diag, 0, diag}},  // barely pushed: full speed
      {{0, 0}, {0, 0, 5}},                                        // centred but touched: straight up
      {{-0.6f, -0.6f}, {-diag, 0, -diag}},
  };
  game::Player* robot = Robot();
  for (const Row& r : rows) {
    robot->Rig->SetVelocity({1, -3, 1});
    robot->MoveAt(r.Stick);
    const Vector3 v = robot->Rig->Velocity();
    EXPECT_NEAR(v.x, r.Velocity.x, 1e-4f) << r.Stick.x << "," << r.Stick.y;
    EXPECT_NEAR(v.y, 0, 1e-4f) << r.Stick.x << "," << r.Stick.y;
    EXPECT_NEAR(v.z, r.Velocity.z, 1e-4f) << r.Stick.x << "," << r.Stick.y;
  }
  // The HUD passes the on-screen stick itself.
  auto* stick = GameObject::Create("Stick")->AddComponent<Joystick>();
  stick->SetExternalInput({1, 0});
  robot->MoveAt(*stick);
  EXPECT_NEAR(robot->Rig->Velocity().x, 5, 1e-4f);

  // Between runs and once dead the stick does nothing.
  for (int state = 0; state < 2; ++state) {
    robot->Rig->SetVelocity({0, 0, 0});
    Model->GameStage = state == 0 ? GameModel::GameStageType::GameWaiting : GameModel::GameStageType::GamePlaying;
    robot->IsDie = state == 1;
    robot->MoveAt(Vector2{1, 0});
    EXPECT_EQ(robot->Rig->Velocity(), Vector3(0, 0, 0)) << state;
  }
}

TEST_F(BattleWorldTest, TheRobotWalksAcrossTheGroundAndStandsUprightOnIt) {
  StartRun();
  SetRow(1, 1000, 10);
  game::Player* robot = Robot();
  const Vector3 from = robot->GetTransform()->Position();
  robot->GetTransform()->SetRotation(Quaternion::Euler(20, 0, 15));
  for (int i = 0; i < 60; ++i) {
    robot->MoveAt(Vector2{1, 0});
    Frames(1, 1.0f / 60);
  }
  const Vector3 to = robot->GetTransform()->Position();
  EXPECT_GT(to.x - from.x, 3.5f);
  EXPECT_NEAR(to.y, from.y, 0.3f);  // on the floor, neither sunk nor thrown up
  EXPECT_GT(Vector3::Dot(robot->GetTransform()->Up(), Vector3::Up()), 0.999f);
  // The bars face the camera whatever the robot's heading.
  robot->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Frames(2, 1.0f / 60);
  EXPECT_LT(Quaternion::Angle(robot->InfoUI->Rotation(), Quaternion::Euler(60, 0, 0)), 0.01f);
}

TEST_F(BattleWorldTest, AHitSoundsVibratesAndFlashesAndStopsOnlyTheBattleWorldsTweens) {
  StartRun();
  SetRow(1, 1000, 10);
  game::Player* robot = Robot();
  ASSERT_FALSE(robot->ModelRendererList.empty());
  MeshRenderer* body = robot->ModelRendererList.front().Get();
  // A pop-up opening on the screen and a monster's tween in the stage, both under way.
  Transform* popup = GameObject::Create("Popup")->GetTransform();
  popup->SetParent(Manager->UICanvas->GetTransform());
  popup->SetLocalScale(Vector3::One() * 0.3f);
  bool popupDone = false;
  Tween::Scale(popup, 1.0f, 0.3f).OnComplete([&] { popupDone = true; });
  Manager->AddMonster(1);
  Transform* monster = Stage()->MonsterList()->GetChild(0);
  bool monsterDone = false;
  Tween::MoveY(monster, monster->Position().y + 3, 0.3f).OnComplete([&] { monsterDone = true; });
  Frames(2, 0.05f);

  robot->Attacked(30);
  EXPECT_EQ(Model->EnergyHP, 70);
  EXPECT_EQ(robot->HitAudio->PlayCount(), 1);
  EXPECT_EQ(DeviceVibrator::Requests(), std::vector<int64_t>{100});
  EXPECT_TRUE(robot->IsOpenHPEff);
  EXPECT_FALSE(robot->IsDie);
  Frames(2, 0.05f);
  EXPECT_EQ(body->GetMaterial()->MainColor, Color(1, 0, 0, 1));
  Frames(2, 0.05f);
  EXPECT_EQ(body->GetMaterial()->MainColor, Color(1, 1, 1, 1));
  Frames(4, 0.05f);
  EXPECT_TRUE(popupDone);
  EXPECT_FLOAT_EQ(popup->LocalScale().x, 1.0f);
  EXPECT_FALSE(monsterDone);
}

TEST_F(BattleWorldTest, EnergyAtZeroKillsTheRobotOnceAndTheResultScreenOpensAfterTheDelay) {
  StartRun();
  SetRow(1, 1000, 10);
  Model->IsInitFireBase = true;
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  game::Player* robot = Robot();
  Model->EnergyHP = 30;
  robot->Attacked(30);
  EXPECT_TRUE(robot->IsDie);
  EXPECT_EQ(Model->EnergyHP, 0);
  EXPECT_EQ(robot->DieAudio->PlayCount(), 1);
  EXPECT_EQ(robot->VFXList->ChildCount(), 1);  // the death blast
  EXPECT_EQ(DeviceVibrator::Requests().size(), 2u);
  auto events = AnalyticsService::ReadEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "match_completed");
  EXPECT_EQ(std::get<std::string>(events[0].Value), "map1");

  // A hit on the dead robot still sounds, shakes and lowers the energy, but it dies once.
  robot->Attacked(10);
  EXPECT_EQ(Model->EnergyHP, -10);
  EXPECT_EQ(robot->HitAudio->PlayCount(), 2);
  EXPECT_EQ(DeviceVibrator::Requests().size(), 3u);
  EXPECT_EQ(robot->DieAudio->PlayCount(), 1);
  EXPECT_EQ(AnalyticsService::ReadEvents().size(), 1u);

  // The run goes on for 1.5 s, then the result screen opens, once.
  auto* result = Manager->GameOverView()->m_View->GetGameObject();
  Frames(5, 0.25f);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GamePlaying);
  EXPECT_FALSE(result->ActiveSelf());
  Frames(1, 0.25f);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameOver);
  EXPECT_TRUE(result->ActiveSelf());
  EXPECT_TRUE(robot->IsOpenGameOverView);
  EXPECT_TRUE(Stage()->BGM->IsPaused());
  Model->GameStage = GameModel::GameStageType::GameWaiting;
  Frames(12, 0.25f);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);

  // Energy pickups still fill a dead robot, never past the maximum, and do not revive it.
  robot->AddEnergyHP(70);
  EXPECT_EQ(Model->EnergyHP, 60);
  robot->AddEnergyHP(70);
  EXPECT_EQ(Model->EnergyHP, 100);
  EXPECT_TRUE(robot->IsDie);
  // The next run revives it.
  Stage()->InitScenes();
  EXPECT_FALSE(robot->IsDie);
  EXPECT_FALSE(robot->IsOpenGameOverView);
}

TEST_F(BattleWorldTest, BetweenRunsTheRobotStandsOnTheBagScenesDais) {
  StartRun();
  SetRow(1, 1000, 10);
  Robot()->PlayerDie();
  Frames(8, 0.25f);
  ASSERT_EQ(Model->GameStage, GameModel::GameStageType::GameOver);
  Manager->OpenBag();
  const Vector3 point = Manager->MainScenes->BagScene->PlayerPoint->Position();
  Frames(120, 1.0f / 60);
  EXPECT_NEAR(Robot()->GetTransform()->Position().y, point.y, 0.3f);
}

// A recharge or a hit of any size from a table moves the energy as far as it can go and no
// further: a recharge stops at the maximum, nothing wraps round.
TEST_F(BattleWorldTest, EnergyChangesOfAnySizeNeverWrap) {
  constexpr int kTop = std::numeric_limits<int>::max();
  constexpr int kBottom = std::numeric_limits<int>::min();
  struct Row {
    const char* What;
    int Energy;
    std::vector<int> Recharges, Hits;
    int After;
    bool Dead;
  };
  const Row rows[] = {
      {"the largest recharge", 100, {kTop}, {}, 100, false},
      {"the largest recharge at low energy", 1, {kTop, kTop}, {}, 100, false},
      {"two of the most negative recharges", 100, {kBottom, kBottom}, {}, kBottom, false},
      {"the largest hit", 100, {}, {kTop}, 0, true},
      {"the most negative hit", 100, {}, {kBottom}, kTop, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    StartRun();
    SetRow(1, 1000, 10);
    game::Player* robot = Robot();
    Model->EnergyHP = r.Energy;
    for (int n : r.Recharges) robot->AddEnergyHP(n);
    for (int n : r.Hits) robot->Attacked(n);
    EXPECT_EQ(Model->EnergyHP, r.After);
    EXPECT_EQ(robot->IsDie, r.Dead);
    TearDown();
    SetUp();
  }
}

TEST_F(BattleWorldTest, TheEnergyBarsTrailALossEaseUpAGainAndJumpOnABigLoss) {
  StartRun();
  SetRow(1, 1000, 10);
  game::Player* robot = Robot();
  Frames(1, 0.05f);
  robot->Attacked(20);
  Frames(1, 0.05f);
  EXPECT_FLOAT_EQ(Fill(robot->HPBar3), 0.8f);
  EXPECT_FLOAT_EQ(Fill(robot->HPBar), 0.8f);
  EXPECT_GT(Fill(robot->HPBar2), 0.8f);  // the hit bar trails behind
  EXPECT_LT(Fill(robot->HPBar2), 1.0f);
  Frames(60, 0.05f);
  EXPECT_FLOAT_EQ(Fill(robot->HPBar2), 0.8f);
  EXPECT_FALSE(robot->IsOpenHPEff);

  robot->AddEnergyHP(10);
  Frames(1, 0.05f);
  EXPECT_GT(Fill(robot->HPBar), 0.8f);  // the gain bar eases up
  EXPECT_LT(Fill(robot->HPBar), 0.9f);
  EXPECT_FLOAT_EQ(Fill(robot->HPBar2), 0.8f);  // the hit bar waits for the next hit
  Frames(60, 0.05f);
  EXPECT_NEAR(Fill(robot->HPBar), 0.9f, 1e-3f);
  EXPECT_TRUE(robot->IsOpenHPAddEff);

  // A loss of 5 % or less is eased down; a bigger one jumps and ends the easing.
  robot->Attacked(4);
  Frames(1, 0.05f);
  EXPECT_GT(Fill(robot->HPBar), 0.86f + 1e-3f);
  EXPECT_TRUE(robot->IsOpenHPAddEff);
  robot->Attacked(20);
  Frames(1, 0.05f);
  EXPECT_FLOAT_EQ(Fill(robot->HPBar), 0.66f);
  EXPECT_FALSE(robot->IsOpenHPAddEff);
}

TEST_F(BattleWorldTest, TheRobotCollectsPickupsInRangeAndItsFeetOpenGoldOre) {
  StartRun();
  SetRow(1, 1000, 10);
  game::Player* robot = Robot();
  robot->Rig->SetIsKinematic(true);
  const Vector3 at = robot->GetTransform()->Position();
  Model->NowMoney = 0;
  Manager->AddFillReward(1, 10, at + Vector3{2.5f, 0.5f, 0});
  Manager->AddFillReward(1, 10, at + Vector3{12, 0.5f, 0});
  // Pickups have a small body of their own, as their templates give them.
  for (Transform* t : Stage()->VFXList()->Children())
    t->GetGameObject()->AddComponent<SphereCollider>(0.4f)->SetIsTrigger(true);
  Frames(3, 0.05f);
  EXPECT_EQ(Model->NowMoney, 10);  // the near one only

  // The first ore wants two of its points dug: walk past one, then the other.
  Transform* ore = Stage()->GetTransform()->Find("GoldOres/GoldOre1");
  ASSERT_NE(ore, nullptr);
  Transform* points = ore->Find("TriggerList");
  Model->NowMoney = 0;
  Model->DestroyNum = 0;
  for (int i = 0; i < 2; ++i) {
    const Vector3 point = points->GetChild(i)->Position();
    const Vector3 out = (point - ore->Position()).Normalized();
    robot->GetTransform()->SetPosition(Vector3{point.x, at.y, point.z} + out * 1.2f);
    Frames(3, 0.05f);
    EXPECT_EQ(Model->NowMoney, i == 0 ? 0 : 50) << i;
  }
  EXPECT_FLOAT_EQ(Model->DestroyNum, 2);
}

TEST_F(BattleWorldTest, TheCameraFollowsSmoothlyAndHoldsWhileTheRobotIsDead) {
  StartRun();
  SetRow(1, 1000, 10);
  game::Player* robot = Robot();
  Transform* follower = GameObject::Create("Follower")->GetTransform();
  auto* move = follower->GetGameObject()->AddComponent<game::CameraMove>();
  move->offset = {0, 18, -7.5f};
  Rigidbody* body = robot->Rig.Get();
  body->SetIsKinematic(true);
  robot->GetTransform()->SetPosition({10, -12, 4});
  const Vector3 target = Vector3{10, -12, 4} + move->offset;
  Frames(1, 1.0f / 60);
  const float startGap = (Vector3{0, 0, 0} - target).Magnitude();
  const float gap = (follower->Position() - target).Magnitude();
  EXPECT_GT(gap, 0.5f);  // smoothed, not snapped
  EXPECT_LT(gap, startGap);
  Frames(120, 1.0f / 60);
  EXPECT_LT((follower->Position() - target).Magnitude(), 0.01f);

  // Moving again, then dead: the follower stops where it is and keeps its velocity.
  robot->GetTransform()->SetPosition({20, -12, 4});
  Frames(3, 1.0f / 60);
  robot->IsDie = true;
  const Vector3 heldAt = follower->Position();
  const Vector3 heldVelocity = move->_velocity;
  EXPECT_GT(heldVelocity.Magnitude(), 1.0f);
  Frames(60, 1.0f / 60);
  EXPECT_EQ(follower->Position(), heldAt);
  EXPECT_EQ(move->_velocity, heldVelocity);
  robot->IsDie = false;
  Frames(120, 1.0f / 60);
  EXPECT_LT((follower->Position() - (Vector3{20, -12, 4} + move->offset)).Magnitude(), 0.01f);
}

TEST_F(BattleWorldTest, GoldSparksHangForASecondThenFlyToTheGoldCounterAndStayOnIt) {
  StartRun();
  SetRow(1, 1000, 10);
  Frames(120, 1.0f / 60);  // the camera settles behind the robot
  game::MainGameView* hud = Manager->MainGameView()->m_View.Get();
  GameObject* go = GameObject::Create("GoldSparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SimulationSpace = ParticleSimulationSpace::World;
  ps->PlayOnAwake = false;
  ps->Looping = false;
  ps->RateOverTime = 0;
  ps->MaxParticles = 2;
  go->AddComponent<game::VFXMove>();
  // One spark a unit from the counter's point, one a hundred units away.
  const Vector3 goal = hud->GetGoldPoint();
  Particle near, far;
  near.Position = goal + Vector3{0, 0, 1};
  far.Position = goal + Vector3{100, 0, 0};
  for (Particle* p : {&near, &far}) p->RemainingLifetime = p->StartLifetime = 30;
  const Particle both[] = {near, far};
  ps->SetParticles(both);
  Frames(30, 1.0f / 60);
  ASSERT_EQ(ps->ParticleCount(), 2);
  EXPECT_EQ(ps->Particles()[0].Position, near.Position);  // held for the first second
  EXPECT_EQ(ps->Particles()[1].Position, far.Position);
  Frames(40, 1.0f / 60);
  EXPECT_EQ(ps->Particles()[0].Position, hud->GetGoldPoint());  // within a frame's flight: on it
  const float left = Vector3::Distance(ps->Particles()[1].Position, hud->GetGoldPoint());
  EXPECT_LT(left, 100 - 70 * 0.1f);
  EXPECT_GT(left, 100 - 70 * 0.25f);
}

TEST_F(BattleWorldTest, SceneEffectsSpinPinExpireAndRewardOnce) {
  BuildWorld();
  // Spinning on real time goes on while the game stands still; on game time it stops.
  Time::SetTimeScale(0);
  auto* realSpin = GameObject::Create("RealSpin")->AddComponent<game::RotateOnAxis>();
  realSpin->useUnscaledTime = true;
  auto* gameSpin = GameObject::Create("GameSpin")->AddComponent<game::RotateOnAxis>();
  Frames(30, 1.0f / 60);
  EXPECT_NEAR(Quaternion::Angle(realSpin->GetTransform()->Rotation(), Quaternion::Identity()), 15, 0.5f);
  EXPECT_EQ(gameSpin->GetTransform()->Rotation(), Quaternion::Identity());
  Time::SetTimeScale(1);

  // An effect snaps back to its parent's origin and goes at its time; at 0 in its first frame.
  Transform* holder = GameObject::Create("Holder")->GetTransform();
  holder->SetPosition({3, 0, 3});
  auto* effect = GameObject::Create("Effect")->AddComponent<game::DestroyVFX>();
  effect->GetTransform()->SetParent(holder);
  auto* instant = GameObject::Create("Instant")->AddComponent<game::DestroyVFX>();
  instant->DestroyTime = 0;
  Ref<GameObject> effectRef(effect->GetGameObject()), instantRef(instant->GetGameObject());
  Frames(1, 0.25f);
  EXPECT_FALSE(instantRef);
  effect->GetTransform()->SetPosition({9, 9, 9});
  Frames(1, 0.25f);
  EXPECT_EQ(effect->GetTransform()->Position(), Vector3(3, 0, 3));
  Frames(5, 0.25f);
  EXPECT_TRUE(effectRef);
  Frames(1, 0.25f);
  EXPECT_FALSE(effectRef);

  // A piece that lies on the debris layer from the start makes its reward at once, once.
  int made = 0;
  auto reward = std::make_shared<Template>(Template{"Reward", [&made] {
    ++made;
    return GameObject::Create("Reward");
  }});
  GameObject* piece = GameObject::Create("Piece");
  piece->SetLayerName("BulidDebris");
  auto* debris = piece->AddComponent<game::BulidDebrisItem>();
  debris->RewardVFX = reward;
  Frames(1, 0.05f);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(piece->GetTransform()->ChildCount(), 1);
  piece->Layer = 0;
  Frames(5, 0.05f);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace gametest
