#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/MobileAds.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Manager/TipManager/SystemTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Unix seconds of a UTC date and time.
inline int64_t Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return engine::DateTime{.Year = y, .Month = mo, .Day = d, .Hour = h, .Minute = mi, .Second = s}.ToUnixSeconds();
}

// The main scene with the game started, a fixed clock, analytics collecting, and frames
// of 0.05 s so that the pop-ups' 0.2 s steps end on frames.
class PopupTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Host.SetFrameSeconds(0.05f);
  }

  // The game as it stands after its first frame, at `utc` on a device `offset` seconds
  // ahead of UTC.
  void Start(int64_t utc, int64_t offset = 0) {
    engine::Clock::SetFixed(utc, offset);
    BuildWorld();
    Host.Step();
    Tips = game::TipManager::Instance.Get();
    Model->IsInitFireBase = true;
    engine::AnalyticsService::SetAnalyticsCollectionEnabled(true);
  }
  void SetClock(int64_t utc, int64_t offset = 0) { engine::Clock::SetFixed(utc, offset); }
  void RunSeconds(double seconds) { Host.Run(static_cast<int64_t>(seconds / 0.05 + 0.5)); }

  // Runs until a rewarded ad is loaded and can be shown.
  void WaitForAds() {
    ASSERT_TRUE(Host.RunUntil([this] { return Model->RewardedADIsLoad; }, 400)) << "no rewarded ad loaded";
  }
  bool AdShowing() const { return engine::MobileAds::Showing().has_value(); }
  // Full-screen ads asked for so far.
  static int AdShows() { return engine::MobileAds::ShowCount(); }
  // Lets the ad asked for run to its end (and a reward it earns reach the game).
  void WatchAd() {
    ASSERT_TRUE(Host.RunUntil([this] { return AdShowing(); }, 10)) << "no ad is shown";
    ASSERT_TRUE(Host.RunUntil([this] { return !AdShowing(); }, 400));
    Host.Run(2);
  }
  // The viewer closes the ad asked for before its end.
  void CloseAd() {
    ASSERT_TRUE(Host.RunUntil([this] { return AdShowing(); }, 10)) << "no ad is shown";
    Host.Run(5);
    engine::MobileAds::CloseShownAd();
    Host.Run(5);
    ASSERT_FALSE(AdShowing());
  }

  nlohmann::json Save() const { return nlohmann::json::parse(ReadFile(SavePath())); }

  // Names of the analytics events sent so far, with their parameter values.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : engine::AnalyticsService::ReadEvents()) {
      std::string value = std::holds_alternative<std::string>(e.Value) ? std::get<std::string>(e.Value)
                                                                        : std::to_string(std::get<int64_t>(e.Value));
      names.push_back(e.Name + ":" + value);
    }
    return names;
  }
  int CountEvents(const std::string& nameAndValue) const {
    int n = 0;
    for (const auto& e : Events()) n += e == nameAndValue;
    return n;
  }

  // Floating system tips standing now that show the message of `id`.
  int SystemTips(int id) const {
    int n = 0;
    engine::Transform* list = Tips->SystemTipList->GetTransform();
    for (int i = 0; i < list->ChildCount(); ++i) {
      auto* tip = list->GetChild(i)->GetGameObject()->GetComponent<game::SystemTip>();
      engine::Image* image = id == 1 ? tip->NoHoleTip.Get() : tip->AdNotReadyTip.Get();
      n += image->GetGameObject()->ActiveSelf();
    }
    return n;
  }

  // Fills every free storage hole with an item.
  void FillStorage() {
    while (int hole = Manager->GetNullHoleID()) Manager->AddEquip(Manager->GetBagItem(hole), 1101);
  }
  // The equipment id of the item in the hole, or 0.
  int ItemIn(int hole) const {
    for (const auto& e : Model->EquipDataList)
      if (e->HoleID == hole) return e->config ? e->config->ID : -1;
    return 0;
  }

  static bool Shown(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
  static bool Shown(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }

  game::TipManager* Tips = nullptr;
};

}  // namespace gametest
