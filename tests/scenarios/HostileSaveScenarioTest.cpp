/*
 * Starts the game on saves that are overfull, extreme, inconsistent or unreadable and plays one
 * script on each. A row makes the save's text and holds the checks for what must be left of it.
 * The loop wipes the data folder and writes the save before the run, since the run's start is what
 * loads it. The checks shared by every row come first, then the row's own read the recorded states
 * and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/Model/SaveData/SaveData.h"
#include "tests/scenarios/ScriptScenario.h"

namespace scenario {
namespace {

#ifdef RA_HAS_SCRIPT

using game::EquipConfigData;
using game::EquipData;
using game::SaveData;
using Json = engine::JsonText::Value;

// An owned item of a shipped equipment id in a hole, marked occupied when the hole is one.
void Put(SaveData& save, int id, int hole, int fusionID = -1) {
  auto item = std::make_shared<EquipData>();
  // The level is the id less 1100, so 1103 has level 3, and the art id is that number as text.
  const int level = id - 1100;
  // A fusionID of 0 or more is used as given, which lets a row name a result such as 9999.
  // Otherwise it is the next id, 1102 giving 1103, and from 1114 on it is 0, which also leaves
  // IsFusion false.
  const int result = fusionID >= 0 ? fusionID : (id < 1114 ? id + 1 : 0);
  item->config = std::make_shared<EquipConfigData>(EquipConfigData{id, "W", 1, level, 10, 0, 1.0f, 30.0f, result, level});
  item->Level = level;
  item->EquipType = 1;
  item->Hurt = 10;
  item->AttackTime = 1.0f;
  item->FusionID = result;
  item->IsFusion = result != 0;
  item->ArtID = std::to_string(level);
  item->HoleID = hole;
  save.EquipDataList.push_back(item);
  // Hole 17 falls outside this range, so an item can be saved there without an entry for it being
  // set in HoleDataDic.
  if (hole >= 1 && hole <= 16) save.HoleDataDic.Set(hole, 1);
}

// The equipment id each hole shows, from a state's bag read-out.
std::vector<int> Shown(const Json& state) {
  // Slot 0 is spare, so hole numbers 1 to 16 index directly, and a hole the state does not list
  // reads as 0, empty.
  std::vector<int> ids(17, 0);
  for (const auto& hole : state["bag"]) ids[hole["hole"].get<int>()] = hole["equip"].get<int>();
  return ids;
}
int ItemsInPlay(const Json& state) {
  int n = 0;
  for (int id : Shown(state)) n += id != 0;
  return n;
}
// Counts the save's items whether or not a hole shows them, so the excess over ItemsInPlay is what
// only the save keeps.
size_t ItemsSaved(const Json& state) { return state["saved"]["EquipDataList"].size(); }

class HostileSaveScenario : public ScriptScenario {};

// Each hostile save is loaded by a start and the whole loop is played on it in the
// sanitizer build: the game never fails, and the player keeps what the row says.
TEST_F(HostileSaveScenario, TheWholeLoopPlaysOnEachHostileSaveAndThePlayerKeepsTheirItems) {
  struct Row {
    const char* Name;
    std::function<std::string()> Save;
    std::function<void(const ScriptRun&)> Kept;
  };
  const Row rows[] = {
      {"the fuzzer's save: tutorial flag misspelt, three weapons worn on the gift's mounts",
       [this] { return ReadFile(std::string(RA_SOURCE_DIR) + "/fuzz/seeds/fuzz_save_game/misspelt-bag-guide-three-worn.json"); },
       [](const ScriptRun& run) {
         const auto shown = Shown(run.State("start.json"));
         EXPECT_EQ(shown[12], 1102);
         EXPECT_EQ(shown[14], 1105);
         EXPECT_EQ(shown[16], 1108);
         EXPECT_EQ(ItemsInPlay(run.State("start.json")), 4) << "no gift over them, none lost";
         EXPECT_EQ(run.State("start.json")["robot"]["weapons"].size(), 3u);
       }},
      {"every hole full and two more items in hole 17 and an occupied hole",
       [] {
         SaveData s;
         s.IsHaveBagGuide = false;
         s.Money = 5000;
         // These sixteen fill holes 1 to 16. The next two find no place: 17 is past the last hole,
         // and hole 3 already holds an 1101.
         for (int hole = 1; hole <= 10; ++hole) Put(s, 1101, hole);
         for (int hole = 11; hole <= 16; ++hole) Put(s, 1103, hole);
         Put(s, 1114, 17);
         Put(s, 1113, 3);
         return s.ToJson();
       },
       [](const ScriptRun& run) {
         EXPECT_EQ(ItemsInPlay(run.State("start.json")), 16);
         EXPECT_EQ(run.LogCount("no hole is free, so it stays in the save as it is"), 2);
         for (const char* at : {"bag.json", "played.json", "next.json"}) {
           SCOPED_TRACE(at);
           const Json& state = run.State(at);
           // Comparing with the items in play, not with a fixed 18, keeps this true when play
           // changes their number.
           EXPECT_EQ(ItemsSaved(state), static_cast<size_t>(ItemsInPlay(state)) + 2) << "the two kept in the save";
         }
       }},
      {"counts and times at the ends of their types",
       [] {
         SaveData s;
         s.IsHaveBagGuide = false;
         s.Money = 2'100'000'000;
         s.BuyCount = std::numeric_limits<int>::max();
         s.FusionCount = std::numeric_limits<int>::max();
         s.DrawCount = std::numeric_limits<int>::max();
         s.CommonClockInTime = std::numeric_limits<int64_t>::min();
         s.AdClockInTime = std::numeric_limits<int64_t>::max();
         s.CommonDrawTime = std::numeric_limits<int64_t>::max();
         s.AdDrawTime = std::numeric_limits<int64_t>::min();
         Put(s, 1102, 1);
         Put(s, 1102, 2);
         return s.ToJson();
       },
       [](const ScriptRun& run) {
         const Json& start = run.State("start.json")["model"];
         // The saved count was the int maximum, so the start has cut it to 200,000,000; one buy
         // later it is one more.
         EXPECT_EQ(start["BuyCount"], 200000000);
         EXPECT_EQ(start["CommonClockInTime"], 0);
         EXPECT_EQ(start["AdClockInTime"], 253402300799);
         const Json& played = run.State("played.json")["model"];
         EXPECT_EQ(played["BuyCount"], 200000001) << "bought once at 2,000,000,100";
         EXPECT_GE(played["Money"].get<int>(), 0);
       }},
      {"two alike items whose merge result another table version made",
       [] {
         SaveData s;
         s.IsHaveBagGuide = false;
         // The 9999 replaces the 1103 that Put would choose and still sets IsFusion, so the pair
         // looks mergeable.
         Put(s, 1102, 1, 9999);
         Put(s, 1102, 2, 9999);
         return s.ToJson();
       },
       [](const ScriptRun& run) {
         const auto shown = Shown(run.State("played.json"));
         EXPECT_EQ(shown[1], 1102);
         EXPECT_EQ(shown[2], 1102) << "the merge was refused, both items kept";
         EXPECT_EQ(run.LogCount("Merge into hole 2 refused: equipment 9999 is not in Config/EquipConfig"), 1);
       }},
      {"a save nested 60,000 levels deep",
       [] { return "{\"Money\":5,\"x\":" + std::string(60000, '[') + std::string(60000, ']') + "}"; },
       [this](const ScriptRun& run) {
         EXPECT_EQ(run.LogCount("nested deeper than 64 levels at line 1"), 1);
         int asides = 0;
         for (const auto& e : std::filesystem::directory_iterator(DataDir))
           asides += e.path().filename().string().rfind("VRAK_1002_Save0.8.json.unreadable-", 0) == 0;
         EXPECT_EQ(asides, 1) << "kept aside";
         EXPECT_EQ(ItemsInPlay(run.State("start.json")), 3) << "a new game with its gift";
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    // Without this an earlier row's save or set-aside file would still be there, and the last row
    // counts exactly one set aside.
    std::filesystem::remove_all(DataDir);
    std::filesystem::create_directories(DataDir);
    WriteFile(SavePath(), r.Save());
    const ScriptRun run = PlayFile("hostile-save-loop.script");
    ASSERT_EQ(run.ExitCode, 0) << run.Error;
    for (const char* at : {"start.json", "bag.json", "played.json", "next.json"})
      ASSERT_FALSE(run.State(at).is_null()) << at;
    EXPECT_TRUE(run.State("played.json")["saved"].is_object()) << "the save reads in the bag";
    EXPECT_EQ(run.State("next.json")["model"]["GameStage"], "GamePlaying");
    r.Kept(run);
  }
}

#endif

}  // namespace
}  // namespace scenario
