/*
 * Exercises the main screen in its two modes, the bag and the run: buying equipment, the counters,
 * the check-in dot, the hints and the gold effect. Tests start either in the bag or in a new run,
 * write the model directly, press buttons and read back the screen, the model and the saved text.
 * Some labels and hints change only as the game steps, so those checks let time pass first, while
 * purchases are checked right after the press.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/support/ScreensFixture.h"

namespace gametest {

using namespace engine;
using game::GameModel;

namespace {

class MainScreenTest : public ScreensTest {
 protected:
  std::string Price() const { return Main()->BuyEquipBtnText->GetText(); }
  bool Shown(const Ref<GameObject>& go) const { return go->ActiveSelf(); }
  // The text's parent is what gets switched, so the text's own flag would not tell whether the
  // counter is hidden.
  bool RunGoldShown() const { return Main()->NowMoneyText->GetTransform()->Parent()->GetGameObject()->ActiveSelf(); }
  bool BankGoldShown() const { return Main()->MoneyText->GetTransform()->Parent()->GetGameObject()->ActiveSelf(); }
};

// The bag screen cannot do without its elements: the game's has every one, and a screen
// built without them names each missing element in the log, once (the stand of the bag's
// items, looked up quietly, excepted).
TEST_F(MainScreenTest, ABagScreenMissingAnElementSaysWhichOne) {
  // Capturing starts before the game is built, so that a failed lookup during its construction is
  // counted as well.
  LogCapture log;
  StartInBag();
  EXPECT_EQ(log.Count("no child"), 0);
  log.Clear();
  GameObject* bare = GameObject::Create("Screen");
  // The lookups have to run while the component is being added: no frame passes before the log is
  // read.
  bare->AddComponent<game::MainGameView>();
  std::vector<std::string> missing;
  for (const LogLine& line : log.Lines())
    if (line.Level == LogLevel::Error) missing.push_back(line.Text);
  std::vector<std::string> expected;
  for (const char* path : {"BagWin", "BagPoint1", "BagPoint2", "BagWin/BuyEquipBtn", "BagWin/BuyEquipBtn/BuyEquipBtnText",
                           "BagWin/ClockInBtn", "BagWin/ClockInBtn/RedPoint", "BagWin/DrawBtn", "BagWin/DrawBtn/RedPoint",
                           "BagWin/GoBtn", "MoveJoystick", "Level/LevelText", "Money/MoneyText", "NowMoney/NowMoneyText",
                           "AddGoldVFX", "MoveJoystick/MoveGuide1", "BagWin/BagGuide1", "BagWin/BagGuide2",
                           "BagWin/BagGuide3"})
    expected.push_back(std::string("MainGameView: no child ") + path);
  // Comparing whole lists also fixes the order of the lookups and catches a path logged twice, so
  // a new required element needs its path at the matching place above.
  EXPECT_EQ(missing, expected);
  Destroy(bare);
}

TEST_F(MainScreenTest, ThePriceGrowsByTenAndShowsAfterTheNextPhysicsStep) {
  StartInBag();
  // A count from an old or a doctored save stops the price at the top, never wraps it.
  constexpr int kTop = std::numeric_limits<int>::max();
  // The price is 100 + 10 × count. A count of 214748354 gives 2147483640, still in range; one more
  // would give 2147483650, past the top of an int, so the price stays at 2147483647.
  for (auto [bought, price] : {std::pair{0, "100"}, {1, "110"}, {9, "190"}, {214748354, "2147483640"},
                               {214748355, "2147483647"}, {kTop, "2147483647"}}) {
    Model->BuyCount = bought;
    Host.RunSeconds(0.05);
    EXPECT_EQ(Price(), price);
  }
}

TEST_F(MainScreenTest, BuyingFillsTheFirstFreeStorageHoleWithTheFirstWeapon) {
  StartInBag();
  // Hole 1 is taken first, so the first free one is hole 2.
  Manager->AddEquip(Hole(1), 1105);
  Model->Money = 109;
  Model->BuyCount = 1;
  // Too little gold: nothing at all.
  std::string before = SavedWithMarker();
  // SavedWithMarker leaves the gold one higher, so it is set back here. With a count of 1 the
  // price is 110, and the extra coin would let the purchase through.
  Model->Money = 109;
  Press(Main()->BuyEquipBtn);
  EXPECT_EQ(Model->Money, 109);
  EXPECT_EQ(ItemIn(2), nullptr);
  EXPECT_EQ(Saved(), before);
  // Exactly the price buys.
  Model->Money = 110;
  Press(Main()->BuyEquipBtn);
  EXPECT_EQ(Model->Money, 0);
  EXPECT_EQ(Model->BuyCount, 2);
  ASSERT_NE(ItemIn(2), nullptr);
  EXPECT_EQ(ItemIn(2)->config->ID, 1101);
  EXPECT_EQ(Worn(11), nullptr) << "buying never fills a mount";
  EXPECT_NE(Saved().find("\"BuyCount\":2"), std::string::npos);
  EXPECT_NE(Saved().find("\"Money\":0"), std::string::npos);
}

// At the top of the range the count stays where it is and the price is paid in full.
TEST_F(MainScreenTest, BuyingAtTheTopOfTheCountPaysTheTopPrice) {
  constexpr int kTop = std::numeric_limits<int>::max();
  StartInBag();
  // The capped price equals the largest possible bank, so one coin less would be refused.
  Model->Money = kTop;
  Model->BuyCount = kTop;
  Press(Main()->BuyEquipBtn);
  EXPECT_EQ(Model->Money, 0);
  EXPECT_EQ(Model->BuyCount, kTop);
  ASSERT_NE(ItemIn(1), nullptr);
  EXPECT_NE(Saved().find("\"BuyCount\":2147483647"), std::string::npos);
}

TEST_F(MainScreenTest, ASoldItemTheTableLacksIsNeitherPaidForNorCounted) {
  StartInBag();
  DropEquipRow(1101);
  Model->Money = 500;
  // The helper adds one to the gold, which is why an untouched 500 reads 501 below.
  const std::string before = SavedWithMarker();
  const size_t owned = Model->EquipDataList.size();
  LogCapture log;
  // The table lookup has to come before any payment, count or placement, or the refusal would
  // leave one of them changed.
  Press(Main()->BuyEquipBtn);
  EXPECT_EQ(log.Count("Purchase refused: equipment 1101 is not in Config/EquipConfig"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(Model->Money, 501) << "nothing is paid";
  EXPECT_EQ(Model->BuyCount, 0);
  EXPECT_EQ(Model->EquipDataList.size(), owned);
  EXPECT_EQ(HoleState(1), 0);
  EXPECT_EQ(Saved(), before);
}

TEST_F(MainScreenTest, WithEveryStorageHoleTakenBuyingTakesNothing) {
  StartInBag();
  // A new game's bag: holes 1 to 4 open, 5 to 10 locked.
  for (int hole = 1; hole <= 4; ++hole) Manager->AddEquip(Hole(hole), 1102);
  // Far above the price of 100, so the lack of a free hole is the one reason left to refuse.
  Model->Money = 1000;
  const std::string before = SavedWithMarker();
  Transform* tips = game::TipManager::Instance->SystemTipList->GetTransform();
  const int shown = tips->ChildCount();
  Press(Main()->BuyEquipBtn);
  EXPECT_EQ(tips->ChildCount(), shown + 1) << "the no-free-hole tip";
  EXPECT_EQ(Model->Money, 1001);
  EXPECT_EQ(Model->BuyCount, 0);
  // The four added above and the three already owned.
  EXPECT_EQ(Model->EquipDataList.size(), 7u);
  EXPECT_EQ(Saved(), before);
  // Hole 5 is still the first locked one: the refused purchase opened nothing.
  EXPECT_EQ(Manager->GetLockHoleID(), 5);
}

TEST_F(MainScreenTest, TheCheckInDotFollowsEitherTrackWhenTheBagOpens) {
  StartNewGame();
  struct Case {
    int commonDay2, adDay3;
    bool dot;
  };
  // A day at 2 lights the dot, while 1 and 3 do not. {2, 1} tries the common track alone and {3,
  // 2} the ad track alone.
  for (Case c : {Case{1, 1, false}, Case{2, 1, true}, Case{3, 2, true}, Case{3, 3, false}}) {
    // Every day is written again, because the 2 put on day 1 below would otherwise light the dot
    // in the next row.
    for (int day = 1; day <= 7; ++day) {
      Model->CommonClockInDic.Set(day, day == 2 ? c.commonDay2 : 1);
      Model->AdClockInDic.Set(day, day == 3 ? c.adDay3 : 1);
    }
    Manager->OpenBag();
    EXPECT_EQ(Shown(Main()->ClockInBtnRedPoint), c.dot) << c.commonDay2 << " " << c.adDay3;
    // A change while the bag stays open shows at the next opening only.
    Model->CommonClockInDic.Set(1, 2);
    Host.Step();
    EXPECT_EQ(Shown(Main()->ClockInBtnRedPoint), c.dot);
  }
}

TEST_F(MainScreenTest, TheTwoModesOfTheMainScreen) {
  StartNewGame();
  EXPECT_FALSE(Shown(Main()->BagWin)) << "the game opens in a run";
  // Set to a stage that is neither playing nor waiting, so the change to waiting must come from
  // OpenBag.
  Model->GameStage = GameModel::GameStageType::GameOver;
  Manager->OpenBag();
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting);
  EXPECT_TRUE(Shown(Main()->BagWin));
  EXPECT_FALSE(Main()->MoveJoystick->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Robot()->InfoUI->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(RunGoldShown());
  EXPECT_TRUE(BankGoldShown());

  Model->NowMoney = 37;
  Press(Main()->GoBtn);
  EXPECT_FALSE(Shown(Main()->BagWin));
  EXPECT_TRUE(Main()->MoveJoystick->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Robot()->InfoUI->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(RunGoldShown());
  EXPECT_FALSE(BankGoldShown());
  EXPECT_TRUE(Chooser()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Chooser()->GoldText->GetText(), "37") << "the chooser shows the run gold as Go found it";
  // The chooser's text has to be filled before the run gold is cleared; the other way round it
  // would read 0.
  EXPECT_EQ(Model->NowMoney, 0);
  EXPECT_EQ(Model->GameStage, GameModel::GameStageType::GameWaiting) << "nothing moves while choosing";
}

TEST_F(MainScreenTest, TheHudFollowsTheModelEveryFrame) {
  StartNewGame();
  Model->DiffLevel = 7;
  Model->NowMoney = 42;
  Model->Money = 1234;
  Host.Step();
  EXPECT_EQ(Main()->LevelText->GetText(), "lv.7");
  EXPECT_EQ(Main()->NowMoneyText->GetText(), "42");
  EXPECT_EQ(Main()->MoneyText->GetText(), "1234");
}

TEST_F(MainScreenTest, TheMoveHintGoesAtTheFirstPushOfTheStick) {
  StartNewGame();
  ASSERT_TRUE(Model->IsHaveMoveGuide);
  EXPECT_TRUE(Shown(Main()->MoveGuide1));
  Host.Run(3);
  EXPECT_TRUE(Shown(Main()->MoveGuide1)) << "the hint waits for the player";
  // Takes the place of a finger on the stick; the screen reacts to it in the next frame.
  Main()->MoveJoystick->SetExternalInput({0, 1});
  Host.Step();
  EXPECT_FALSE(Shown(Main()->MoveGuide1));
  EXPECT_FALSE(Model->IsHaveMoveGuide);
}

TEST_F(MainScreenTest, TheBagTutorialLeadsThroughBuyDropAndGo) {
  StartNewGame();
  ASSERT_TRUE(Model->IsHaveBagGuide);
  Manager->OpenBag();
  Host.Step();
  EXPECT_TRUE(Shown(Main()->BagGuide1));
  // Buy steps the guide even without the gold to buy.
  Model->Money = 0;
  Press(Main()->BuyEquipBtn);
  EXPECT_FALSE(Shown(Main()->BagGuide1));
  EXPECT_TRUE(Shown(Main()->BagGuide2));
  // The refused press left the count at 0, so the price is still 100 and this is exactly enough.
  Model->Money = 100;
  Press(Main()->BuyEquipBtn);
  Host.Step();
  // Hole 1 holds the weapon just bought and 11 is a mount; the drop there moves the guide on.
  DragItem(1, 11);
  EXPECT_FALSE(Shown(Main()->BagGuide2));
  EXPECT_TRUE(Shown(Main()->BagGuide3));
  Press(Main()->GoBtn);
  EXPECT_FALSE(Shown(Main()->BagGuide3));
  EXPECT_FALSE(Model->IsHaveBagGuide);
  Manager->OpenBag();
  EXPECT_FALSE(Shown(Main()->BagGuide1)) << "the tutorial is done";
}

TEST_F(MainScreenTest, GoWhileAnEarlierGuideShowsLeavesThatGuideOn) {
  StartNewGame();
  Manager->OpenBag();
  Press(Main()->GoBtn);
  EXPECT_FALSE(Model->IsHaveBagGuide);
  // The guide sits under BagWin, which Go hides, but its own flag stays on. It therefore comes
  // back into view when the bag reopens, as the ActiveInHierarchy check confirms.
  EXPECT_TRUE(Shown(Main()->BagGuide1));
  Manager->OpenBag();
  EXPECT_TRUE(Main()->BagGuide1->ActiveInHierarchy());
}

TEST_F(MainScreenTest, CollectedGoldFliesToTheBankedCounter) {
  StartNewGame();
  const Vector3 point = Main()->GetGoldPoint();
  // 10 units in front of the main camera, under the counter on the screen.
  Camera* cam = Camera::Main();
  const Vector3 onScreen = cam->WorldToScreenPoint(point);
  // The counter is seen by the UI camera and the gold point by the main one, so the two can be
  // compared only in screen coordinates.
  const Vector3 counter = Manager->UICamera->WorldToScreenPoint(Main()->MoneyText->GetTransform()->Position());
  EXPECT_NEAR(onScreen.z, 10, 1e-3f);
  EXPECT_NEAR(onScreen.x, counter.x, 0.05f);
  EXPECT_NEAR(onScreen.y, counter.y, 0.05f);
  // The arrival effect: a second late for any type but 1; each copy goes under the counter.
  Transform* counterNode = Main()->MoneyText->GetTransform();
  Main()->OpenAddGoldVFX(2);
  // 0.9 s and then 1.1 s in all bracket the one-second delay. Type 1 needs just a frame, and the
  // first copy is still there, making two.
  Host.RunSeconds(0.9);
  EXPECT_EQ(counterNode->ChildCount(), 0);
  Host.RunSeconds(0.2);
  EXPECT_EQ(counterNode->ChildCount(), 1);
  Main()->OpenAddGoldVFX(1);
  Host.Step();
  EXPECT_EQ(counterNode->ChildCount(), 2);
}

}  // namespace
}  // namespace gametest
