/*
 * Checks the shots that fly in a straight line: speed, lifetime, which tags they react to, and how
 * many strikes they deal before they end. Tests fire along +x from a muzzle high above the stage
 * and place monsters or tagged boxes at known distances, so a distance and a speed tell when a
 * contact is due. A frame lasts 0.02 s: a shot at speed 20 covers 0.4 units in it. The Ref to a
 * shot turns false once the shot has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Physics/BoxCollider.h"
#include "game/View/Bullet/MonsterBullet1.h"
#include "game/View/Bullet/PlayerBullet1.h"
#include "game/View/Bullet/PlayerBullet4.h"
#include "game/View/Bullet/PlayerBullet6.h"
#include "tests/game/View/BattleFixture.h"

namespace gametest {

using namespace engine;
using game::BulletBase;

namespace {

// Straight shots fly high above the stage, where nothing but the test's own targets stands.
constexpr Vector3 kMuzzle{0, 20, 0};
constexpr Vector3 kEast{1, 0, 0};

class ProjectileTest : public BattleTest {
 protected:
  // A robot shot launched through the equipment form.
  BulletBase* Fire(const std::string& name, float speed, int specialValue = -1, int hurt = 10) {
    BulletBase* shot = Spawn(name, kMuzzle, kEast);
    // Each class answers one launch form: MonsterBullet1 takes a bare damage number, the robot's
    // shots take an item. PlayerBullet1 sent through the wrong form stays where it is and deals
    // nothing. `specialValue` goes unused for MonsterBullet1.
    if (name == "MonsterBullet1")
      shot->InitAt(hurt, speed, kEast);
    else
      shot->InitAt(Item(1104, specialValue, hurt), speed, kEast);
    return shot;
  }
  // The tag doubles as the object's name. Syncing hands the new position to the physics, so that
  // the box is met where it was placed.
  GameObject* Solid(const char* tag, Vector3 at) {
    auto* go = GameObject::Create(tag);
    go->Tag = tag;
    go->GetTransform()->SetPosition(at);
    go->AddComponent<BoxCollider>(Vector3{1, 1, 1});
    Physics::SyncTransforms();
    return go;
  }
};

TEST_F(ProjectileTest, StraightShotsFlyTheirLineAtTheirSpeedForTheirLifetime) {
  struct Row {
    const char* Name;
    float LifetimeSeconds;
  };
  const Row rows[] = {{"PlayerBullet1", 1}, {"PlayerBullet2", 1}, {"PlayerBullet3", 1},
                      {"PlayerBullet4", 2}, {"PlayerBullet6", 2}, {"MonsterBullet1", 5}};
  for (const Row& r : rows) {
    BulletBase* shot = Fire(r.Name, 10);
    GameObject* go = shot->GetGameObject();
    EXPECT_TRUE(go->GetTransform()->Forward() == kEast) << r.Name << ": turned along its line at launch";
    // 25 frames at 0.2 units each make 5 units; the tolerance of 0.3 allows for one frame more or
    // less.
    Host.Run(25);
    const Vector3 p = go->GetTransform()->Position();
    EXPECT_NEAR(p.x, 5.0f, 0.3f) << r.Name;
    EXPECT_NEAR(p.y, kMuzzle.y, 1e-3f) << r.Name;
    EXPECT_NEAR(p.z, 0.0f, 1e-3f) << r.Name;
    const int left = FramesUntilGone(go, 400);
    // What remains after the 25 frames already run: 25 for a lifetime of 1 s, 225 for one of 5 s.
    const int expected = static_cast<int>(std::lround(r.LifetimeSeconds / kStep)) - 25;
    EXPECT_NEAR(left, expected, 2) << r.Name << ": lifetime from its first frame";
  }
}

TEST_F(ProjectileTest, AShotThroughAFormItsClassDoesNotAnswerNeitherMovesNorHurts) {
  BulletBase* shot = Spawn("PlayerBullet1", kMuzzle, kEast);
  shot->InitAt(25, 10.0f, kEast);  // the monsters' form
  Host.Run(10);
  EXPECT_TRUE(shot->GetTransform()->Position() == kMuzzle);
  EXPECT_EQ(static_cast<game::PlayerBullet1*>(shot)->FireSpeed, 0);

  // Placed right at the muzzle, because a shot without speed cannot reach a monster further off.
  GameObject* monster = AddMonster(kMuzzle + Vector3{0.3f, 0, 0});
  Host.Run(3);
  EXPECT_EQ(Damage(monster), 0) << "its hit deals 0 damage";
}

TEST_F(ProjectileTest, ContactsEndOrPierceByTagAndHurtWhatTheyStrike) {
  struct Row {
    const char* Name;
    int SpecialValue;
    // Monsters east of the muzzle, at these distances; a building at `Building` when set.
    std::vector<float> Monsters;
    float Building;
    // Matches `Monsters` index by index, so both lists need the same length.
    std::vector<float> Damage;
    bool Ends;
  };
  // For PlayerBullet4 the value is the number of strikes it may deal, with 0 counting as 1: a
  // value of 3 against four monsters gives 10, 10, 10 and 0. A building ends it at once, however
  // many strikes are left.
  const Row rows[] = {
      {"PlayerBullet1", 0, {5}, 0, {10}, true},
      {"PlayerBullet2", 0, {5, 8}, 0, {10, 0}, true},
      {"PlayerBullet3", 0, {5}, 0, {10}, true},
      {"PlayerBullet1", 0, {8}, 5, {0}, true},
      {"PlayerBullet4", 3, {4, 8, 12, 16}, 0, {10, 10, 10, 0}, true},
      {"PlayerBullet4", 1, {4, 8}, 0, {10, 0}, true},
      {"PlayerBullet4", 0, {4, 8}, 0, {10, 0}, true},
      {"PlayerBullet4", 5, {4, 8}, 0, {10, 10}, false},
      {"PlayerBullet4", 3, {4, 12}, 8, {10, 0}, true},
      // The shock shell: the monster struck and one beside it inside its 3.5 radius take
      // the blast, one 6 away does not.
      {"PlayerBullet6", 0, {5, 7.5f, 11}, 0, {10, 10, 0}, true},
      {"PlayerBullet6", 0, {7.5f, 12}, 5, {10, 0}, true},
      {"MonsterBullet1", 0, {5}, 8, {0}, false},
  };
  for (const Row& r : rows) {
    std::vector<GameObject*> monsters;
    for (float d : r.Monsters) monsters.push_back(AddMonster(kMuzzle + kEast * d + Vector3{0, 0, 0}));
    // A distance of 0 stands for no building, so a building cannot be placed at the muzzle itself.
    GameObject* building = r.Building > 0 ? Solid("CanDestroyBuild", kMuzzle + kEast * r.Building) : nullptr;
    Ref<GameObject> shot = Fire(r.Name, 20, r.SpecialValue)->GetGameObject();
    int hitEffects = 0;
    // 45 frames at speed 20 cover 18 units, past the farthest monster at 16, yet stay below the
    // shortest lifetime of 50 frames. A shot gone by then was ended by a contact, not by its age.
    for (int f = 0; f < 45; ++f) {
      Host.Step();
      // The peak over all frames is kept, so an effect that has already vanished by the last frame
      // still counts.
      hitEffects = std::max(hitEffects, EffectsNamed("Hit") + EffectsNamed("Blast"));
    }
    for (size_t i = 0; i < monsters.size(); ++i)
      EXPECT_EQ(Damage(monsters[i]), r.Damage[i]) << r.Name << " SpecialValue " << r.SpecialValue << ", monster " << i;
    EXPECT_EQ(!shot, r.Ends) << r.Name << " SpecialValue " << r.SpecialValue;
    if (r.Ends) {
      EXPECT_GT(hitEffects, 0) << r.Name << ": its hit effect";
    }
    for (GameObject* m : monsters) Destroy(m);
    if (building) Destroy(building);
    // Shots that pierce or pass through everything are still flying and would otherwise reach the
    // next row's monsters.
    if (shot) Destroy(shot.Get());
    Host.Step();
  }
}

TEST_F(ProjectileTest, ShotsPassThroughWhatTheyDoNotCountAndEndOnceEvenOnTwoContactsInOneStep) {
  // Two monsters side by side, both touched in the same physics step: the shot is spent on
  // one of them.
  GameObject* a = AddMonster(kMuzzle + Vector3{5, 0, 0.2f});
  GameObject* b = AddMonster(kMuzzle + Vector3{5, 0, -0.2f});
  // Four units to the side, out of the first shot's path; it serves the lance further down.
  GameObject* twoColliders = AddMonster(kMuzzle + Vector3{5, 0, 4}, 2);
  // This box and the next stand in front of the monsters, so a shot that counted either would end
  // before it reached them.
  Solid("Player", kMuzzle + Vector3{2, 0, 0});
  Solid("Untagged", kMuzzle + Vector3{3, 0, 0});
  Ref<GameObject> shot = Fire("PlayerBullet1", 20)->GetGameObject();
  Host.Run(20);
  EXPECT_FALSE(shot);
  // The sum leaves open which of the two is struck: 10 means exactly one was, 20 would mean both.
  EXPECT_EQ(Damage(a) + Damage(b), 10) << "one strike, not one per contact";

  // A lance counts every tagged collider it enters, so one monster with two of them takes
  // two of its three strikes.
  BulletBase* lance = Spawn("PlayerBullet4", kMuzzle + Vector3{0, 0, 4}, kEast);
  lance->InitAt(Item(1104, 3, 10), 20, kEast);
  Host.Run(20);
  // Two strikes of 10 from a single monster, with one of the three left over.
  EXPECT_EQ(Damage(twoColliders), 20);
}

TEST_F(ProjectileTest, MonsterShotHurtsTheRobotOnceAndIgnoresMonstersAndBuildings) {
  GameObject* monster = AddMonster(kMuzzle + Vector3{3, 0, 0});
  Solid("CanDestroyBuild", kMuzzle + Vector3{5, 0, 0});
  // Two boxes touched together at the same distance: the robot must lose 7 energy once, not 14.
  Solid("Player", kMuzzle + Vector3{8, 0, 0.2f});
  Solid("Player", kMuzzle + Vector3{8, 0, -0.2f});
  const int energy = Model->EnergyHP;
  Ref<GameObject> shot = Fire("MonsterBullet1", 20, -1, 7)->GetGameObject();
  // 12 units of flight, past the boxes at 8 but far short of the 5 s lifetime, so it is the
  // contact that ends the shot.
  Host.Run(30);
  EXPECT_FALSE(shot);
  EXPECT_EQ(Damage(monster), 0);
  EXPECT_EQ(Model->EnergyHP, energy - 7);
  EXPECT_EQ(EffectsNamed("Hit"), 1);
}

}  // namespace
}  // namespace gametest
