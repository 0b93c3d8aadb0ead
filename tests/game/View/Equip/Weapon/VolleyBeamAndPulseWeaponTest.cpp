/*
 * Checks the weapons whose shot is more than one projectile: volleys, an area blast, a laser, a
 * pulse and an energy recharge. Tests wear one weapon, place monsters around the robot, and use
 * ShotFrames to step until the fire sound has played a given number of times; damage, effects and
 * the weapon's own state are read afterwards. Listed monsters are kept in order of entry, with one
 * entry per collider, which decides both who is aimed at and how often a monster is struck. A
 * frame lasts 0.02 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Fx/Bomb.h"
#include "game/View/Bullet/PlayerBullet1.h"
#include "game/View/Equip/Weapon/Weapon11.h"
#include "game/View/Equip/Weapon/Weapon13.h"
#include "game/View/Equip/Weapon/Weapon2.h"
#include "game/View/Equip/Weapon/Weapon3.h"
#include "game/View/Equip/Weapon/Weapon5.h"
#include "game/View/Equip/Weapon/Weapon8.h"
#include "tests/game/View/BattleFixture.h"

namespace gametest {

using namespace engine;

namespace {

class VolleyBeamAndPulseWeaponTest : public BattleTest {
 protected:
  static int Sounds(game::TurretWeapon* w) { return w->FireAudio->PlayCount(); }
  // Frames (from now) at which the weapon plays its next `n` shots.
  std::vector<int> ShotFrames(game::TurretWeapon* w, int n, int maxFrames, const std::function<void(int)>& each = {}) {
    std::vector<int> frames;
    int before = Sounds(w);
    for (int f = 1; f <= maxFrames && static_cast<int>(frames.size()) < n; ++f) {
      Host.Step();
      for (int now = Sounds(w); before < now; ++before) frames.push_back(f);
      // Runs after the frame's shots are counted, so whatever it changes takes effect from the
      // next step on.
      if (each) each(f);
    }
    return frames;
  }
  // Straight projectiles of that name flying under the battle-world holder.
  std::vector<game::PlayerBullet1*> Flying(const std::string& name) const {
    std::vector<game::PlayerBullet1*> out;
    for (Transform* t : Manager->MainScenes->GetTransform()->Children())
      if (t->GetGameObject()->Name == name && !t->GetGameObject()->IsDestroyPending())
        out.push_back(t->GetGameObject()->GetComponent<game::PlayerBullet1>());
    return out;
  }
  int ChildrenNamed(Transform* parent, const std::string& name) const {
    int n = 0;
    for (Transform* t : parent->Children()) n += t->GetGameObject()->Name == name;
    return n;
  }
};

TEST_F(VolleyBeamAndPulseWeaponTest, TwinBurstFiresItsWholeVolleyAlongTheDirectionItBeganWith) {
  // A volley under way fires to its end whatever befalls the robot or the run.
  enum class After { Nothing, RobotDies, PlayEnds };
  struct Row {
    int Shots;
    After FirstShot;
  };
  // Three and five shots show that the volley's length comes from the item's value; the other two
  // rows interrupt it after its first shot.
  for (const Row& r : {Row{3, After::Nothing}, Row{3, After::RobotDies}, Row{3, After::PlayEnds}, Row{5, After::Nothing}}) {
    GameObject* m = AddMonster(AroundRobot(8, 60));
    auto* w = Wear<game::Weapon2>(2, Item(1102, r.Shots));
    // The target slides sideways once the volley has begun, so the barrel turns under it.
    const std::vector<int> frames = ShotFrames(w, r.Shots, 300, [&](int) {
      // Holds from the first shot until the second, so the changes are repeated in the frames
      // between them, with the same result.
      if (Sounds(w) == 1) {
        m->GetTransform()->SetPosition(AroundRobot(8, 150));
        if (r.FirstShot == After::RobotDies) KillRobot();
        if (r.FirstShot == After::PlayEnds) Model->GameStage = game::GameModel::GameStageType::GameOver;
      }
    });
    ASSERT_EQ(static_cast<int>(frames.size()), r.Shots);
    // 0.06 s is 3 frames between shots.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 0.06f / kStep, 1);
    // Five shots take only about 12 frames, less than the 1 s lifetime of PlayerBullet2, so the
    // first is still in flight when they are counted.
    const auto shots = Flying("PlayerBullet2");
    ASSERT_EQ(static_cast<int>(shots.size()), r.Shots);
    for (auto* s : shots) EXPECT_TRUE(s->Direction() == shots.front()->Direction()) << "one frozen direction";
    // More than three times the gap between shots, so an extra shot would have been heard by now.
    Host.Run(10);
    EXPECT_EQ(Sounds(w), r.Shots) << "and no shot beyond the volley";
    ReviveRobot();
    Model->GameStage = game::GameModel::GameStageType::GamePlaying;
    Destroy(w->GetGameObject());
    Destroy(m);
    // 1.2 s outlasts the shots' 1 s lifetime, so the next row counts only its own projectiles.
    Host.Run(60);
  }
}

TEST_F(VolleyBeamAndPulseWeaponTest, TwinBurstWithNoShotsStaysSilentWhileItsCooldownCycles) {
  AddMonster(AroundRobot(8, 60));
  auto* w = Wear<game::Weapon2>(2, Item(1102, 0));
  bool refilled = false;
  for (int f = 0; f < 300; ++f) {
    Host.Step();
    // The first countdown ends near frame 101. A value above 1 s after frame 110 can only come
    // from the timer having been filled again, which shows that an empty volley still completes.
    refilled = refilled || (f > 110 && w->FireTime > 1.0f);
  }
  EXPECT_EQ(Sounds(w), 0);
  EXPECT_TRUE(refilled);
}

TEST_F(VolleyBeamAndPulseWeaponTest, RepeaterSpacesItsShotsClosesItsVolleyAndResumesAnInterruptedOne) {
  GameObject* m = AddMonster(AroundRobot(8, 200));
  auto item = Item(1103, 2);
  auto* w = Wear<game::Weapon3>(3, item);
  std::vector<int> frames = ShotFrames(w, 2, 300);
  ASSERT_EQ(frames.size(), 2u);
  // Frame 101, when the weapon becomes ready. Its first shot comes a further 0.2 s, 10 frames,
  // later.
  const int ready = 2.0f / kStep + 1;
  EXPECT_NEAR(frames[0] - ready, 0.2f / kStep, 1);
  EXPECT_NEAR(frames[1] - frames[0], 0.2f / kStep, 1);
  // The volley closes 0.2 s after its last shot and only then cools down.
  int closed = 0;
  for (int f = 1; f <= 20 && !closed; ++f) {
    Host.Step();
    // CanFire stays true for the whole volley and falls when the volley closes, so its fall marks
    // the start of the cooldown.
    if (!w->CanFire) closed = f;
  }
  EXPECT_NEAR(closed, 0.2f / kStep, 1);
  EXPECT_EQ(w->RapidFireNum, 0);
  frames = ShotFrames(w, 1, 300);
  ASSERT_EQ(frames.size(), 1u);
  // Counted from the close of the volley: the cooldown, then the 0.2 s that precede the first shot
  // of the next one.
  EXPECT_NEAR(frames[0], (item->AttackTime + 0.2f) / kStep + 1, 2);

  // A three-shot volley cut short by the end of play after its first shot fires only the
  // two shots left once play resumes.
  Destroy(w->GetGameObject());
  Host.Step();
  w = Wear<game::Weapon3>(3, Item(1103, 3), 13);
  ASSERT_EQ(ShotFrames(w, 1, 300).size(), 1u);
  Model->GameStage = game::GameModel::GameStageType::GameOver;
  Host.Run(30);
  Model->GameStage = game::GameModel::GameStageType::GamePlaying;
  // Asks for three although two are expected, so that a volley begun anew would be caught by its
  // extra shot.
  EXPECT_EQ(ShotFrames(w, 3, 200).size(), 2u);
  (void)m;
}

TEST_F(VolleyBeamAndPulseWeaponTest, RepeaterPausesItsVolleyWhileNoMonsterIsListed) {
  GameObject* m = AddMonster(AroundRobot(8, 200));
  auto* w = Wear<game::Weapon3>(3, Item(1103, 2));
  ASSERT_EQ(ShotFrames(w, 1, 300).size(), 1u);
  // 40 units is out of range, which empties the list in the middle of the volley.
  m->GetTransform()->SetPosition(AroundRobot(40, 200));
  EXPECT_TRUE(ShotFrames(w, 1, 100).empty());
  m->GetTransform()->SetPosition(AroundRobot(8, 200));
  // 30 frames are far fewer than a new 2 s countdown, so this shot belongs to the interrupted
  // volley.
  EXPECT_EQ(ShotFrames(w, 1, 30).size(), 1u) << "the second shot waits for a listed monster";
}

TEST_F(VolleyBeamAndPulseWeaponTest, BlastCannonStrikesEveryMonsterColliderAroundItsTargetAndBombsTwice) {
  auto item = Item(1105);
  auto* w = Wear<game::Weapon5>(5, item);
  GameObject* target = AddMonster(AroundRobot(9, 20));
  // The target is listed one step before the others exist, which makes it the first entry and so
  // the centre of the blast.
  Host.Step();
  const Vector3 at = target->GetTransform()->Position();
  GameObject* beside = AddMonster(at + Vector3{2, 0, 0});
  GameObject* pair = AddMonster(at + Vector3{0, 0, -2.5f}, 2);
  // Two units beyond the blast's reach, measured from the target and not from the robot.
  GameObject* outside = AddMonster(at + Vector3{0, 0, w->AttackRange + 2});
  // Taken before the shot, so the check below sees only the two explosions this shot adds.
  const int bombs = w->BlastBomb->ExplosionCount();
  ASSERT_EQ(ShotFrames(w, 1, 200).size(), 1u);
  EXPECT_EQ(Damage(target), item->Hurt);
  EXPECT_EQ(Damage(beside), item->Hurt);
  EXPECT_EQ(Damage(pair), 2 * item->Hurt) << "struck once per collider inside";
  EXPECT_EQ(Damage(outside), 0);
  EXPECT_EQ(w->BlastBomb->ExplosionCount(), bombs + 2);
  // An exact match: the bomb is moved to the target's position before it goes off.
  EXPECT_TRUE(w->BlastBomb->GetTransform()->Position() == at);
  EXPECT_EQ(ChildrenNamed(Stage()->VFXList(), "CannonBlast"), 1) << "the blast effect stays in the stage";
}

TEST_F(VolleyBeamAndPulseWeaponTest, LaserShowsWhileMonstersAreListedAndStrikesHalfASecondAfterReady) {
  // The item's own damage differs from its row's: the laser strikes with the row's.
  auto item = Item(1108, -1, 1);
  auto* w = Wear<game::Weapon8>(8, item);
  Host.Step();
  // Nothing is listed yet, so the beam starts hidden.
  EXPECT_FALSE(w->Laser->ActiveSelf());
  GameObject* m = AddMonster(AroundRobot(6, 300));
  Host.Step();
  EXPECT_TRUE(w->Laser->ActiveSelf()) << "the beam shows at once";
  int struck = 0;
  // Starts at 2 because one frame has already passed since the monster was added.
  for (int f = 2; f <= 200 && !struck; ++f) {
    Host.Step();
    if (Damage(m) > 0) struck = f;
  }
  // About frame 126: 2 s to become ready and 0.5 s before the strike lands.
  EXPECT_NEAR(struck, (2.0f + 0.5f) / kStep + 1, 2);
  EXPECT_EQ(Damage(m), item->config->Hurt);
  Vector3 reach = m->GetTransform()->Position() - w->Laser->GetTransform()->Position();
  // Only the level distance counts, because the beam's z scale is compared with its reach along
  // the ground.
  reach.y = 0;
  EXPECT_NEAR(w->Laser->GetTransform()->LocalScale().z, reach.Magnitude(), 0.05f) << "the beam ends on its target";

  // The list empties during the wait: no strike, and the beam goes out.
  KillRobot();
  // 2 s without a strike, although the beam keeps showing; the damage must stay at that of the
  // first strike.
  Host.Run(100);
  EXPECT_TRUE(w->Laser->ActiveSelf()) << "shown while the robot is dead, monsters listed";
  EXPECT_EQ(Damage(m), item->config->Hurt) << "but no strike";
  ReviveRobot();
  // The weapon may have become ready while the robot was dead, in which case this loop does not
  // step at all.
  for (int f = 0; f < 200 && w->CanFire == false; ++f) Host.Step();
  Host.Step();  // the strike routine has started; its monster now leaves the range
  m->GetTransform()->SetPosition(AroundRobot(40, 300));
  // 0.8 s, longer than the 0.5 s wait, so a strike that still went through would show in the
  // damage.
  Host.Run(40);
  EXPECT_FALSE(w->Laser->ActiveSelf());
  EXPECT_EQ(Damage(m), item->config->Hurt);
}

TEST_F(VolleyBeamAndPulseWeaponTest, PulseStrikesEveryListedMonsterOnceAndDropsTheDestroyedOnes) {
  auto item = Item(1111);
  auto* w = Wear<game::Weapon11>(11, item);
  GameObject* a = AddMonster(AroundRobot(4, 10));
  // A step after each monster fixes the order of the list: the one destroyed later is second, not
  // first.
  Host.Step();
  GameObject* b = AddMonster(AroundRobot(5, 100));
  Host.Step();
  GameObject* c = AddMonster(AroundRobot(4, 190));
  Host.Step();
  GameObject* twice = AddMonster(AroundRobot(5, 280), 2);
  Host.Step();
  // Three monsters with one collider and one with two make five entries.
  ASSERT_EQ(w->ATKTargetList.size(), 5u);
  Destroy(b);
  Host.Step();
  ASSERT_EQ(w->ATKTargetList.size(), 5u) << "only a destroyed first entry leaves before the pulse";
  ASSERT_EQ(ShotFrames(w, 1, 200).size(), 1u);
  // The pulse goes through the whole list, and that is when the destroyed second entry leaves it.
  EXPECT_EQ(w->ATKTargetList.size(), 4u);
  EXPECT_EQ(Damage(a), item->Hurt);
  EXPECT_EQ(Damage(c), item->Hurt);
  EXPECT_EQ(Damage(twice), 2 * item->Hurt) << "listed twice, struck twice";
  EXPECT_TRUE(w->Model->LocalRotation() == Quaternion::Identity()) << "the pulse never turns";
  EXPECT_EQ(ChildrenNamed(Robot()->GetTransform(), "Pulse"), 1) << "its ring follows the robot";
}

TEST_F(VolleyBeamAndPulseWeaponTest, PulsePushesAlongTheRobotsForwardWhicheverWayItWalks) {
  auto item = Item(1111);
  struct Row {
    const char* Name;
    Vector2 Stick;
    float Bearing;  // of the walk
  };
  const Row rows[] = {
      {"walking right", {1, 0}, 90}, {"walking left", {-1, 0}, 270},
      {"walking back", {0, -1}, 180}, {"walking forward", {0, 1}, 0},
  };
  game::Player* robot = Robot();
  for (const Row& r : rows) {
    auto* w = Wear<game::Weapon11>(11, item);
    // Ready, with nothing in range yet.
    for (int f = 0; f < 300 && !w->CanFire; ++f) Host.Step();
    ASSERT_TRUE(w->CanFire) << r.Name;
    // Well under way before anything comes in reach.
    for (int f = 0; f < 25; ++f) {
      // The stick is given anew before every step so that the robot keeps walking, here and while
      // the pulse is awaited.
      robot->MoveAt(r.Stick);
      Host.Step();
    }
    GameObject* m = AddMonster(AroundRobot(3, r.Bearing));
    auto* monster = m->GetComponent<game::MonsterItem>();
    // The knock-back is applied through this body, and its velocity is what the test reads as the
    // push.
    monster->Rig = m->GetComponent<Rigidbody>();
    int pulses = 0;
    for (int f = 0; f < 10 && pulses == 0; ++f) {
      robot->MoveAt(r.Stick);
      Host.Step();
      // The weapon is new in each row, so its count starts at zero and needs no earlier value to
      // compare with.
      pulses = Sounds(w);
    }
    ASSERT_EQ(pulses, 1) << r.Name;
    // The knock-back leaves along the push, whatever way the robot walks.
    const Vector3 push = monster->Rig->Velocity();
    EXPECT_NEAR(push.Magnitude(), game::MonsterItem::kKnockbackSpeedPerUnit, 0.01f) << r.Name;
    // A dot product above 0.999 allows a deviation of about 2.5 degrees.
    EXPECT_GT(Vector3::Dot(push.Normalized(), robot->GetTransform()->Forward()), 0.999f) << r.Name;
    Destroy(m);
    Destroy(w->GetGameObject());
    Host.Step();
  }
}

TEST_F(VolleyBeamAndPulseWeaponTest, RechargerGivesEnergyEveryCooldownWhileTheRobotLives) {
  auto item = Item(1113);
  const int gain = item->config->SpecialValue;
  // Two and a half gains short of full. With a gain of 10, 25 are missing: the first two recharges
  // leave 15 and then 5, the third is capped at the maximum, and the fourth plays with nothing to
  // add.
  Model->EnergyHP = Model->EnergyHPMAX - 2 * gain - gain / 2;
  auto* w = Wear<game::Weapon13>(13, item);
  std::vector<int> frames = ShotFrames(w, 4, 1000);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_NEAR(frames[0], 2.0f / kStep + 1, 1);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], item->AttackTime / kStep + 1, 1);
  EXPECT_EQ(Model->EnergyHP, Model->EnergyHPMAX) << "capped, and the recharge still plays at full energy";
  EXPECT_GE(ChildrenNamed(Robot()->EquipHoleList->Parent(), "Recharge"), 1);

  // Far below the maximum, so unchanged energy shows that no recharge took place and not that the
  // cap held it.
  Model->EnergyHP = 10;
  KillRobot();
  // 8 s of waiting with a dead robot; the cooldown still runs out in that time, as the last check
  // shows.
  EXPECT_TRUE(ShotFrames(w, 1, 400).empty());
  EXPECT_EQ(Model->EnergyHP, 10);
  EXPECT_TRUE(w->CanFire) << "a dead robot leaves it waiting ready";
}

}  // namespace
}  // namespace gametest
