/*
 * Checks the shells that are lobbed at a point on the ground rather than shot straight: their arc,
 * when and how often they strike, and how long they live. Each test launches a shell at a monster,
 * steps the host, and reads the outcome from damage, effects and a Ref that turns false once the
 * shell is destroyed. Seconds become frames by dividing by kStep, 0.02 s, so half a second is 25
 * frames. Rows of one test share a scene, so each row destroys its objects and steps once more
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Fx/Bomb.h"
#include "engine/Tween/Tween.h"
#include "game/View/Bullet/PlayerBullet10.h"
#include "game/View/Bullet/PlayerBullet7.h"
#include "game/View/Bullet/PlayerBullet8.h"
#include "game/View/Bullet/PlayerBullet9.h"
#include "tests/game/View/BattleFixture.h"

namespace gametest {

using namespace engine;

namespace {

constexpr Vector3 kMuzzle{0, -10, 0};
constexpr Vector3 kForward{0, 0, 1};

// Strikes divides the monster's whole damage by that of one hit, so `hurt` must not be zero and a
// partial hit rounds down: 25 damage at 10 a hit counts as 2.
class LobbedProjectileTest : public BattleTest {
 protected:
  template <class T>
  T* Launch(const std::string& name, std::shared_ptr<game::EquipData> item, GameObject* target,
            Vector3 from = kMuzzle) {
    T* shot = Spawn<T>(name, from, kForward);
    // The direction passed here is the same wherever the target stands; the landing point follows
    // from `target`, even when it is well off that line.
    shot->InitAt(std::move(item), 20.0f, kForward, target);
    return shot;
  }
  // Strikes a monster took from shots of `hurt` damage.
  static int Strikes(GameObject* monster, int hurt) { return static_cast<int>(Damage(monster)) / hurt; }
};

TEST_F(LobbedProjectileTest, ShellsArcToTheGroundUnderWhereTheirTargetStoodAtLaunch) {
  struct Row {
    const char* Name;
    float FlightSeconds;
  };
  for (const Row& r : {Row{"PlayerBullet9", 0.5f}, Row{"PlayerBullet10", 2.0f}}) {
    GameObject* target = AddMonster({10, -11.4f, 6});
    auto* shot = Launch<game::BulletBase>(r.Name, Item(1109, 9), target);
    Ref<GameObject> go = shot->GetGameObject();
    // The target's x and z at launch, with y on the ground, 0.6 below the monster's own position.
    const Vector3 end{10, -12, 6};
    // The target walks away at once: the shell keeps to the point fixed at launch.
    target->GetTransform()->SetPosition({-5, -11.4f, -5});
    // About 11.8 for this pair of points, so the peak checked below must pass -11 + 5.9 - 0.6,
    // roughly -5.7.
    const float distance = Vector3::Distance(kMuzzle, end);
    float highest = -100;
    // 25 frames for 0.5 s and 100 for 2 s. Rounding keeps a quotient that falls just under a whole
    // number from losing a frame.
    const int frames = static_cast<int>(std::lround(r.FlightSeconds / kStep));
    std::vector<float> heights;
    for (int f = 0; f < frames && go; ++f) {
      Host.Step();
      // The step may have destroyed the shell, so the Ref is tested again before its transform is
      // read.
      if (!go) break;
      const Vector3 p = go->GetTransform()->Position();
      highest = std::max(highest, p.y);
      heights.push_back(p.y);
    }
    // PlayerBullet10 explodes halfway through its flight; its arc up to then still rises.
    EXPECT_GT(highest, (kMuzzle.y + end.y) / 2 + distance / 2 - 0.6f) << r.Name << ": it visibly arcs";
    // An eighth of the way into the recorded heights: with 25 of them this is index 3, the fourth
    // frame.
    EXPECT_GT(heights[heights.size() / 8], kMuzzle.y) << r.Name << ": it climbs first";
    if (std::string(r.Name) == "PlayerBullet9") {
      ASSERT_TRUE(go);
      EXPECT_TRUE(go->GetTransform()->Position() == end) << "it lands on the end point";
    }
    Destroy(target);
    if (go) Destroy(go.Get());
    Host.Step();
  }
}

// The target stays on the aimed point, so every blast shows as a rise in its damage.
TEST_F(LobbedProjectileTest, MortarBlastsTheGroundPointEveryHalfSecondOneMoreTimeThanItsValue) {
  struct Row {
    int SpecialValue;
    int Blasts;
  };
  // Twenty would be 21 blasts; the 5 s life ends them after 10.
  for (const Row& r : {Row{0, 1}, Row{2, 3}, Row{3, 4}, Row{20, 10}}) {
    GameObject* target = AddMonster({6, -11.4f, 9});
    auto item = Item(1107, r.SpecialValue);
    auto* shot = Launch<game::PlayerBullet7>("PlayerBullet7", item, target);
    Ref<GameObject> go = shot->GetGameObject();
    EXPECT_EQ(EffectsNamed("GroundMark"), 1) << "the ground mark shows at launch";
    std::vector<int> blastFrames;
    int strikes = 0;
    // 300 frames are 6 s, enough to outlast the 5 s life.
    for (int f = 1; f <= 300; ++f) {
      Host.Step();
      // A rise is recorded once per frame, so the list holds the frames in which blasts landed,
      // not the number of hits.
      if (Strikes(target, item->Hurt) > strikes) {
        strikes = Strikes(target, item->Hurt);
        blastFrames.push_back(f);
      }
      // Two frames of slack after the 3 s mark, about frame 152.
      if (f == static_cast<int>(3.0f / kStep) + 2) {
        EXPECT_EQ(EffectsNamed("GroundMark"), 0) << "gone after 3 s";
      }
    }
    EXPECT_EQ(static_cast<int>(blastFrames.size()), r.Blasts) << "SpecialValue " << r.SpecialValue;
    ASSERT_FALSE(blastFrames.empty());
    // About 26 frames to the first blast, and the same again between one blast and the next.
    EXPECT_NEAR(blastFrames[0], 0.5f / kStep + 1, 1);
    for (size_t i = 1; i < blastFrames.size(); ++i) EXPECT_NEAR(blastFrames[i] - blastFrames[i - 1], 0.5f / kStep + 1, 1);
    EXPECT_FALSE(go) << "gone after 5 s";
    Destroy(target);
    Host.Step();
  }
}

// With a value of 3 the shell lands at 0.5 s, burns at about 1.0, 1.5 and 2.0 s and goes with the
// last burn, near frame 101. With 20, the 5 s life leaves room for (5 - 0.5) / 0.5 = 9 burns.
TEST_F(LobbedProjectileTest, NapalmLandsAfterHalfASecondBurnsItsValueTimesThenGoes) {
  struct Row {
    int SpecialValue;
    int Burns;
    float GoneSeconds;
  };
  // The landing step ends a shell with nothing to burn; the 5 s life cuts a long burn.
  for (const Row& r : {Row{0, 0, 0.5f}, Row{3, 3, 0.5f + 3 * 0.5f}, Row{20, 9, 5.0f}}) {
    GameObject* target = AddMonster({4, -11.4f, 8});
    auto item = Item(1109, r.SpecialValue);
    auto* shot = Launch<game::PlayerBullet9>("PlayerBullet9", item, target);
    Ref<GameObject> go = shot->GetGameObject();
    // Zero means the shell is still there; the frame in which it disappears is stored here and
    // ends the loop.
    int gone = 0;
    for (int f = 1; f <= 300 && !gone; ++f) {
      Host.Step();
      // Frame 10 is 0.2 s, well before the landing at 0.5 s.
      if (go && f == 10) {
        EXPECT_TRUE(go->GetTransform()->Find("Model")->GetGameObject()->ActiveSelf()) << "in flight";
      }
      if (!go) gone = f;
    }
    EXPECT_EQ(Strikes(target, item->Hurt), r.Burns) << "SpecialValue " << r.SpecialValue;
    EXPECT_NEAR(gone, r.GoneSeconds / kStep + 1, 2) << "SpecialValue " << r.SpecialValue;
    Destroy(target);
    Host.Step();
  }
}

TEST_F(LobbedProjectileTest, SeekerExplodesOnceInTheAirAfterOneSecond) {
  // A short, low lob so that the monster under the end point is inside the burst.
  GameObject* target = AddMonster({0, -11.4f, 4});
  auto item = Item(1110);
  auto* shot = Launch<game::PlayerBullet10>("PlayerBullet10", item, target, {0, -11, 0});
  Ref<GameObject> go = shot->GetGameObject();
  int gone = 0;
  Vector3 last;
  for (int f = 1; f <= 100 && !gone; ++f) {
    // Read before the step, since a destroyed shell has no position to give; `last` therefore
    // holds the place one frame before the explosion.
    if (go) last = go->GetTransform()->Position();
    Host.Step();
    if (!go) gone = f;
  }
  EXPECT_NEAR(gone, 1.0f / kStep, 1);
  EXPECT_EQ(Strikes(target, item->Hurt), 1);
  EXPECT_GT(last.y, -11.9f) << "in the air";
  EXPECT_LT(last.z, 4 - 0.1f) << "before the end of its path";
  EXPECT_EQ(EffectsNamed("Blast"), 1) << "its blast on the ground below";
}

TEST_F(LobbedProjectileTest, ClearingEveryTweenStopsTheShellWhereItIsButNotItsTimers) {
  // Napalm: stopped in the air, it still lands at 0.5 s where it hangs and burns there.
  GameObject* underTarget = AddMonster({0, -11.4f, 7});
  auto item = Item(1109, 1);
  auto* napalm = Launch<game::PlayerBullet9>("PlayerBullet9", item, underTarget);
  Ref<GameObject> go = napalm->GetGameObject();
  // 0.16 s into a 0.5 s flight, so the shell is well off the ground when its tween is killed.
  Host.Run(8);
  Tween::KillAll();
  const Vector3 stopped = go->GetTransform()->Position();
  ASSERT_GT(stopped.y, kMuzzle.y + 1);
  // A second monster at the hanging point tells a burn up there from one at the original end
  // point, where the other monster stands.
  GameObject* inTheAir = AddMonster(stopped);
  // 28 frames after launch, just past the landing at 25. The 30 frames that follow take in the
  // single burn due at about 1 s.
  Host.Run(20);
  EXPECT_TRUE(napalm->IsBomb);
  EXPECT_TRUE(go->GetTransform()->Position() == stopped);
  Host.Run(30);
  EXPECT_EQ(Strikes(inTheAir, item->Hurt), 1);
  EXPECT_EQ(Strikes(underTarget, item->Hurt), 0);

  // Seeker: still explodes at 1 s, where it stopped.
  auto* seeker = Launch<game::PlayerBullet10>("PlayerBullet10", Item(1110), underTarget);
  go = seeker->GetGameObject();
  Host.Run(10);
  Tween::KillAll();
  const Vector3 held = go->GetTransform()->Position();
  // 10 + 39 = 49 frames, one short of 1 s; the last three carry the shell past its explosion.
  Host.Run(39);
  ASSERT_TRUE(go);
  EXPECT_TRUE(go->GetTransform()->Position() == held);
  Host.Run(3);
  EXPECT_FALSE(go);
}

// The target stands half a unit from the shell, so its zero damage shows that the shell itself
// does not strike; it only lives out its 5 s, 250 frames.
TEST_F(LobbedProjectileTest, TheBombShellOnlySetsOffItsBombAtLaunch) {
  GameObject* target = AddMonster({0, -11.4f, 0.5f});
  auto* shot = Launch<game::PlayerBullet8>("PlayerBullet8", Item(1107), target, {0, -11.4f, 0});
  Ref<GameObject> go = shot->GetGameObject();
  EXPECT_EQ(go->GetComponent<Bomb>()->ExplosionCount(), 1);
  EXPECT_NEAR(FramesUntilGone(go.Get(), 400), 5.0f / kStep, 1);
  EXPECT_EQ(Damage(target), 0);
}

}  // namespace
}  // namespace gametest
