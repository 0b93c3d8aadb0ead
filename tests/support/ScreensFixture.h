#pragma once
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIInput.h"
#include "game/Controller/GameOverController.h"
#include "game/Controller/LevelChooseController.h"
#include "game/Controller/MainGameController.h"
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/LevelChooseView.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

// The whole game on a phone-sized screen, started as a new game: the first run under way
// with the gift on mounts 12, 14 and 16. Helpers press buttons and drag items with a
// finger, as a player does.
class ScreensTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Screen::SetSize(540, 960);
    engine::UIInput::SetDragThreshold(10);
  }

  void StartNewGame() {
    BuildWorld();
    Host.Step();
    ASSERT_TRUE(Manager->IsGameStarted());
    WaitForTheLoadingCover();
  }
  // The loading cover takes every touch while it is up.
  void WaitForTheLoadingCover() {
    ASSERT_TRUE(Host.RunUntil([] { return !game::TipManager::Instance->LoadTip->IsOpen; }, 600));
  }
  // The bag as the result screen's close leaves it.
  void StartInBag() {
    StartNewGame();
    Manager->OpenBag();
    Host.Step();
  }
  // Ad units configured before the game is built: the local ad network fills every load.
  void UseAds() {
    WriteFile(DataPath("streaming/admob-adunits.json"),
              R"({"BANNER_UNIT_ID":"b-1","INTERSTITIAL_UNIT_ID":"i-1","REWARDED_INTERSTITIAL_UNIT_ID":"ri-1",)"
              R"("REWARDED_UNIT_ID":"r-1","ISOPEN_FIREBASE":false})");
  }
  void WaitForAds() {
    ASSERT_TRUE(Host.RunUntil([this] { return Model->RewardedADIsLoad && Model->InterstitialADIsLoad; }, 1200));
  }
  void RecordEvents() {
    Model->IsInitFireBase = true;
    engine::AnalyticsService::SetAnalyticsCollectionEnabled(true);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : engine::AnalyticsService::ReadEvents()) names.push_back(e.Name);
    return names;
  }

  game::MainGameView* Main() const { return Manager->MainGameView()->m_View.Get(); }
  game::GameOverView* Result() const { return Manager->GameOverView()->m_View.Get(); }
  game::LevelChooseView* Chooser() const { return Manager->LevelChooseView()->m_View.Get(); }
  game::BagItem* Hole(int id) const { return Main()->GetBagItem(id); }
  std::shared_ptr<game::EquipData> ItemIn(int id) const { return Hole(id)->Equip->Data; }
  int HoleState(int id) const { return *Model->HoleDataDic.Find(id); }
  // The weapon hanging in a mount, null when it is empty (removals done at frame end).
  engine::GameObject* Worn(int holeID) const {
    for (engine::Transform* t : Mount(holeID)->Children())
      if (!t->GetGameObject()->IsDestroyPending()) return t->GetGameObject();
    return nullptr;
  }

  engine::Vector2 ScreenOf(engine::Transform* t) const {
    const engine::Vector3 p = Manager->UICamera->WorldToScreenPoint(t->Position());
    return {p.x, p.y};
  }
  // A finger goes down on the item of hole `from`, passes over each point and lifts at the
  // last, one frame per step.
  void DragAlong(int from, const std::vector<engine::Vector2>& points) {
    engine::Vector2 at = ScreenOf(Hole(from)->GetTransform());
    engine::UIInput::PointerDown(0, at);
    Host.Step();
    for (engine::Vector2 to : points) {
      for (int step = 1; step <= 4; ++step) {
        engine::UIInput::PointerMove(0, at + (to - at) * (step / 4.0f));
        Host.Step();
      }
      at = to;
    }
    engine::UIInput::PointerUp(0, at);
    Host.Step();
  }
  void DragItem(int from, int to) { DragAlong(from, {ScreenOf(Hole(to)->GetTransform())}); }
  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
  }

  std::string Saved() const { return ReadFile(SavePath()); }
  // Saves now and leaves an unsaved change behind, so any later save shows in the file.
  std::string SavedWithMarker() {
    Manager->SaveGame();
    const std::string before = Saved();
    Model->Money += 1;
    return before;
  }
};

}  // namespace gametest
