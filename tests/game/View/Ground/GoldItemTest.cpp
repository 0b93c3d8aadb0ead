/*
 * Drives gold ores through a running game and checks when they pay, what they react to and how
 * they leave. The fixture builds the world, starts the run and parks a digging tool far off. A
 * test then builds an ore, touches its points with the tool, and reads the outcome from the shared
 * Model and from the ore itself. Ores are held in a Ref, which tests false once the ore is
 * destroyed, so their lifetime can be checked directly. The world must be built before an ore is
 * made, since ores hang under the stage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/UI/Text.h"
#include "game/Controller/MainGameController.h"
#include "game/View/FillReward/GoldCounter.h"
#include "game/View/Ground/GoldItem.h"
#include "game/View/Ground/GoldTriggerItem.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::GoldItem;

namespace {

// A gold ore with its eight trigger points three units apart along x, and a digging
// collider that the test moves over them.
class GoldOreTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildWorld();
    Host.Step();
    ASSERT_TRUE(Manager->IsGameStarted());
    // With the stage component off, its own updates stay out of the gold and score counts, while
    // its transform still serves as the ores' parent.
    Stage()->SetEnabled(false);
    // Ore() loads this template by the same path, so it has to be registered before the first ore
    // is built.
    Register("Test/OreBurst", [] { return GameObject::Create("OreBurst"); });
    Digger = Tool("DigColl");
  }

  GameObject* Tool(const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->Tag = tag;
    go->GetTransform()->SetPosition(kFar);
    // Kinematic and without gravity, the tool stays where the test puts it and does not drift from
    // kFar between touches.
    go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false, .IsKinematic = true});
    go->AddComponent<SphereCollider>(0.4f)->SetIsTrigger(true);
    return go;
  }

  // triggerNum is how many points must be dug, not how many are built: there are eight in any
  // case. With endDestroy false the ore outlives its payout, so a test can go on touching it.
  GoldItem* Ore(int triggerNum, bool endDestroy = true) {
    // The scope lasts until the function returns, so the ore's fields, its trigger list and all
    // eight points are in place before it closes.
    Scene::BuildScope scope;
    GameObject* go = GameObject::Create("GoldOre", Stage()->GetTransform());
    go->GetTransform()->SetPosition(kOrigin);
    go->AddComponent<AudioSource>();
    auto* ore = go->AddComponent<GoldItem>();
    ore->Gold = 50;
    ore->DestroyScore = 7;
    ore->TriggerNum = triggerNum;
    ore->EndDestroy = endDestroy;
    ore->HaveAtVFX = Resources::Load<Template>("Test/OreBurst");
    GameObject* list = GameObject::Create("TriggerList", go->GetTransform());
    for (int i = 0; i < 8; ++i) {
      GameObject* point = GameObject::Create("Point", list->GetTransform());
      point->GetTransform()->SetLocalPosition({3.0f * static_cast<float>(i), 0, 0});
      point->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
      auto* trigger = point->AddComponent<game::GoldTriggerItem>();
      trigger->GoldItem = ore;
      trigger->TriggerSign = GameObject::Create("Sign", point->GetTransform());
      trigger->TriggerSign->SetActive(false);
    }
    return ore;
  }

  // The tool passes over point i and leaves it again.
  void Touch(GameObject* tool, int i) {
    // The tool's radius of 0.4 and the point's 0.5 meet within 0.9 units, well under the spacing
    // of 3, so one position touches one point.
    tool->GetTransform()->SetPosition(kOrigin + Vector3{3.0f * static_cast<float>(i), 0, 0});
    Host.Run(3);
    // Leaving the point makes a second touch of it a new contact instead of a continuation of the
    // first.
    tool->GetTransform()->SetPosition(kFar);
    Host.Run(3);
  }

  static constexpr Vector3 kOrigin{0, -30, 0};
  static constexpr Vector3 kFar{0, -30, -50};
  GameObject* Digger = nullptr;
};

TEST_F(GoldOreTest, AnOrePaysOnceEveryActivePointHasBeenDug) {
  struct Case {
    const char* Name;
    int TriggerNum;
    std::vector<int> Touched;
    int PaidAfter;  // touches until the payout; 0: never
  };
  const Case cases[] = {
      {"three points, three distinct touches", 3, {0, 2, 1}, 3},
      {"a point touched again adds nothing", 3, {0, 0, 1, 1}, 0},
      {"one point", 1, {0}, 1},
      {"an inactive point counts for nothing", 1, {4, 6}, 0},
      {"no active point", 0, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
      {"more points needed than there are", 9, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
      {"every point, and again", 8, {0, 1, 2, 3, 4, 5, 6, 7, 0, 7}, 8},
  };
  for (const Case& c : cases) {
    Model->NowMoney = 0;
    Model->DestroyNum = 0;
    // The ore must survive its payout here, because the cases go on touching it and its audio
    // source is read at the end.
    Ref<GoldItem> ore = Ore(c.TriggerNum, false);
    for (size_t n = 0; n < c.Touched.size(); ++n) {
      Touch(Digger, c.Touched[n]);
      // In the last case PaidAfter is 8: touches 1 to 7 expect 0 gold, touch 8 expects 50, and
      // touches 9 and 10 still expect 50, which would be 100 or more if the ore paid again.
      const bool paid = c.PaidAfter != 0 && static_cast<int>(n) + 1 >= c.PaidAfter;
      EXPECT_EQ(Model->NowMoney, paid ? 50 : 0) << c.Name << ", touch " << n + 1;
      EXPECT_FLOAT_EQ(Model->DestroyNum, paid ? 7.0f : 0.0f) << c.Name << ", touch " << n + 1;
    }
    EXPECT_EQ(ore->TriggerAudio->PlayCount(), c.PaidAfter ? 1 : 0) << c.Name;
    // The next ore is built at the same origin, so this one has to be gone before the tool comes
    // back to those points.
    Destroy(ore->GetGameObject());
    Host.Step();
  }
}

TEST_F(GoldOreTest, OnlyTheDiggingColliderOpensAPointAndItShowsItsSign) {
  Ref<GoldItem> ore = Ore(2);
  // This tool differs from the digger in its tag alone, so the tag must be what decides. Two
  // points are needed, so the single dig below cannot set off the payout.
  Touch(Tool("Player"), 0);
  EXPECT_EQ(ore->OpenNum, 0);
  Touch(Digger, 0);
  EXPECT_EQ(ore->OpenNum, 1);
  EXPECT_TRUE(ore->TriggerList->GetChild(0)->GetGameObject()->GetComponent<game::GoldTriggerItem>()->TriggerSign->ActiveSelf());
  EXPECT_FALSE(ore->TriggerList->GetChild(1)->GetGameObject()->GetComponent<game::GoldTriggerItem>()->TriggerSign->ActiveSelf());
}

TEST_F(GoldOreTest, TheOresScoreRaisesTheLevelOnlyAtTheNextKill) {
  const int level = Model->DiffLevel;
  auto row = Model->DifficultyLevelConfigDic.At(Model->NowScenesID).At(level);
  // One short of the threshold, the ore's 7 points carry the score to 6 past it. The level still
  // holds, and it moves up when AddDestroyNum next runs.
  Model->DestroyNum = static_cast<float>(row->NeedDestroyNum) - 1;
  Ref<GoldItem> ore = Ore(1);
  Touch(Digger, 0);
  EXPECT_EQ(Model->DiffLevel, level);
  Model->AddDestroyNum(1);
  EXPECT_EQ(Model->DiffLevel, level + 1);
}

TEST_F(GoldOreTest, APaidOreRisesSpinsAndFliesOff) {
  Ref<GoldItem> ore = Ore(1);
  // Counted before the payout, this is also the index at which a newly appended child will appear.
  const int children = ore->GetTransform()->ChildCount();
  Touch(Digger, 0);
  // The payout effect hangs under the ore.
  EXPECT_EQ(ore->GetTransform()->ChildCount(), children + 1);
  EXPECT_EQ(ore->GetTransform()->GetChild(children)->GetGameObject()->Name, "OreBurst");
  EXPECT_TRUE(ore->isDie);
  Host.RunSeconds(0.8);
  ASSERT_TRUE(ore);
  EXPECT_GT(ore->GetTransform()->Position().y, kOrigin.y + 0.5f);
  EXPECT_GT(ore->rotateSpeed, 360);
  Host.RunSeconds(1.3);
  EXPECT_FALSE(ore);
  // The gold was paid at the payout, not on arrival.
  EXPECT_EQ(Model->NowMoney, 50);
}

TEST_F(GoldOreTest, InItsLastFrameTheOreStillFliesAndMayReachTheCounter) {
  // The ore's last two frames, rising and spinning left out: frame A takes its time past 2 s,
  // frame B is its last. It starts `away` flight steps beyond the counter's reach of 1 unit.
  struct Case {
    const char* Name;
    float Away;
    int GoneAfter;  // frames
    int Effects;    // the counter's gold effects
  };
  const Case cases[] = {
      {"reaches the counter in frame A", 0.5f, 1, 1},
      {"reaches the counter in its last frame", 1.5f, 2, 1},
      {"still short of the counter in its last frame", 3, 2, 0},
  };
  const float dt = Host.FrameSeconds();
  // The distance the ore flies in one frame, used as the unit for Away.
  const float flight = GoldItem::kFlySpeed * dt;
  Transform* counter = Manager->MainGameView()->m_View->MoneyText->GetTransform();
  Host.RunSeconds(1);  // the camera, and the counter's point with it, settle
  for (const Case& c : cases) {
    const int effects = counter->ChildCount();
    Ref<GoldItem> ore = Ore(1);
    Touch(Digger, 0);
    ASSERT_TRUE(ore->isDie) << c.Name;
    ore->StartTime = 2 - dt / 2;
    ore->floatSpeed = 0;
    ore->acceleration = 0;
    const Vector3 point = game::GoldCounter::Point();
    // The offset's direction has length 1 (0.36 + 0.64), so the ore starts 1 + Away * flight from
    // the point. With Away 1.5 it is half a step outside the reach after frame A and half a step
    // inside after frame B. With 3 it is still one step outside after B.
    ore->GetTransform()->SetPosition(point + Vector3{0.6f, -0.8f, 0} * (1 + c.Away * flight));
    int frames = 0;
    // The limit is one more than the largest expected count, so an ore that fails to vanish gives
    // a failed check and not an endless loop.
    while (ore && frames < 3) {
      Host.Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.GoneAfter) << c.Name;
    Host.Step();  // the effect is started for the next frame
    EXPECT_EQ(counter->ChildCount() - effects, c.Effects) << c.Name;
  }
}

TEST_F(GoldOreTest, AnOreThatStaysKeepsItsPlaceAfterThePayout) {
  Ref<GoldItem> ore = Ore(1, false);
  Touch(Digger, 0);
  // Three seconds is longer than the two-second flight of an ore that leaves, so a late departure
  // would show.
  Host.RunSeconds(3);
  ASSERT_TRUE(ore);
  EXPECT_EQ(ore->GetTransform()->Position(), kOrigin);
  EXPECT_EQ(Model->NowMoney, 50);
}

}  // namespace
}  // namespace gametest
