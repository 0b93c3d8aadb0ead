#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Tween/Tween.h"
#include "game/Manager/TipManager/Tip/FusionRewardTip.h"
#include "game/Model/SaveData/SaveData.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;

namespace {

class BagTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    StartInBag();
  }
  void Give(int hole, int equipID) {
    Manager->AddEquip(Hole(hole), equipID);
    Host.Step();
  }
  // The owned items' ids by hole, as the save holds them.
  std::map<int, int> SavedItemsByHole() const {
    game::SaveData read;
    std::string why;
    EXPECT_TRUE(game::SaveData::FromJson(Saved(), read, why)) << why;
    std::map<int, int> byHole;
    for (const auto& item : read.EquipDataList) byHole[item->HoleID] = item->config ? item->config->ID : 0;
    return byHole;
  }
  // Merges two new items by a drag with the merge count at `countBefore` (and the game's
  // random seeded just before, when a seed is given) and checks whether the reward was
  // offered. The offer covers the bag: it is declined, and the merged item taken away, so
  // the next merge starts from the same bag.
  void MergeTwo(int countBefore, bool offers, std::optional<unsigned> seed = std::nullopt) {
    Give(1, 1101);
    Give(2, 1101);
    Model->FusionCount = countBefore;
    if (seed) Random::InitState(*seed);
    DragItem(1, 2);
    EXPECT_EQ(Model->FusionCount, offers ? 0 : countBefore + 1);
    auto* offer = game::TipManager::Instance->FusionRewardTip.Get();
    EXPECT_EQ(offer->GetGameObject()->ActiveSelf(), offers);
    offer->CloseTip();
    Host.RunSeconds(1);
    Manager->SubEquip(Hole(2), ItemIn(2));
  }
  std::map<int, int> ShownItemsByHole() const {
    std::map<int, int> byHole;
    for (int id = 1; id <= 16; ++id)
      if (auto item = ItemIn(id)) byHole[id] = item->config->ID;
    return byHole;
  }
};

// What a drop does, case by case. The gift sits on mounts 12, 14 and 16; the cases add
// their own items to storage.
TEST_F(BagTest, DropsMoveSwapMergeOrRefuseByTheTargetHole) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> give;  // hole, equipment
    int from, to;
    std::map<int, int> after;  // hole -> equipment, for the holes named
    std::vector<int> emptyAfter;
    bool saves;
  };
  const std::vector<Case> cases = {
      {"move to an empty storage hole", {{1, 1102}}, 1, 2, {{2, 1102}}, {1}, true},
      {"move into an empty mount", {{1, 1103}}, 1, 11, {{11, 1103}}, {1}, true},
      {"move off a mount", {}, 12, 3, {{3, 1101}}, {12}, true},
      {"swap items of different levels", {{1, 1101}, {2, 1102}}, 1, 2, {{1, 1102}, {2, 1101}}, {}, true},
      {"swap with a worn item", {{1, 1103}}, 1, 12, {{1, 1101}, {12, 1103}}, {}, true},
      {"merge two alike", {{1, 1102}, {2, 1102}}, 1, 2, {{2, 1103}}, {1}, true},
      {"merge a worn item into storage", {{1, 1101}}, 12, 1, {{1, 1102}}, {12}, true},
      {"same level but no merge result swaps", {{1, 1114}, {2, 1114}}, 1, 2, {{1, 1114}, {2, 1114}}, {}, true},
      {"a locked hole refuses", {{1, 1102}}, 1, 5, {{1, 1102}}, {5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    for (auto [hole, equip] : c.give) Give(hole, equip);
    const std::string before = SavedWithMarker();
    DragItem(c.from, c.to);
    for (auto [hole, equip] : c.after) {
      ASSERT_NE(ItemIn(hole), nullptr) << "hole " << hole;
      EXPECT_EQ(ItemIn(hole)->config->ID, equip) << "hole " << hole;
      EXPECT_EQ(ItemIn(hole)->HoleID, hole);
      EXPECT_EQ(HoleState(hole), 1);
    }
    for (int hole : c.emptyAfter) {
      EXPECT_EQ(ItemIn(hole), nullptr) << "hole " << hole;
      EXPECT_FALSE(Hole(hole)->Equip->GetGameObject()->ActiveSelf()) << "hole " << hole;
    }
    EXPECT_EQ(HoleState(5), 2) << "the locked hole stays locked";
    // The robot wears exactly what the mounts show.
    for (int mount = 11; mount <= 16; ++mount) {
      EXPECT_EQ(Worn(mount) != nullptr, ItemIn(mount) != nullptr) << "mount " << mount;
      EXPECT_EQ(Hole(mount)->BagBG2->ActiveSelf(), ItemIn(mount) != nullptr) << "mount " << mount;
    }
    // The owned list holds the items the holes show, each once.
    EXPECT_EQ(Model->EquipDataList.size(), ShownItemsByHole().size());
    if (c.saves) {
      EXPECT_NE(Saved(), before);
      EXPECT_EQ(SavedItemsByHole(), ShownItemsByHole());
    } else {
      EXPECT_EQ(Saved(), before);
    }
    // The item view always goes back under its own hole.
    for (int id = 1; id <= 16; ++id)
      EXPECT_EQ(Hole(id)->Equip->GetTransform()->Parent(), Hole(id)->GetTransform()) << "hole " << id;
  }
}

TEST_F(BagTest, AMergeKeepsTheBestResultAndLeavesTheDraggedHoleFree) {
  Give(1, 1102);
  Give(2, 1102);
  Model->MaxFusionID = 0;
  DragItem(1, 2);
  EXPECT_EQ(Model->MaxFusionID, 1103);
  ASSERT_EQ(ItemIn(2)->config->ID, 1103);
  Give(3, 1101);
  Give(4, 1101);
  DragItem(3, 4);
  EXPECT_EQ(Model->MaxFusionID, 1103) << "a lesser result leaves the best";
  // The hole the dragged item left is the first free one again.
  EXPECT_EQ(Manager->GetNullHoleID(), 1);
}

TEST_F(BagTest, AMergeWhoseResultIsNotInTheTableIsRefusedAndNothingChanges) {
  struct Case {
    const char* what;
    int from, to;  // 1 and 2 hold two 1102; 12 wears the gift's 1101, 1 holds another
    std::function<void()> Break;
    const char* said;
  };
  const Case cases[] = {
      {"the result's row failed to load", 1, 2, [this] { DropEquipRow(1103); },
       "Merge into hole 2 refused: equipment 1103 is not in Config/EquipConfig"},
      {"items saved with a result of another table version", 1, 2,
       [this] {
         for (int hole : {1, 2}) ItemIn(hole)->FusionID = 9999;
       },
       "equipment 9999 is not in Config/EquipConfig"},
      {"a worn item onto storage", 12, 3, [this] { DropEquipRow(1102); },
       "Merge into hole 3 refused: equipment 1102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Give(1, 1102);
    Give(2, 1102);
    Give(3, 1101);
    c.Break();
    const auto dragged = ItemIn(c.from), into = ItemIn(c.to);
    const auto shown = ShownItemsByHole();
    const size_t owned = Model->EquipDataList.size();
    const int merges = Model->FusionCount;
    const std::string before = SavedWithMarker();
    LogCapture log;
    DragItem(c.from, c.to);
    EXPECT_EQ(log.Count(c.said), 1);
    EXPECT_EQ(ItemIn(c.from), dragged);
    EXPECT_EQ(ItemIn(c.to), into);
    EXPECT_EQ(ShownItemsByHole(), shown);
    EXPECT_EQ(Model->EquipDataList.size(), owned);
    EXPECT_EQ(HoleState(c.from), 1);
    EXPECT_EQ(HoleState(c.to), 1);
    EXPECT_EQ(Model->FusionCount, merges);
    EXPECT_NE(Worn(12), nullptr) << "the worn weapon stays on";
    EXPECT_EQ(Saved(), before) << "nothing is saved";
  }
}

TEST_F(BagTest, ReleasingOverItsOwnHole) {
  // A mergeable item released where it lies: nothing happens, nothing is saved.
  Give(1, 1101);
  std::string before = SavedWithMarker();
  auto item = ItemIn(1);
  DragAlong(1, {ScreenOf(Hole(1)->GetTransform()) + Vector2{6, 6}});
  EXPECT_EQ(ItemIn(1), item);
  EXPECT_EQ(Saved(), before);
  // One that cannot merge swaps with itself: refreshed in place and saved.
  Give(2, 1114);
  before = SavedWithMarker();
  item = ItemIn(2);
  DragAlong(2, {ScreenOf(Hole(2)->GetTransform()) + Vector2{6, 6}});
  EXPECT_EQ(ItemIn(2), item);
  EXPECT_NE(Saved(), before);
}

TEST_F(BagTest, ReleasedBeforeAnyHoleTookNoteNothingChanges) {
  // An item shown this very frame has not been seen by any hole's area yet: a finger that
  // grabs it, drags it onto an empty hole and lets go in that same frame changes nothing.
  Manager->AddEquip(Hole(1), 1102);
  const std::string before = SavedWithMarker();
  const Vector2 from = ScreenOf(Hole(1)->GetTransform()), to = ScreenOf(Hole(2)->GetTransform());
  UIInput::PointerDown(0, from);
  UIInput::PointerMove(0, (from + to) * 0.5f);
  UIInput::PointerMove(0, to);
  UIInput::PointerUp(0, to);
  Host.Step();
  EXPECT_EQ(ItemIn(1)->config->ID, 1102);
  EXPECT_EQ(ItemIn(2), nullptr);
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Hole(1)->Equip->GetTransform()->Parent(), Hole(1)->GetTransform());
  EXPECT_LT(Vector3::Distance(Hole(1)->Equip->GetTransform()->Position(), Hole(1)->GetTransform()->Position()), 1e-3f);
}

TEST_F(BagTest, ADropActsOnTheLastHolePassedOver) {
  Give(1, 1102);
  // Over hole 2, then off into the gap above the storage rows, then let go.
  const Vector2 hole2 = ScreenOf(Hole(2)->GetTransform());
  DragAlong(1, {hole2, hole2 + Vector2{0, 100}});
  EXPECT_EQ(ItemIn(1), nullptr);
  EXPECT_EQ(ItemIn(2)->config->ID, 1102);
}

TEST_F(BagTest, AnOccupiedHoleGrowsWhileAnItemHoversOverIt) {
  Give(1, 1101);
  Give(2, 1102);
  const Vector2 from = ScreenOf(Hole(1)->GetTransform()), over = ScreenOf(Hole(2)->GetTransform());
  UIInput::PointerDown(0, from);
  Host.Step();
  for (int step = 1; step <= 4; ++step) {
    UIInput::PointerMove(0, from + (over - from) * (step / 4.0f));
    Host.Step();
  }
  Host.RunSeconds(0.2);
  EXPECT_TRUE(Hole(2)->isZoomed);
  EXPECT_NEAR(Hole(2)->Equip->GetTransform()->LocalScale().x, 1.4f, 1e-3f);
  UIInput::PointerMove(0, from);
  Host.Step();
  Host.RunSeconds(0.2);
  EXPECT_FALSE(Hole(2)->isZoomed);
  EXPECT_NEAR(Hole(2)->Equip->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
  UIInput::PointerUp(0, from);
  Host.Step();
}

// The chance that a merge offers the reward grows by a tenth with every merge since the
// last offer: FusionCount × 0.1 − 0.3 against a random number in [0, 1].
TEST_F(BagTest, TheMergeOfferChanceAndItsReset) {
  struct Case {
    int countBefore;
    bool offers;  // whatever the random number
  };
  // A count at the top of its range stays there and offers.
  for (Case c : {Case{30, true}, Case{12, true}, Case{0, false}, Case{1, false},
                 Case{std::numeric_limits<int>::max(), true}}) {
    SCOPED_TRACE(c.countBefore);
    MergeTwo(c.countBefore, c.offers);
  }
  EXPECT_EQ(game::SaveData().FusionCount, 30) << "a new game offers on its first merge";
}

// Between the sure ends the random number decides. Seeded, the game's random gives the
// merge a known first number (seed 11: 0.180, 1: 0.417, 18: 0.650, 13: 0.778, 15: 0.849);
// each pair of rows puts the chance a tenth under it and just over it.
TEST_F(BagTest, AMergeOffersTheRewardWhenItsRandomNumberIsWithinTheChance) {
  struct Case {
    unsigned seed;
    int countBefore;  // the chance is (countBefore + 1) × 0.1 − 0.3
    bool offers;
  };
  const Case cases[] = {{11, 3, false}, {11, 4, true},  {1, 6, false},   {1, 7, true},   {18, 8, false},
                        {18, 9, true},  {13, 9, false}, {13, 10, true},  {15, 10, false}, {15, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << ", count " << c.countBefore);
    MergeTwo(c.countBefore, c.offers, c.seed);
  }
}

}  // namespace
}  // namespace gametest
