/*
 * Checks what the turret weapons share: the countdown to a shot, the list of monsters in range,
 * and the turning of the barrel. Tests put a weapon on the robot with Wear, place monsters by
 * distance and bearing, and count shots through the fire sound. The weapon aims at the first entry
 * of ATKTargetList, so the order in which monsters are added and stepped decides its target. A
 * frame lasts 0.02 s, so the first 2 s countdown takes about 100 frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "game/View/Equip/Weapon/Weapon12.h"
#include "tests/game/View/BattleFixture.h"

namespace gametest {

using namespace engine;
using game::TurretWeapon;

namespace {

class TurretWeaponTest : public BattleTest {
 protected:
  // The play count of the fire sound stands in for shots, which works for weapons that launch no
  // projectile too.
  static int Shots(TurretWeapon* w) { return w->FireAudio->PlayCount(); }
  // Frames (from now) at which the weapon's next `n` shots leave.
  std::vector<int> ShotFrames(TurretWeapon* w, int n, int maxFrames) {
    // A frame with several shots is entered once for each. The result is shorter than `n` when
    // `maxFrames` runs out first, so callers check its size before reading it.
    std::vector<int> frames;
    int before = Shots(w);
    for (int f = 1; f <= maxFrames && static_cast<int>(frames.size()) < n; ++f) {
      Host.Step();
      for (int now = Shots(w); before < now; ++before) frames.push_back(f);
    }
    return frames;
  }
  // Degrees between the model's forward and the level line to the target.
  static float AimError(TurretWeapon* w, GameObject* target) {
    Vector3 to = target->GetTransform()->Position() - w->Model->Position();
    // Drops the height difference, since the barrel turns only about the vertical and could not
    // close it.
    to.y = 0;
    return Vector3::Angle(w->Model->Forward(), to);
  }
};

TEST_F(TurretWeaponTest, FirstShotComesTwoSecondsAfterEquippingThenOneEveryCooldownPlusAFrame) {
  // Every weapon that shoots once per ready, by art id.
  for (int art : {1, 4, 6, 7, 9, 10, 12, 14, 5, 11}) {
    GameObject* monster = AddMonster(AroundRobot(5, 30));
    auto item = Item(1100 + art);
    TurretWeapon* w = Wear(art, item);
    const std::vector<int> frames = ShotFrames(w, 2, 600);
    ASSERT_EQ(frames.size(), 2u) << "weapon " << art;
    // About frame 101, with one frame of tolerance; the cooldown after it likewise takes one frame
    // more than its length in seconds.
    EXPECT_NEAR(frames[0], 2.0f / kStep + 1, 1) << "weapon " << art << ": the first shot";
    EXPECT_NEAR(frames[1] - frames[0], item->AttackTime / kStep + 1, 1) << "weapon " << art << ": the cooldown";
    // The weapon and its monster both go before the next row, or their shots and list entries
    // would mix with those of the next weapon.
    Destroy(w->GetGameObject());
    Destroy(monster);
    Host.Step();
  }
}

TEST_F(TurretWeaponTest, RangeListsLiveMonstersInOrderOfEntryAndUnlistsThoseThatLeave) {
  TurretWeapon* w = Wear(1, Item(1101));
  // 30 units is beyond the weapon's range; 6 is inside.
  const Vector3 out = AroundRobot(30, 0);
  struct Row {
    const char* Name;
    bool DeadOnEntry;
    int Colliders;
    size_t ListedAfterEntry;
  };
  const Row rows[] = {
      {"a live monster", false, 1, 1},
      {"a dead monster is not listed", true, 1, 0},
      {"one entry per collider", false, 2, 2},
  };
  for (const Row& r : rows) {
    GameObject* m = AddMonster(out, r.Colliders);
    m->GetComponent<game::MonsterItem>()->IsDie = r.DeadOnEntry;
    // One step outside the range first, so that the move that follows is a real entry, with the
    // dead flag already set.
    Host.Step();
    m->GetTransform()->SetPosition(AroundRobot(6, 200));
    Host.Step();
    EXPECT_EQ(w->ATKTargetList.size(), r.ListedAfterEntry) << r.Name;
    // Dying inside the range keeps the entry; leaving removes it, dead or not.
    m->GetComponent<game::MonsterItem>()->IsDie = true;
    Host.Step();
    EXPECT_EQ(w->ATKTargetList.size(), r.ListedAfterEntry) << r.Name;
    m->GetTransform()->SetPosition(out);
    Host.Step();
    EXPECT_TRUE(w->ATKTargetList.empty()) << r.Name;
    Destroy(m);
    Host.Step();
  }

  // The farther monster enters one step before the nearer one, so the order of the list can come
  // only from the order of entry.
  GameObject* first = AddMonster(AroundRobot(9, 90));
  Host.Step();
  GameObject* second = AddMonster(AroundRobot(3, 270));
  Host.Step();
  ASSERT_EQ(w->ATKTargetList.size(), 2u);
  EXPECT_EQ(w->ATKTargetList[0].Get(), first);
  EXPECT_EQ(w->ATKTargetList[1].Get(), second);
}

TEST_F(TurretWeaponTest, AimsAtTheFirstListedMonsterNotTheNearestAndDropsItOnceDestroyed) {
  auto item = Item(1101);
  item->AttackTime = 0;  // ready on every frame after a shot
  TurretWeapon* w = Wear(1, item);
  GameObject* first = AddMonster(AroundRobot(10, 90));
  Host.Step();
  GameObject* nearer = AddMonster(AroundRobot(3, 270));
  // 2.4 s, enough for the barrel to turn the 90 or so degrees and for the first countdown to end.
  Host.Run(120);
  EXPECT_LT(AimError(w, first), 0.1f);
  ASSERT_GT(Shots(w), 0);

  Destroy(first);
  Host.Step();  // the monster leaves play at the end of this frame, with no exit
  const int shots = Shots(w);
  const Quaternion aim = w->Model->Rotation();
  // This frame is spent on removing the dead entry: no turn and no shot. The values saved above
  // are compared against it.
  Host.Step();
  EXPECT_EQ(w->ATKTargetList.size(), 1u) << "the destroyed entry is dropped";
  EXPECT_EQ(Shots(w), shots) << "and nothing fires in that frame";
  EXPECT_TRUE(w->Model->Rotation() == aim) << "nor does the barrel turn";
  const float before = AimError(w, nearer);
  Host.Step();
  // One frame of turning is 200 * 0.02 = 4 degrees. The next monster stands on the opposite side,
  // so the full 4 degrees are there to be turned.
  EXPECT_NEAR(before - AimError(w, nearer), 200 * kStep, 0.05f) << "then it turns toward the next one";
  EXPECT_EQ(Shots(w), shots + 1) << "and may fire before it points at it";
}

TEST_F(TurretWeaponTest, TurnsAtTwoHundredDegreesASecondAndLandsExactlyOnTheAim) {
  TurretWeapon* w = Wear(4, Item(1104));
  Host.Step();
  const Vector3 robotForward = Robot()->GetTransform()->Forward();
  // Bearing in degrees from +z towards +x, so that the monster can be placed 150 degrees off the
  // robot's forward.
  const float bearing = std::atan2(robotForward.x, robotForward.z) * 180.0f / 3.14159265f;
  GameObject* m = AddMonster(AroundRobot(7, bearing + 150));
  float error = AimError(w, m);
  const float start = error;
  ASSERT_NEAR(error, 150, 3);
  int frames = 0;
  while (error > 0.05f && frames < 100) {
    Host.Step();
    ++frames;
    const float now = AimError(w, m);
    // Each frame takes off 4 degrees, or whatever is left if that is less, so the barrel does not
    // swing past its target.
    EXPECT_NEAR(error - now, std::min(error, 200 * kStep), 0.05f) << "frame " << frames;
    error = now;
    const Vector3 f = w->Model->Forward();
    EXPECT_NEAR(f.y, 0, 1e-4f) << "the barrel turns about the vertical only";
  }
  // From 150 degrees: 150 / 4 = 37.5, so 38 frames, the last of them a shorter turn.
  EXPECT_EQ(frames, static_cast<int>(std::ceil(start / (200 * kStep))));
}

TEST_F(TurretWeaponTest, TheRobotsDeathHoldsFireButTheSentryGunsAndTheCooldownGoesOn) {
  struct Row {
    int Art;
    bool FiresWhileDead;
  };
  for (const Row& r : {Row{1, false}, Row{14, false}, Row{7, false}, Row{12, true}}) {
    GameObject* m = AddMonster(AroundRobot(6, 45));
    TurretWeapon* w = Wear(r.Art, Item(1100 + r.Art));
    KillRobot();
    // 3.2 s, well past the 2 s countdown, so a weapon that stays silent is held back by the
    // robot's death and not by its cooldown.
    Host.Run(160);
    EXPECT_EQ(Shots(w) > 0, r.FiresWhileDead) << "weapon " << r.Art;
    if (!r.FiresWhileDead) {
      EXPECT_TRUE(w->CanFire) << "weapon " << r.Art << " becomes ready all the same";
    }
    // The robot is shared by all rows and has to be alive again for the next one.
    ReviveRobot();
    Destroy(w->GetGameObject());
    Destroy(m);
    Host.Step();
  }
}

TEST_F(TurretWeaponTest, OutsidePlayTheBarrelRestsAndTheCooldownRestartsEveryFrame) {
  TurretWeapon* w = Wear(1, Item(1101));
  GameObject* m = AddMonster(AroundRobot(6, 100));
  Host.Run(150);
  ASSERT_GT(Shots(w), 0);
  // The weapon's node is pinned to its mount whatever moved it.
  w->GetTransform()->SetLocalPosition({1, 2, 3});
  w->GetTransform()->SetLocalEulerAngles({0, 40, 0});
  Model->GameStage = game::GameModel::GameStageType::GameOver;
  const int shots = Shots(w);
  for (int f = 0; f < 200; ++f) {
    Host.Step();
    ASSERT_TRUE(w->Model->LocalRotation() == Quaternion::Identity());
    // The countdown is set back to its full 2 s in each of these frames, so none of the time
    // outside play counts towards the next shot.
    ASSERT_EQ(w->FireTime, 2.0f);
    ASSERT_FALSE(w->CanFire);
  }
  EXPECT_TRUE(w->GetTransform()->LocalPosition() == Vector3::Zero());
  EXPECT_TRUE(w->GetTransform()->LocalRotation() == Quaternion::Identity());
  EXPECT_EQ(Shots(w), shots);
  EXPECT_FALSE(w->ATKTargetList.empty()) << "the range keeps listing outside play";

  Model->GameStage = game::GameModel::GameStageType::GamePlaying;
  const std::vector<int> frames = ShotFrames(w, 1, 200);
  ASSERT_EQ(frames.size(), 1u);
  // At least 100 frames: the full countdown runs again after play resumes.
  EXPECT_GE(frames[0], 2.0f / kStep);
  (void)m;
}

}  // namespace
}  // namespace gametest
