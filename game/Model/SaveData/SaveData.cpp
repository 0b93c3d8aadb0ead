/*
 * Copies the live model into a save record, writes the record as JSON text and reads such text
 * back. The table of saved fields drives all three through ForEachSavedField, so the names written
 * are the names read. Reading starts from a new game's values and overlays the members present, so
 * an absent member keeps its default. The first member that does not fit stops the reading and
 * becomes the error text. Only types and number ranges are judged here; whether the values make
 * sense is for Mend.
 */
#include "game/Model/SaveData/SaveData.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/Services/JsonText.h"
#include "game/Model/HoleState.h"
#include "game/Model/SaveData/SavedFields.h"

namespace game {

using engine::JsonText;
using Json = JsonText::Value;

namespace {

// Day 1 starts claimable (2) and days 2 to 7 locked (1).
IntMap NewClockInTrack() {
  IntMap days;
  for (int day = 1; day <= 7; ++day) days.Set(day, day == 1 ? 2 : 1);
  return days;
}

// JSON member names are text, so hole 5 is written under "5"; the map reader parses it back.
Json MapToJson(const IntMap& map) {
  Json obj = Json::object();
  for (const auto& [key, value] : map) obj[std::to_string(key)] = value;
  return obj;
}

// The names must match those in ReadConfig: a name found on one side only reads as absent and
// silently leaves the default.
Json ConfigToJson(const EquipConfigData& c) {
  Json obj = Json::object();
  obj["ID"] = c.ID;
  obj["Name"] = c.Name;
  obj["Type"] = c.Type;
  obj["Level"] = c.Level;
  obj["Hurt"] = c.Hurt;
  obj["SpecialValue"] = c.SpecialValue;
  obj["AttackTime"] = static_cast<double>(c.AttackTime);
  obj["FireSpeed"] = static_cast<double>(c.FireSpeed);
  obj["FusionID"] = c.FusionID;
  obj["ArtID"] = c.ArtID;
  return obj;
}

// The whole row is nested under "config", so the item keeps its stats even if the equipment table
// changes later.
Json EquipToJson(const EquipData& e) {
  Json obj = Json::object();
  obj["Level"] = e.Level;
  obj["EquipType"] = e.EquipType;
  obj["Hurt"] = e.Hurt;
  obj["AttackTime"] = static_cast<double>(e.AttackTime);
  obj["FusionID"] = e.FusionID;
  obj["ArtID"] = e.ArtID;
  obj["HoleID"] = e.HoleID;
  obj["IsFusion"] = e.IsFusion;
  obj["config"] = e.config ? ConfigToJson(*e.config) : Json(nullptr);
  return obj;
}

// Declared ahead because the list reader below calls it, while its body needs the complete
// MemberReader.
bool ReadEquip(const Json& obj, EquipData& e, std::string& error, const std::string& where);

// Reads members by name into fields, remembering the first member that does not fit.
class MemberReader {
 public:
  // Keeps a reference to the object, which must outlive the reader. The prefix puts the path to a
  // nested member in front of its error.
  MemberReader(const Json& obj, std::string where) : obj_(obj), where_(std::move(where)) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // Goes through 64 bits so that 3000000000 is refused instead of wrapping; a refused value leaves
  // the field as it was.
  void Read(const char* name, int& field) {
    int64_t wide = field;
    if (!Integer(name, wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return;
    field = static_cast<int>(wide);
  }
  void Read(const char* name, int64_t& field) {
    Integer(name, field, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  }
  void Read(const char* name, bool& field) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_boolean()) return Fail(name, "a boolean");
    field = v->get<bool>();
  }
  void Read(const char* name, float& field) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_number()) return Fail(name, "a number");
    // Narrowing a double beyond the float range is undefined; such a file is not ours.
    const double wide = v->get<double>();
    // The negated comparison refuses a NaN as well as a value like 1e39.
    if (!(std::fabs(wide) <= static_cast<double>(std::numeric_limits<float>::max())))
      return Fail(name, "a number in the range of a float");
    field = static_cast<float>(wide);
  }
  void Read(const char* name, std::string& field) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_string()) return Fail(name, "a string");
    field = v->get<std::string>();
  }
  // Entries replace the same key in place; new keys go after the others.
  void Read(const char* name, IntMap& field) {
    const Json* v = Member(name);
    if (!v) return;
    if (!v->is_object()) return Fail(name, "an object");
    for (auto it = v->begin(); it != v->end(); ++it) {
      int key = 0;
      const std::string& k = it.key();
      auto res = std::from_chars(k.data(), k.data() + k.size(), key);
      // The whole key must be consumed: "12a" stops at the letter and is refused, as is a number
      // too big for an int.
      if (k.empty() || res.ec != std::errc() || res.ptr != k.data() + k.size())
        return Fail(name, "an object with whole-number keys");
      if (!it.value().is_number_integer()) return Fail(name, "an object of whole numbers");
      int64_t value = it.value().get<int64_t>();
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return Fail(name, "an object of 32-bit whole numbers");
      // The record's maps start with their keys in ascending order, so a file that lists hole 12
      // before hole 3 does not disturb the order Mend searches in.
      field.Set(key, static_cast<int>(value));
    }
  }
  // Items are appended in the file's order; each keeps its own copy of its row.
  void Read(const char* name, EquipList& field) {
    const Json* list = Member(name);
    if (!list) return;
    if (!list->is_array()) return Fail(name, "an array");
    // Stops at the first bad item; those before it stay in the list.
    for (size_t i = 0; i < list->size() && Ok(); ++i) {
      auto item = std::make_shared<EquipData>();
      std::string itemError;
      if (ReadEquip((*list)[i], *item, itemError, std::string(name) + "[" + std::to_string(i) + "] "))
        field.push_back(std::move(item));
      else
        Adopt(itemError);
    }
  }
  // Null when the member is absent or an error was met.
  const Json* Member(const char* name) {
    // After an error each further read does nothing, so callers can read all members in a row and
    // check once at the end.
    if (!Ok()) return nullptr;
    auto it = obj_.find(name);
    if (it == obj_.end()) return nullptr;
    if (it->is_null()) {
      Fail(name, "a value, not null");
      return nullptr;
    }
    return &*it;
  }
  // The first error wins, and a non-empty text is itself the failed state.
  void Fail(const char* name, const char* expected) {
    if (Ok()) error_ = where_ + "member \"" + name + "\" is not " + expected;
  }
  // Takes a nested reader's message whole, as it already carries its path.
  void Adopt(const std::string& error) {
    if (Ok()) error_ = error;
  }

 private:
  bool Integer(const char* name, int64_t& field, int64_t lo, int64_t hi) {
    const Json* v = Member(name);
    if (!v) return false;
    if (!v->is_number_integer()) {
      Fail(name, "a whole number");
      return false;
    }
    // Checked before the conversion: 2^63 taken as a signed number would turn negative and could
    // pass the range test below.
    if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      Fail(name, "a whole number in range");
      return false;
    }
    int64_t value = v->get<int64_t>();
    if (value < lo || value > hi) {
      Fail(name, "a whole number in range");
      return false;
    }
    field = value;
    return true;
  }

  const Json& obj_;
  std::string where_;
  std::string error_;
};

bool ReadConfig(const Json& obj, EquipConfigData& c, std::string& error, const std::string& where) {
  MemberReader r(obj, where);
  r.Read("ID", c.ID);
  r.Read("Name", c.Name);
  r.Read("Type", c.Type);
  r.Read("Level", c.Level);
  r.Read("Hurt", c.Hurt);
  r.Read("SpecialValue", c.SpecialValue);
  r.Read("AttackTime", c.AttackTime);
  r.Read("FireSpeed", c.FireSpeed);
  r.Read("FusionID", c.FusionID);
  r.Read("ArtID", c.ArtID);
  error = r.Error();
  return r.Ok();
}

bool ReadEquip(const Json& obj, EquipData& e, std::string& error, const std::string& where) {
  if (!obj.is_object()) {
    error = where + "is not an object";
    return false;
  }
  MemberReader r(obj, where);
  r.Read("Level", e.Level);
  r.Read("EquipType", e.EquipType);
  r.Read("Hurt", e.Hurt);
  r.Read("AttackTime", e.AttackTime);
  r.Read("FusionID", e.FusionID);
  r.Read("ArtID", e.ArtID);
  r.Read("HoleID", e.HoleID);
  r.Read("IsFusion", e.IsFusion);
  // The saved row is a copy of its own, not linked to the equipment table.
  e.config = std::make_shared<EquipConfigData>();
  // Without this member the default row stays, so a loaded item's config is not null and Mend can
  // read its ID.
  if (const Json* config = r.Member("config")) {
    if (!config->is_object()) {
      r.Fail("config", "an object");
    } else {
      std::string configError;
      if (!ReadConfig(*config, *e.config, configError, where + "config: ")) r.Adopt(configError);
    }
  }
  error = r.Error();
  return r.Ok();
}

}  // namespace

// Holes 1 to 4 and the mounts 11 to 16 start empty, storage holes 5 to 10 locked.
SaveData::SaveData() : CommonClockInDic(NewClockInTrack()), AdClockInDic(NewClockInTrack()) {
  for (int hole = 1; hole <= 16; ++hole) HoleDataDic.Set(hole, hole >= 5 && hole <= 10 ? HoleLocked : HoleEmpty);
}

// The lists copy pointers, so the record shares its items with the model: an item changed before
// ToJson is written as changed.
void SaveData::SaveGameData() {
  const GameModel* m = GameModel::Instance();
  ForEachSavedField([&](const auto& field) { this->*field.InRecord = m->*field.InModel; });
  KeptOutEquipList = m->KeptOutEquipList;
  // Comes after the copy so that both flags are false whatever the model holds.
  IsHaveBagGuide = false;
  IsHaveMoveGuide = false;
}

std::string SaveData::ToJson() const {
  Json root = Json::object();
  ForEachSavedField([&](const auto& field) {
    const auto& value = this->*field.InRecord;
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, EquipList>) {
      Json list = Json::array();
      for (const auto& item : value) list.push_back(item ? EquipToJson(*item) : Json(nullptr));
      // Kept-out items follow the placed ones in the same array. The next load reads them as
      // ordinary items, and Mend, going in list order, lets the earlier items keep their holes
      // first.
      for (const auto& item : KeptOutEquipList) list.push_back(item ? EquipToJson(*item) : Json(nullptr));
      root[field.Name] = std::move(list);
    } else if constexpr (std::is_same_v<T, IntMap>) {
      root[field.Name] = MapToJson(value);
    } else {
      root[field.Name] = value;
    }
  });
  return JsonText::DumpCompact(root);
}

// On false the record may be partly filled, so use it only on true.
bool SaveData::FromJson(std::string_view text, SaveData& out, std::string& error) {
  out = SaveData();
  Json root;
  if (!JsonText::TryParse(text, root, error)) return false;
  if (!root.is_object()) {
    error = "the top-level value is not an object";
    return false;
  }
  MemberReader r(root, "");
  ForEachSavedField([&](const auto& field) { r.Read(field.Name, out.*field.InRecord); });
  error = r.Error();
  return r.Ok();
}

}  // namespace game
