#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Tween/Tween.h"
#include "game/Controller/MainGameController.h"
#include "engine/Physics/SphereCollider.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/Monster/MonsterBulletItem.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/game/View/Monster/MonsterFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;
using game::MonsterItem;

namespace {

TEST_F(MonsterTest, DistanceDecidesBetweenStrikeChaseHurryAndLeaving) {
  struct Case {
    const char* Name;
    int Type;
    float Distance;
    bool Strikes;
    float Speed;  // agent speed when chasing (row speed 4)
    bool Leaves;
  };
  const Case cases[] = {
      {"exactly at the attack range it strikes", 3, 2.0f, true, 0, false},
      {"just beyond the range it chases", 3, 2.01f, false, 4, false},
      {"kind 2 beyond 30 hurries", 2, 31, false, 8, false},
      {"kind 2 between range and 30 walks", 2, 29, false, 4, false},
      {"kind 2 far away hurries, never leaves", 2, 60, false, 8, false},
      {"kind 1 beyond 50 leaves", 1, 50.5f, false, 0, true},
      {"kind 1 at 50 chases", 1, 50, false, 4, false},
      {"kind 3 far away walks on", 3, 60, false, 4, false},
  };
  for (const Case& c : cases) {
    auto row = Row(c.Type);
    row->AttackTime = 0;  // ready on its first frame
    Ref<MonsterItem> m = Spawn(row, {c.Distance, 0, 0});
    Model->EnergyHP = 100;
    Host.Step();
    EXPECT_EQ(Gone(m), c.Leaves) << c.Name;
    EXPECT_EQ(Model->EnergyHP, c.Strikes ? 95 : 100) << c.Name;
    if (!c.Leaves) {
      EXPECT_EQ(m->NavAI->IsStopped(), c.Strikes) << c.Name;
      if (!c.Strikes) {
        EXPECT_FLOAT_EQ(m->NavAI->Speed(), c.Speed) << c.Name;
        EXPECT_EQ(m->NavAI->Destination(), RobotAt) << c.Name;
      }
    }
    // Leaving is not dying: no score, no drops, no effect.
    EXPECT_EQ(Model->DestroyNum, 0) << c.Name;
    EXPECT_EQ(Effects("Strike"), c.Strikes ? 1 : 0) << c.Name;
    EXPECT_EQ(Effects("Dollar") + Effects("Battery") + Effects("Blast"), 0) << c.Name;
    if (m) Destroy(m->GetGameObject());
    Host.Step();
    for (Transform* t : Stage()->VFXList()->Children()) Destroy(t->GetGameObject());
    Host.Step();
  }
}

TEST_F(MonsterTest, StrikesAreReadyAfterTheirCooldownAndOnlyWhileTheRunIsPlayed) {
  Ref<MonsterItem> m = Spawn(Row(), {1, 0, 0});
  std::vector<double> strikes;
  int energy = Model->EnergyHP;
  auto play = [&](double seconds) {
    for (double t = 0; t < seconds; t += Host.FrameSeconds()) {
      Host.Step();
      if (Model->EnergyHP < energy) strikes.push_back(Time::TimeSinceStart());
      energy = Model->EnergyHP;
    }
  };
  const double start = Time::TimeSinceStart();
  play(3.1);
  ASSERT_EQ(strikes.size(), 3u);
  // The first one second after spawning, then one a second (and a frame).
  EXPECT_NEAR(strikes[0] - start, 1.0, 0.05);
  EXPECT_NEAR(strikes[1] - strikes[0], 1.0, 0.05);
  EXPECT_EQ(Model->EnergyHP, 85);
  EXPECT_EQ(m->AttackAudio->PlayCount(), 3);
  // Each strike leaves its effect in the stage's effect list, as its template is built.
  EXPECT_EQ(Effects("Strike"), 3);

  // Out of play the countdown stands still; back in play it goes on from where it stood.
  Model->GameStage = GameModel::GameStageType::GameOver;
  const float left = m->fireTime;
  play(2);
  EXPECT_EQ(strikes.size(), 3u);
  EXPECT_FLOAT_EQ(m->fireTime, left);
}

TEST_F(MonsterTest, ShootersLaunchTheirShotFromTheFirePointTowardTheRobot) {
  auto row = Row();
  row->AttackRange = 12;
  row->AttackTime = 0;
  Ref<MonsterItem> m = Spawn(row, {0, 0, 20}, true);
  // Chasing from afar, the model turns to the robot.
  Host.Step();
  EXPECT_EQ(Effects("Shot"), 0);
  m->GetTransform()->SetPosition(RobotAt + Vector3{0, 0, 10});
  const Vector3 muzzle = m->FirePoint->Position();
  Host.Step();
  ASSERT_EQ(Effects("Shot"), 1);
  auto* shot = Stage()->VFXList()->GetChild(0)->GetGameObject()->GetComponent<ProbeShot>();
  EXPECT_EQ(shot->Launches, 1);
  EXPECT_EQ(shot->Hurt, 5);
  EXPECT_FLOAT_EQ(shot->Speed, 15);
  EXPECT_NEAR(shot->Direction.z, -1, 1e-3f);
  EXPECT_TRUE(Vector3::Distance(shot->GetTransform()->Position(), muzzle) < 1e-4f);
  // A shot is not a strike: the robot is hurt only if the projectile reaches it.
  EXPECT_EQ(Model->EnergyHP, 100);
  EXPECT_EQ(m->AttackAudio->PlayCount(), 1);
}

TEST_F(MonsterTest, AHitFlashesKnocksBackAndShowsTheBarForTwoSeconds) {
  // Without a walkable surface the push alone moves it (walking would add its own steps).
  NavMesh::Clear();
  Ref<MonsterItem> m = Spawn(Row(), {0, 0, 10});
  Host.Step();
  const Vector3 before = m->GetTransform()->Position();
  m->Attacked(6, {1, 0, 0});
  EXPECT_EQ(Emission(m.Get()), Color::White());
  EXPECT_TRUE(m->NavAI->IsStopped());
  EXPECT_EQ(m->Rig->Velocity(), (Vector3{10, 0, 0}));
  Host.Step();
  EXPECT_TRUE(m->InfoUI->ActiveSelf());
  EXPECT_FLOAT_EQ(m->HPImage->FillAmount(), 24.0f / 30.0f);
  // Outside its attack range the next behaviour step sets it walking again at once.
  EXPECT_FALSE(m->NavAI->IsStopped());

  // A second hit while the flash runs does not start another: it still ends 0.15 s after
  // the first.
  Host.RunSeconds(0.1);
  m->Attacked(1, {1, 0, 0});
  Host.RunSeconds(0.06);
  EXPECT_EQ(Emission(m.Get()), Color(0, 0, 0, 1));
  EXPECT_FALSE(m->IsFlash);
  // The knock-back ends 0.2 s after the second hit in any case.
  Host.RunSeconds(0.1);
  EXPECT_EQ(m->Rig->Velocity(), Vector3::Zero());
  // Pushed along the hit, not across it.
  const Vector3 pushed = m->GetTransform()->Position() - before;
  EXPECT_GT(pushed.x, 1.5f);
  EXPECT_NEAR(pushed.z, 0, 0.01f);
  // A hit after the flash has ended flashes again.
  m->Attacked(1, {0, 0, 1});
  EXPECT_EQ(Emission(m.Get()), Color::White());

  Host.RunSeconds(1.9);
  EXPECT_TRUE(m->InfoUI->ActiveSelf());
  Host.RunSeconds(0.2);
  EXPECT_FALSE(m->InfoUI->ActiveSelf());
}

TEST_F(MonsterTest, ADeathPaysOnceHoweverManyHitsLandInItsFrame) {
  struct Case {
    const char* Name;
    int Gold, Energy, Score;
    int Dollars, Batteries;
  };
  const Case cases[] = {
      {"gold, energy and score", 10, 4, 1, 1, 1},
      {"no energy to drop", 10, 0, 2, 1, 0},
      {"nothing at all", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Model->DestroyNum = 0;
    auto row = Row();
    row->RewardGold = c.Gold;
    row->RewardEnergy = c.Energy;
    row->RewardDestroyNum = c.Score;
    Ref<MonsterItem> m = Spawn(row, {0, 0, 10});
    Host.Step();
    // Three projectiles and a blast that finds two of its colliders, all in one frame.
    for (int hit = 0; hit < 5; ++hit) m->Attacked(30, {0, 0, 1});
    EXPECT_TRUE(m->IsDie) << c.Name;
    EXPECT_FLOAT_EQ(Model->DestroyNum, static_cast<float>(c.Score)) << c.Name;
    EXPECT_EQ(Effects("Dollar"), c.Dollars) << c.Name;
    EXPECT_EQ(Effects("Battery"), c.Batteries) << c.Name;
    EXPECT_EQ(Effects("Blast"), 1) << c.Name;
    // No flash or knock-back for the hits that killed it.
    EXPECT_EQ(Emission(m.Get()), Color::Black()) << c.Name;
    Host.Step();
    EXPECT_FALSE(m) << c.Name;
    for (Transform* t : Stage()->VFXList()->Children()) Destroy(t->GetGameObject());
    Host.Step();
  }
}

TEST_F(MonsterTest, ADeathPastTheLastLevelStillPaysAndRemovesTheMonster) {
  Model->DiffLevel = 999;
  Ref<MonsterItem> m = Spawn(Row(), {0, 0, 10});
  m->Attacked(100, {0, 0, 1});
  EXPECT_FLOAT_EQ(Model->DestroyNum, 1);
  EXPECT_EQ(Effects("Dollar"), 1);
  EXPECT_EQ(Effects("Battery"), 1);
  Host.Step();
  EXPECT_FALSE(m);
}

TEST_F(MonsterTest, ADeathStopsTheBattleWorldsTweensButNotThoseOfTheScreens) {
  Ref<MonsterItem> m = Spawn(Row(), {0, 0, 10});
  Transform* screen = Manager->MainGameView()->m_View->GetTransform();
  GameObject* lamp = GameObject::Create("Lamp", Stage()->GetTransform());
  bool screenDone = false, worldDone = false;
  Tween::Scale(screen, 1.2f, 0.5f).OnComplete([&] { screenDone = true; });
  Tween::Scale(lamp->GetTransform(), 2.0f, 0.5f).OnComplete([&] { worldDone = true; });
  Host.Step();
  m->Attacked(100, {0, 0, 1});
  Host.RunSeconds(0.6);
  EXPECT_TRUE(screenDone);
  EXPECT_FALSE(worldDone);
  EXPECT_LT(lamp->GetTransform()->LocalScale().x, 2.0f);
}

TEST_F(MonsterTest, AChaserWalksToTheRobotOverTheGround) {
  // A flat walkable square round the robot.
  const float y = RobotAt.y;
  const std::vector<Vector3> ground{{-30, y, -30}, {-30, y, 30}, {30, y, 30}, {30, y, -30}};
  ASSERT_TRUE(NavMesh::Build(ground, {0, 1, 2, 0, 2, 3}));
  Ref<MonsterItem> m = Spawn(Row(), {0, 0, 20});
  Host.RunSeconds(1);
  const float walked = 20 - Vector3::Distance(m->GetTransform()->Position(), RobotAt);
  EXPECT_GT(walked, 1.5f);
  EXPECT_LT(walked, 4.5f);
  // Turned to face the robot.
  EXPECT_LT(m->Model->Forward().z, -0.95f);
  Host.RunSeconds(6);
  EXPECT_LE(Vector3::Distance(m->GetTransform()->Position(), RobotAt), 2.0f + 0.3f);
  EXPECT_LT(Model->EnergyHP, 100);
  NavMesh::Clear();
}

TEST_F(MonsterTest, APlainMonsterShotHurtsTheRobotOnContactAndLastsThreeSeconds) {
  if (auto* body = Robot()->GetComponent<Rigidbody>()) body->SetEnabled(true);
  GameObject* go = GameObject::Create("Spit", Stage()->VFXList());
  go->GetTransform()->SetPosition(RobotAt + Vector3{0, 1.2f, 4});
  auto* body = go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  go->AddComponent<SphereCollider>(0.3f);
  auto* shot = go->AddComponent<game::MonsterBulletItem>();
  shot->InitAt(7);
  body->SetVelocity({0, 0, -20});
  Ref<GameObject> kept = go;
  Host.RunSeconds(0.5);
  EXPECT_EQ(Model->EnergyHP, 93);
  // It stays on contact and goes at its lifetime.
  EXPECT_TRUE(kept);
  Host.RunSeconds(2.6);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace gametest
