/*
 * Pins the JSON text of the save record: its exact form for a new game, the order of members, how
 * a partial text merges onto the new-game values, and which texts are refused. Data goes from a
 * SaveData through ToJson to text and comes back through Read, which wraps FromJson and reports
 * its error if the text is refused. Everything happens in memory, without a save file.
 */
#include <gtest/gtest.h>

#include "game/Model/SaveData/SaveData.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using game::EquipConfigData;
using game::EquipData;
using game::IntMap;
using game::SaveData;

namespace {

// Written out in full rather than built from SaveData, so any change of name, order, spacing or
// default shows up. Names matter most: a renamed member would be ignored in existing saves, and
// the field would fall back to its new-game value. Holes 5 to 10 start at 2 and the others at 0.
const char* const kNewGameJson =
    "{\"EquipDataList\":[],\"HoleDataDic\":{\"1\":0,\"2\":0,\"3\":0,\"4\":0,\"5\":2,\"6\":2,\"7\":2,\"8\":2,\"9\":2,"
    "\"10\":2,\"11\":0,\"12\":0,\"13\":0,\"14\":0,\"15\":0,\"16\":0},\"Money\":100,\"IsHaveBagGuide\":true,"
    "\"IsHaveMoveGuide\":true,\"BuyCount\":0,\"FusionCount\":30,\"NowScenesID\":1,\"IsLockNight\":true,"
    "\"MaxDiffLevel\":1,\"MaxFusionID\":1101,\"DrawCount\":0,\"CommonClockInTime\":0,\"AdClockInTime\":0,"
    "\"CommonDrawTime\":0,\"AdDrawTime\":0,\"CommonClockInDic\":{\"1\":2,\"2\":1,\"3\":1,\"4\":1,\"5\":1,\"6\":1,"
    "\"7\":1},\"AdClockInDic\":{\"1\":2,\"2\":1,\"3\":1,\"4\":1,\"5\":1,\"6\":1,\"7\":1}}";

// Gives the keys in the order the map enumerates them, unsorted, so that tests can check the order
// itself.
std::vector<int> Keys(const IntMap& map) {
  std::vector<int> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  return keys;
}

SaveData Read(const std::string& text) {
  SaveData out;
  std::string error;
  // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that return
  // void. After a failure the caller still gets a record to look at.
  EXPECT_TRUE(SaveData::FromJson(text, out, error)) << error << "\n" << text;
  return out;
}

std::shared_ptr<EquipData> Item(int hole, float attackTime, std::string name) {
  auto item = std::make_shared<EquipData>();
  // The row is filled by position, so these values must follow the member order of
  // EquipConfigData. ArtID is a number in the row but text in the item, and the two Hurt and
  // AttackTime values are separate fields that happen to agree.
  item->config = std::make_shared<EquipConfigData>(
      EquipConfigData{1104, std::move(name), 1, 4, 20, 3, attackTime, 40.5f, 1105, 4});
  item->Level = 4;
  item->EquipType = 1;
  item->Hurt = 20;
  item->AttackTime = attackTime;
  item->FusionID = 1105;
  item->ArtID = "4";
  item->HoleID = hole;
  item->IsFusion = true;
  return item;
}

class SaveDataTest : public GameTest {};

TEST_F(SaveDataTest, NewGameRecordIsExactlyThisLine) { EXPECT_EQ(SaveData().ToJson(), kNewGameJson); }

TEST_F(SaveDataTest, EveryFieldSurvivesARoundTrip) {
  SaveData s;
  // The names hold quotes, a backslash, a tab and characters beyond ASCII, which need escaping or
  // must pass through whole. 0.1f has no exact binary form, so it shows whether enough digits are
  // written to get the same float back.
  s.EquipDataList = {Item(12, 1.0f, "Piercer \"P\" \\ 激光"), Item(3, 0.1f, "Tab\there")};
  s.HoleDataDic.Set(3, 1);
  s.HoleDataDic.Set(12, 1);
  s.HoleDataDic.Set(5, 0);
  // Each value set differs from its new-game default. A field lost on the way would otherwise come
  // back as the default and pass unnoticed.
  s.Money = 123456;
  s.IsHaveBagGuide = false;
  s.IsHaveMoveGuide = false;
  s.BuyCount = 9;
  s.FusionCount = 4;
  s.NowScenesID = 2;
  s.IsLockNight = false;
  s.MaxDiffLevel = 14;
  s.MaxFusionID = 1107;
  s.DrawCount = 3;
  s.CommonClockInTime = 1767225600;
  // Larger than 2147483647, so a 32-bit signed int on the way would spoil it; the -1 below does
  // the same for an unsigned type.
  s.AdClockInTime = 4102444800LL;
  s.CommonDrawTime = 1767312000;
  s.AdDrawTime = -1;
  s.CommonClockInDic.Set(1, 3);
  s.CommonClockInDic.Set(2, 2);
  s.AdClockInDic.Set(1, 3);

  const std::string text = s.ToJson();
  // 7 is the length of "Piercer", so the first space or line break in the text must be the one
  // right after that word, inside the name.
  EXPECT_EQ(text.find_first_of(" \n"), text.find("Piercer") + 7) << "only the item name holds a space";
  SaveData r = Read(text);
  ASSERT_EQ(r.EquipDataList.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const EquipData& a = *s.EquipDataList[i];
    const EquipData& b = *r.EquipDataList[i];
    EXPECT_EQ(b.Level, a.Level);
    EXPECT_EQ(b.EquipType, a.EquipType);
    EXPECT_EQ(b.Hurt, a.Hurt);
    EXPECT_EQ(b.AttackTime, a.AttackTime);
    EXPECT_EQ(b.FusionID, a.FusionID);
    EXPECT_EQ(b.ArtID, a.ArtID);
    EXPECT_EQ(b.HoleID, a.HoleID);
    EXPECT_EQ(b.IsFusion, a.IsFusion);
    // Compares the contents of the rows, since reading builds a row of its own and the pointers
    // differ.
    EXPECT_EQ(*b.config, *a.config);
  }
  EXPECT_EQ(r.HoleDataDic, s.HoleDataDic);
  EXPECT_EQ(r.Money, s.Money);
  EXPECT_EQ(r.IsHaveBagGuide, s.IsHaveBagGuide);
  EXPECT_EQ(r.IsHaveMoveGuide, s.IsHaveMoveGuide);
  EXPECT_EQ(r.BuyCount, s.BuyCount);
  EXPECT_EQ(r.FusionCount, s.FusionCount);
  EXPECT_EQ(r.NowScenesID, s.NowScenesID);
  EXPECT_EQ(r.IsLockNight, s.IsLockNight);
  EXPECT_EQ(r.MaxDiffLevel, s.MaxDiffLevel);
  EXPECT_EQ(r.MaxFusionID, s.MaxFusionID);
  EXPECT_EQ(r.DrawCount, s.DrawCount);
  EXPECT_EQ(r.CommonClockInTime, s.CommonClockInTime);
  EXPECT_EQ(r.AdClockInTime, s.AdClockInTime);
  EXPECT_EQ(r.CommonDrawTime, s.CommonDrawTime);
  EXPECT_EQ(r.AdDrawTime, s.AdDrawTime);
  EXPECT_EQ(r.CommonClockInDic, s.CommonClockInDic);
  EXPECT_EQ(r.AdClockInDic, s.AdClockInDic);
  // Writing the record just read must give the same text, which also catches a map whose keys came
  // back in another order.
  EXPECT_EQ(r.ToJson(), text);
}

TEST_F(SaveDataTest, ItemsAreWrittenWithTheirRowInFieldOrder) {
  SaveData s;
  s.EquipDataList = {Item(12, 1.0f, "Piercer")};
  const std::string text = s.ToJson();
  // A float with a whole value keeps its point, 1.0, while an int such as Hurt is written as 20.
  // The row is nested in the item as its last member.
  EXPECT_NE(text.find("\"EquipDataList\":[{\"Level\":4,\"EquipType\":1,\"Hurt\":20,\"AttackTime\":1.0,\"FusionID\":1105,"
                      "\"ArtID\":\"4\",\"HoleID\":12,\"IsFusion\":true,\"config\":{\"ID\":1104,\"Name\":\"Piercer\","
                      "\"Type\":1,\"Level\":4,\"Hurt\":20,\"SpecialValue\":3,\"AttackTime\":1.0,\"FireSpeed\":40.5,"
                      "\"FusionID\":1105,\"ArtID\":4}}]"),
            std::string::npos)
      << text;
}

TEST_F(SaveDataTest, ReadingMergesOntoTheNewGameRecord) {
  struct Row {
    const char* Name;
    std::string Json;
    std::function<void(const SaveData&)> Check;
  };
  const Row rows[] = {
      {"missing member keeps its new-game value", R"({"Money":5})",
       [](const SaveData& s) {
         // Read starts from a fresh SaveData, so a member the text leaves out shows its new-game
         // value.
         EXPECT_EQ(s.MaxFusionID, 1101);
         EXPECT_EQ(s.Money, 5);
       }},
      {"a partial map keeps the other holes in order", R"({"HoleDataDic":{"1":1,"2":1}})",
       [](const SaveData& s) {
         EXPECT_EQ(Keys(s.HoleDataDic), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
         // Only holes 1 and 2 are in the text. Holes 3 and 7 keep their starting values, 0 and 2,
         // instead of being dropped with the old map.
         EXPECT_EQ(s.HoleDataDic.At(1), 1);
         EXPECT_EQ(s.HoleDataDic.At(3), 0);
         EXPECT_EQ(s.HoleDataDic.At(7), 2);
       }},
      {"a reversed map still enumerates 1 to 16",
       R"({"HoleDataDic":{"16":1,"15":0,"14":0,"13":0,"12":0,"11":0,"10":0,"9":0,"8":0,"7":0,"6":0,"5":0,"4":0,"3":0,"2":0,"1":1}})",
       [](const SaveData& s) {
         // Setting a key that exists leaves it in its place, so the order of the text has no
         // effect. Keys that are new go to the end in text order, which is why the next row
         // expects 9 before 8.
         EXPECT_EQ(Keys(s.HoleDataDic), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
         EXPECT_EQ(s.HoleDataDic.At(16), 1);
         EXPECT_EQ(s.HoleDataDic.At(10), 0);
       }},
      {"a new key goes after the others", R"({"CommonClockInDic":{"9":3,"8":2}})",
       [](const SaveData& s) { EXPECT_EQ(Keys(s.CommonClockInDic), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 8})); }},
      {"members of another build are ignored", R"({"Version":3,"Extra":{"a":[1]},"BuyCount":2})",
       [](const SaveData& s) { EXPECT_EQ(s.BuyCount, 2); }},
      {"a saved item keeps its own stats and row",
       R"({"EquipDataList":[{"Level":1,"EquipType":1,"Hurt":99,"AttackTime":1.0,"FusionID":1102,"ArtID":"1","HoleID":12,"IsFusion":false,"config":{"ID":1101,"Name":"Old","Type":1,"Level":1,"Hurt":77,"SpecialValue":0,"AttackTime":1.0,"FireSpeed":30.0,"FusionID":1102,"ArtID":1}}]})",
       [](const SaveData& s) {
         ASSERT_EQ(s.EquipDataList.size(), 1u);
         // The item says 99 and its row 77, so a mix-up between the two, or a refill from the
         // game's own tables, would show.
         EXPECT_EQ(s.EquipDataList[0]->Hurt, 99);
         EXPECT_EQ(s.EquipDataList[0]->config->Hurt, 77);
         EXPECT_EQ(s.EquipDataList[0]->AttackTime, 1.0f);
         EXPECT_FALSE(s.EquipDataList[0]->IsFusion) << "taken from the file, not recomputed";
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    r.Check(Read(r.Json));
  }
}

TEST_F(SaveDataTest, UnreadableTextsAreRefusedWithAReason) {
  // Besides texts that are not an object, these cover values of the wrong type, a fraction or an
  // oversized number for an int (99999999999 is above 2147483647), null in place of a map or list,
  // a hole key that is no number, and floats beyond about 3.4e38 in either direction.
  for (const char* text : {"", "not json", "[1,2]", "null", "42", R"({"Money":"100"})", R"({"Money":1.5})",
                           R"({"Money":99999999999})", R"({"IsLockNight":1})", R"({"HoleDataDic":null})",
                           R"({"HoleDataDic":[0,1]})", R"({"HoleDataDic":{"x":1}})", R"({"HoleDataDic":{"1":"a"}})",
                           R"({"EquipDataList":null})", R"({"EquipDataList":{}})", R"({"EquipDataList":[1]})",
                           R"({"EquipDataList":[{"ArtID":4}]})", R"({"EquipDataList":[{"config":{"Hurt":"x"}}]})",
                           R"({"EquipDataList":[{"AttackTime":1e300}]})", R"({"EquipDataList":[{"config":{"FireSpeed":-4e38}}]})",
                           R"({"CommonClockInTime":"0"})"}) {
    // Record and error are new for each text, so a reason left by the text before cannot satisfy
    // the check.
    SaveData s;
    std::string error;
    EXPECT_FALSE(SaveData::FromJson(text, s, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace gametest
