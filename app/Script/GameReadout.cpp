/*
 * Gives scripts a view of the running game: model values by name, UI elements by path and a JSON
 * snapshot of the state. A table pairs each listed model field with a typed member pointer, and
 * model reads, writes and comparisons look their field up there, with text as the form in which
 * values come in. UI lookups walk the live canvases and match the ends of paths. The snapshot
 * calls one helper per section; a helper whose objects do not exist gives null, zero or an empty
 * container, so the top-level keys stay the same.
 */
#include "app/Script/GameReadout.h"

#include <algorithm>
#include <functional>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneCounts.h"
#include "engine/Tween/Tween.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Services/FileAccess.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIInput.h"
#include "game/GameManager.h"
#include "game/Manager/TipManager/Tip/ClockInTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/Model/SaveData/SavedFields.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"

namespace script {

using engine::GameObject;
using engine::JsonText;
using engine::Transform;
using engine::Vector2;
using game::GameModel;

namespace {

// A property with the member it reads; exactly one pointer is set.
struct Entry {
  // The order of these members matters: the Of functions fill them by position.
  ModelProperty Property;
  int GameModel::*Int = nullptr;
  int64_t GameModel::*Int64 = nullptr;
  float GameModel::*Float = nullptr;
  bool GameModel::*Bool = nullptr;
  GameModel::GameStageType GameModel::*Stage = nullptr;
};

using T = ModelProperty::Type;
// The type of the member pointer selects the overload, and with it the property's kind. The nulls
// skip the slots in front of the right one: a float passes two, for Int and Int64.
Entry Of(const char* n, int GameModel::*m) { return {{n, T::Int}, m}; }
Entry Of(const char* n, int64_t GameModel::*m) { return {{n, T::Int64}, nullptr, m}; }
Entry Of(const char* n, float GameModel::*m) { return {{n, T::Float}, nullptr, nullptr, m}; }
Entry Of(const char* n, bool GameModel::*m) { return {{n, T::Bool}, nullptr, nullptr, nullptr, m}; }
Entry Of(const char* n, GameModel::GameStageType GameModel::*m) {
  return {{n, T::Stage}, nullptr, nullptr, nullptr, nullptr, m};
}

// Where an entry's member lies in a model.
const void* PlaceIn(const GameModel& model, const Entry& e) {
  // The pointers are tried in turn, and an entry with none of the first four set is taken to be
  // the stage.
  if (e.Int) return &(model.*e.Int);
  if (e.Int64) return &(model.*e.Int64);
  if (e.Float) return &(model.*e.Float);
  if (e.Bool) return &(model.*e.Bool);
  return &(model.*e.Stage);
}

// The game model's plain values in declaration order: the ones the save does not hold are
// listed here (a new plain field of GameModel that is not saved gets its line here), the
// saved ones come from the table of saved fields.
const std::vector<Entry>& Entries() {
  // Built once, on first use, and never changed afterwards, so references to entries stay valid.
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> v = {
        Of("GameStage", &GameModel::GameStage),
        Of("LanguageType", &GameModel::LanguageType),
        Of("DestroyNum", &GameModel::DestroyNum),
        Of("NowMoney", &GameModel::NowMoney),
        Of("EnergyHP", &GameModel::EnergyHP),
        Of("EnergyHPMAX", &GameModel::EnergyHPMAX),
        Of("DiffLevel", &GameModel::DiffLevel),
        Of("IsLogDestoryNum", &GameModel::IsLogDestoryNum),
        Of("IsInitFireBase", &GameModel::IsInitFireBase),
        Of("IsOpenFireBase", &GameModel::IsOpenFireBase),
        Of("OverMultiple", &GameModel::OverMultiple),
        Of("RewardedADIsLoad", &GameModel::RewardedADIsLoad),
        Of("RewardedInterstitialADIsLoad", &GameModel::RewardedInterstitialADIsLoad),
        Of("InterstitialADIsLoad", &GameModel::InterstitialADIsLoad),
    };
    game::ForEachSavedField([&](const auto& field) {
      using V = typename std::decay_t<decltype(field)>::Type;
      // The test runs at compile time, so saved fields of other types, for which no Of overload
      // may exist, are skipped without having to compile. A saved float would be skipped too.
      if constexpr (std::is_same_v<V, int> || std::is_same_v<V, int64_t> || std::is_same_v<V, bool>)
        v.push_back(Of(field.Name, field.InModel));
    });
    // Members of one object that are declared later lie at higher addresses; a model made
    // here only to be measured runs no Init, so it loads nothing.
    const GameModel measured;
    // std::less gives a total order over pointers, which a plain < does not promise for members of
    // different types. The sort puts the hand-listed and the saved fields into one sequence.
    std::sort(v.begin(), v.end(), [&](const Entry& a, const Entry& b) {
      return std::less<const void*>{}(PlaceIn(measured, a), PlaceIn(measured, b));
    });
    return v;
  }();
  return entries;
}

// Matches by the text of the name, not by address, so a copied property works as well. An unknown
// name yields the first entry, so callers should pass a property that came from ModelProperties or
// FindModelProperty.
const Entry& EntryOf(const ModelProperty& p) {
  for (const Entry& e : Entries())
    if (std::string_view(e.Property.Name) == p.Name) return e;
  return Entries().front();
}

// A name's index is the number of its enum value; ParseStage and ReadModel both convert by
// position, so the order must follow GameStageType.
constexpr const char* kStageNames[] = {"GameWaiting", "GamePlaying", "GameOver"};

// Accepts a whole number that fills the entire text. from_chars knows no leading plus, so one is
// removed first: "+5" gives 5. "12.5" fails because parsing stops at the dot, and a number beyond
// 64 bits fails through the error code.
bool ParseInt64(std::string_view s, int64_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// strtod needs a terminated string, which a string_view does not promise, hence the copy. The end
// check refuses "3abc", and the finite check refuses "inf", "nan" and overflows such as "1e999".
bool ParseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// Names must match exactly, including case; `out` is left as it was when none does.
bool ParseStage(std::string_view s, GameModel::GameStageType& out) {
  for (int i = 0; i < 3; ++i)
    if (s == kStageNames[i]) {
      out = static_cast<GameModel::GameStageType>(i);
      return true;
    }
  return false;
}

// The property as a number (bools and stages as 0/1/2).
double NumberOf(const GameModel& m, const Entry& e) {
  // Gives ModelAtLeast and the whole-number comparison one common type to work with.
  if (e.Int) return m.*e.Int;
  if (e.Int64) return static_cast<double>(m.*e.Int64);
  if (e.Float) return m.*e.Float;
  if (e.Bool) return m.*e.Bool ? 1 : 0;
  return static_cast<int>(m.GameStage);
}

JsonText::Value Position(const Transform* t) {
  const auto p = t->Position();
  JsonText::Value v = JsonText::Value::object();
  v["x"] = p.x;
  v["y"] = p.y;
  v["z"] = p.z;
  return v;
}

// An object marked for destruction can still be found in the scene, so the lookups and counts here
// treat it as gone already.
bool IsLive(const GameObject* go) { return go && !go->IsDestroyPending(); }

// Visits a parent before its children, depth first, and includes inactive objects; callers filter
// for themselves.
void Walk(Transform* t, const std::function<void(Transform*)>& visit) {
  visit(t);
  for (Transform* c : t->Children()) Walk(c, visit);
}

// The root canvases' objects, enabled or not, that UI paths start from.
std::vector<Transform*> CanvasRoots() {
  std::vector<Transform*> out;
  for (engine::Component* c : engine::Scene::AllComponents())
    if (auto* canvas = dynamic_cast<engine::Canvas*>(c); canvas && IsLive(canvas->GetGameObject()) &&
                                                          canvas->IsRootCanvas() && !canvas->IsWorldSpace())
      out.push_back(canvas->GetTransform());
  return out;
}

// Empty parts are kept: "A/B" gives two parts, "A/" gives "A" and "", and an empty path gives one
// empty part. An empty part matches only an object whose name is empty.
std::vector<std::string> Split(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    parts.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Whether the element's names, from the bottom up, end with the path's.
bool PathEndsWith(Transform* t, const std::vector<std::string>& parts, Transform* root) {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!t || t->GetGameObject()->Name != *it) return false;
    // Climbing ends at the canvas root, so a path with more parts than there are levels runs into
    // null and fails. For an element Canvas/Menu/Start, the paths "Start", "Menu/Start" and
    // "Canvas/Menu/Start" all match, but "Canvas/Start" does not.
    t = t == root ? nullptr : t->Parent();
  }
  return true;
}

// A transform counts as within itself, which WhatCovers relies on for a direct hit.
bool IsWithin(const Transform* t, const Transform* ancestor) {
  for (; t; t = t->Parent())
    if (t == ancestor) return true;
  return false;
}

}  // namespace

// A list of the properties alone, in the table's order, without the member pointers. It is built
// once and lives until the program ends, so the pointers FindModelProperty returns can be kept.
const std::vector<ModelProperty>& ModelProperties() {
  static const std::vector<ModelProperty> props = [] {
    std::vector<ModelProperty> v;
    for (const Entry& e : Entries()) v.push_back(e.Property);
    return v;
  }();
  return props;
}

const ModelProperty* FindModelProperty(std::string_view name) {
  for (const ModelProperty& p : ModelProperties())
    if (name == p.Name) return &p;
  return nullptr;
}

bool IsNumeric(const ModelProperty& p) { return p.Kind != T::Bool && p.Kind != T::Stage; }

// `why` is written only when the value is refused. WriteModel reports nothing, so a value should
// pass here before it is written.
bool IsValidValue(const ModelProperty& p, std::string_view text, std::string& why) {
  switch (p.Kind) {
    case T::Int: {
      int64_t v = 0;
      // Parsed as 64 bits first so that the range can be tested: 3000000000 is a valid int64 but
      // lies above the int limit of 2147483647 and is refused.
      if (ParseInt64(text, v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return true;
      why = std::string(p.Name) + " takes a whole number, not '" + std::string(text) + "'";
      return false;
    }
    case T::Int64: {
      int64_t v = 0;
      if (ParseInt64(text, v)) return true;
      why = std::string(p.Name) + " takes a whole number, not '" + std::string(text) + "'";
      return false;
    }
    case T::Float: {
      double v = 0;
      if (ParseNumber(text, v)) return true;
      why = std::string(p.Name) + " takes a number, not '" + std::string(text) + "'";
      return false;
    }
    case T::Bool:
      if (text == "true" || text == "false") return true;
      why = std::string(p.Name) + " takes true or false, not '" + std::string(text) + "'";
      return false;
    case T::Stage: {
      GameModel::GameStageType s{};
      if (ParseStage(text, s)) return true;
      why = "GameStage takes GameWaiting, GamePlaying or GameOver, not '" + std::string(text) + "'";
      return false;
    }
  }
  return false;
}

// The JSON type follows the field: numbers and bools stay what they are, and a stage becomes its
// name. A stage number without a name, such as 7, is given as the text "7" instead of reading past
// the name table.
JsonText::Value ReadModel(const GameModel& m, const ModelProperty& p) {
  const Entry& e = EntryOf(p);
  if (e.Int) return m.*e.Int;
  if (e.Int64) return m.*e.Int64;
  if (e.Float) return m.*e.Float;
  if (e.Bool) return m.*e.Bool;
  const int stage = static_cast<int>(m.GameStage);
  return stage >= 0 && stage < 3 ? std::string(kStageNames[stage]) : std::to_string(stage);
}

// Text that does not parse leaves a number or a stage unchanged, while for a bool any text but
// "true" writes false. The int case narrows from 64 bits without a range test, so it depends on
// IsValidValue having been asked first.
void WriteModel(GameModel& m, const ModelProperty& p, std::string_view text) {
  const Entry& e = EntryOf(p);
  int64_t i = 0;
  double d = 0;
  if (e.Int && ParseInt64(text, i)) m.*e.Int = static_cast<int>(i);
  if (e.Int64 && ParseInt64(text, i)) m.*e.Int64 = i;
  if (e.Float && ParseNumber(text, d)) m.*e.Float = static_cast<float>(d);
  if (e.Bool) m.*e.Bool = text == "true";
  if (p.Kind == T::Stage) ParseStage(text, m.GameStage);
}

bool ModelEquals(const GameModel& m, const ModelProperty& p, std::string_view text) {
  const Entry& e = EntryOf(p);
  if (e.Bool) return (m.*e.Bool) == (text == "true");
  if (p.Kind == T::Stage) {
    GameModel::GameStageType s{};
    return ParseStage(text, s) && s == m.GameStage;
  }
  if (e.Float) {
    double d = 0;
    // The text is rounded to float before comparing. A field set from "0.1" holds the nearest
    // float, which differs from the double 0.1, so comparing as doubles would fail.
    return ParseNumber(text, d) && m.*e.Float == static_cast<float>(d);
  }
  int64_t i = 0;
  return ParseInt64(text, i) && static_cast<int64_t>(NumberOf(m, e)) == i;
}

// Both sides are compared as doubles, so a threshold may have a fraction even for a whole-number
// field: 2 is at least "1.5". Text that is not a number gives false.
bool ModelAtLeast(const GameModel& m, const ModelProperty& p, std::string_view text) {
  double d = 0;
  return ParseNumber(text, d) && NumberOf(m, EntryOf(p)) >= d;
}

// Finds the one element whose path ends with the given one. A single match is returned even if it
// is inactive; with several, the only active one wins. Otherwise the result is null and `why` says
// whether nothing matched or the path was ambiguous.
GameObject* FindUiElement(std::string_view path, std::string& why) {
  const std::vector<std::string> parts = Split(path);
  std::vector<Transform*> matches;
  for (Transform* root : CanvasRoots())
    Walk(root, [&](Transform* t) {
      if (IsLive(t->GetGameObject()) && PathEndsWith(t, parts, root)) matches.push_back(t);
    });
  if (matches.empty()) {
    why = "no UI element at " + std::string(path);
    return nullptr;
  }
  if (matches.size() == 1) return matches.front()->GetGameObject();
  std::vector<Transform*> active;
  for (Transform* t : matches)
    if (t->GetGameObject()->ActiveInHierarchy()) active.push_back(t);
  // Two screens may each hold a "CloseBtn"; when just one of them is open, the short path is
  // enough.
  if (active.size() == 1) return active.front()->GetGameObject();
  why = std::string(path) + " names " + std::to_string(matches.size()) + " elements (" +
        UiPath(matches[0]->GetGameObject()) + ", " + UiPath(matches[1]->GetGameObject()) +
        (matches.size() > 2 ? ", ..." : "") + "); give more of the path";
  return nullptr;
}

std::string UiPath(const GameObject* element) {
  std::vector<const Transform*> chain;
  for (const Transform* t = element->GetTransform(); t; t = t->Parent()) chain.push_back(t);
  // Up to (not including) the outermost canvas.
  size_t top = chain.size();
  // The chain runs from the element upwards and later hits overwrite earlier ones, so `top` ends
  // at the outermost root canvas. Without such a canvas it stays at the chain's length and every
  // name is used.
  for (size_t i = 0; i < chain.size(); ++i)
    if (auto* c = chain[i]->GetGameObject()->GetComponent<engine::Canvas>(); c && c->IsRootCanvas()) top = i;
  std::string path;
  // Goes down from just below the canvas to the element. With the chain Start, Menu, Canvas, `top`
  // is 2 and the result is "Menu/Start"; for the canvas itself `top` is 0 and the path is empty.
  for (size_t i = std::min(top, chain.size()); i-- > 0;) {
    if (!path.empty()) path += '/';
    path += chain[i]->GetGameObject()->Name;
  }
  return path;
}

// The mean of the four corners is the middle even of a rotated rectangle. An element without a
// RectTransform gives (0, 0).
Vector2 ScreenCentre(const GameObject* element) {
  auto* rect = element->GetComponent<engine::RectTransform>();
  if (!rect) return {};
  const auto corners = rect->ScreenCorners();
  Vector2 sum{};
  for (const Vector2& c : corners) sum = sum + c;
  return sum * 0.25f;
}

// Returns an empty text when the point is free for the element, and also when the raycast hits
// nothing at all. An empty answer therefore does not prove that the element itself would be hit.
std::string WhatCovers(const GameObject* element, Vector2 screen) {
  const engine::UIInput::Hit hit = engine::UIInput::Raycast(screen);
  if (!hit.Object) return {};
  const Transform* h = hit.Object->GetTransform();
  const Transform* e = element->GetTransform();
  // The element itself, a part of it, or what holds it: the finger lands on the element.
  if (IsWithin(h, e) || IsWithin(e, h)) return {};
  return "covered by " + UiPath(hit.Object);
}

// Takes the first active and enabled joystick in the scene's component order, or null if there is
// none.
engine::Joystick* ActiveJoystick() {
  for (engine::Component* c : engine::Scene::AllComponents())
    if (auto* j = dynamic_cast<engine::Joystick*>(c); j && j->IsActiveAndEnabled()) return j;
  return nullptr;
}

namespace {

// Every link on the way can be null, for instance before the manager exists, so callers must test
// the result.
game::Player* Robot() {
  auto* manager = game::GameManager::Instance.Get();
  if (!manager || !manager->MainScenes) return nullptr;
  return manager->MainScenes->Player();
}

JsonText::Value RobotState() {
  JsonText::Value robot = JsonText::Value::object();
  game::Player* player = Robot();
  // Reported as JSON null, which tells "no robot" apart from a robot without weapons.
  if (!player) return nullptr;
  robot["position"] = Position(player->GetTransform());
  robot["IsDie"] = player->IsDie;
  // The items the robot wears (holes 11 to 16), in mount order; `mounted` says whether the
  // mount holds the weapon's object.
  JsonText::Value weapons = JsonText::Value::array();
  if (GameModel* model = GameModel::Instance()) {
    std::vector<std::shared_ptr<game::EquipData>> worn;
    // The list can contain null pointers, and holes up to 10 are not worn, so both are passed
    // over.
    for (const auto& item : model->EquipDataList)
      if (item && item->HoleID > 10) worn.push_back(item);
    // Items with the same hole keep their order from the model's list, which makes repeated
    // snapshots comparable.
    std::stable_sort(worn.begin(), worn.end(), [](const auto& a, const auto& b) { return a->HoleID < b->HoleID; });
    for (const auto& item : worn) {
      JsonText::Value w = JsonText::Value::object();
      w["hole"] = item->HoleID;
      w["EquipID"] = item->config ? item->config->ID : 0;
      w["ArtID"] = item->ArtID;
      bool mounted = false;
      // Hole 11 hangs under child 0 and hole 16 under child 5. The count is checked first, so a
      // hole beyond the mounts reports `mounted` as false.
      if (Transform* holes = player->EquipHoleList.Get(); holes && item->HoleID - 11 < holes->ChildCount())
        for (Transform* hanging : holes->GetChild(item->HoleID - 11)->Children())
          mounted = mounted || IsLive(hanging->GetGameObject());
      w["mounted"] = mounted;
      weapons.push_back(w);
    }
  }
  robot["weapons"] = weapons;
  return robot;
}

JsonText::Value Monsters() {
  JsonText::Value list = JsonText::Value::array();
  auto* manager = game::GameManager::Instance.Get();
  if (!manager || !manager->MainScenes || !manager->MainScenes->NowScenesManager) return list;
  Transform* monsters = manager->MainScenes->NowScenesManager->MonsterList();
  if (!monsters) return list;
  for (Transform* t : monsters->Children()) {
    GameObject* go = t->GetGameObject();
    if (!IsLive(go)) continue;
    auto* item = go->GetComponent<game::MonsterItem>();
    // Other objects may share the parent; only those with a MonsterItem are listed.
    if (!item) continue;
    JsonText::Value m = JsonText::Value::object();
    // ID and HP fall back to 0 when the monster has no data, so each entry has the same keys.
    m["ID"] = item->data && item->data->config ? item->data->config->ID : 0;
    m["position"] = Position(t);
    m["HP"] = item->data ? item->data->HP : 0.0f;
    list.push_back(m);
  }
  return list;
}

// Counts by the "FillReward" tag over the whole scene, whatever the pick-up's kind.
// UncollectedGold goes by component and adds up amounts, so the two numbers need not agree.
int CountPickups() {
  int n = 0;
  for (Transform* root : engine::Scene::Roots())
    Walk(root, [&](Transform* t) {
      GameObject* go = t->GetGameObject();
      if (IsLive(go) && go->ActiveInHierarchy() && go->CompareTag("FillReward")) ++n;
    });
  return n;
}

// Gold lying on the stage that the pick-up range may still collect: it joins the run's gold
// whenever it is collected, also after the robot's death.
int UncollectedGold() {
  int gold = 0;
  // Two gold items worth 5 and 10 give 15; an item with IsFillUp set, an inactive one or one being
  // destroyed adds nothing.
  for (engine::Component* c : engine::Scene::AllComponents())
    if (auto* p = dynamic_cast<game::FillRewardItem*>(c); p && p->FillType == game::FillRewardItem::kGold &&
                                                          !p->IsFillUp && IsLive(p->GetGameObject()) &&
                                                          p->GetGameObject()->ActiveInHierarchy())
      gold += p->RewardNum;
  return gold;
}

// The robot's and the monsters' projectiles, by their common base.
int CountProjectiles() {
  int n = 0;
  for (engine::Component* c : engine::Scene::AllComponents())
    if (auto* b = dynamic_cast<game::BulletBase*>(c); b && IsLive(b->GetGameObject()) &&
                                                     b->GetGameObject()->ActiveInHierarchy())
      ++n;
  return n;
}

// Each screen by its holder's name (shown when its "Screen" child is active), the bag
// window, and every pop-up of the tip manager.
JsonText::Value Screens() {
  JsonText::Value screens = JsonText::Value::object();
  auto* manager = game::GameManager::Instance.Get();
  if (!manager || !manager->UICanvas) return screens;
  Transform* canvas = manager->UICanvas->GetTransform();
  Transform* tips = game::TipManager::Instance ? game::TipManager::Instance->GetTransform() : nullptr;
  for (Transform* holder : canvas->Children()) {
    // The tip manager's holder is passed over because its children are reported one by one below.
    if (holder == tips || !IsLive(holder->GetGameObject())) continue;
    if (Transform* screen = holder->Find("Screen"))
      screens[holder->GetGameObject()->Name] = screen->GetGameObject()->ActiveInHierarchy();
  }
  // The bag window lies deeper than the holders the loop looks at, so it is fetched by its full
  // path.
  if (Transform* bag = canvas->Find("MainGameView/Screen/BagWin"))
    screens["BagWin"] = bag->GetGameObject()->ActiveInHierarchy();
  // These share one object with the screens, keyed by name, so a pop-up named like a screen would
  // replace that screen's entry.
  if (tips)
    for (Transform* tip : tips->Children())
      if (IsLive(tip->GetGameObject())) screens[tip->GetGameObject()->Name] = tip->GetGameObject()->ActiveInHierarchy();
  return screens;
}

// The sixteen holes of the bag as the screen shows them: the hole's state and the
// equipment id its item view shows (0 when the view is hidden or empty).
JsonText::Value BagHoles() {
  JsonText::Value holes = JsonText::Value::array();
  auto* manager = game::GameManager::Instance.Get();
  GameModel* model = GameModel::Instance();
  if (!manager || !model) return holes;
  for (int id = 1; id <= 16; ++id) {
    game::BagItem* bag = manager->GetBagItem(id);
    // A single hole without a view discards the whole list, so readers get either all sixteen
    // holes or none, never a partial bag.
    if (!bag) return JsonText::Value::array();
    JsonText::Value hole = JsonText::Value::object();
    hole["hole"] = id;
    const int* state = model->HoleDataDic.Find(id);
    // A hole that the model has no entry for is reported with state 0.
    hole["state"] = state ? *state : 0;
    // ActiveSelf looks at the item view's own switch and not at its parents, so the contents are
    // reported while the bag window is closed too.
    const bool shown = bag->Equip && bag->Equip->GetGameObject()->ActiveSelf() && bag->Equip->Data;
    hole["equip"] = shown && bag->Equip->Data->config ? bag->Equip->Data->config->ID : 0;
    holes.push_back(hole);
  }
  return holes;
}

// The save file as it stands on disk, parsed (null when there is none or it is not JSON).
JsonText::Value SavedFile(const std::string& path) {
  std::string text, error;
  JsonText::Value json;
  // The three failures (no path, unreadable file, faulty JSON) all end in null, and the parser's
  // message is dropped.
  if (path.empty() || !engine::FileAccess::ReadAllText(path, text) || !JsonText::TryParse(text, json, error)) return nullptr;
  return json;
}

// The countdowns the open check-in shows on its claimed tracks' buttons, as the player
// reads them ("HH:MM:SS"); empty while the pop-up is closed or both tracks can be claimed.
JsonText::Value Countdowns() {
  JsonText::Value shown = JsonText::Value::object();
  game::ClockInTip* tip = game::TipManager::Instance ? game::TipManager::Instance->ClockInTip.Get() : nullptr;
  if (!tip || !tip->IsOpenNow()) return shown;
  const std::pair<const char*, engine::Text*> texts[] = {{"GetBtn", tip->GetBtnText.Get()},
                                                         {"AdBtn", tip->AdBtnText.Get()}};
  // Only texts visible at this moment are listed, so a missing key means that no countdown shows
  // on that button.
  for (const auto& [name, text] : texts)
    if (text && IsLive(text->GetGameObject()) && text->GetGameObject()->ActiveInHierarchy())
      shown[name] = text->GetText();
  return shown;
}

// Each check-in track's days by number: 1 locked, 2 claimable, 3 claimed.
JsonText::Value CheckInTracks() {
  JsonText::Value tracks = JsonText::Value::object();
  GameModel* model = GameModel::Instance();
  if (!model) return tracks;
  const std::pair<const char*, const game::OrderedMap<int, int>*> named[] = {{"common", &model->CommonClockInDic},
                                                                            {"ad", &model->AdClockInDic}};
  for (const auto& [name, days] : named) {
    JsonText::Value track = JsonText::Value::object();
    // JSON object keys are strings, so the day number is turned into text: a claimed day 5 becomes
    // "5": 3.
    for (const auto& [day, dayState] : *days) track[std::to_string(day)] = dayState;
    tracks[name] = track;
  }
  return tracks;
}

// Lists the buttons that can be pressed now, as paths in the form FindUiElement takes. Disabled
// and non-interactable ones are left out, but a button covered by something else is still listed;
// WhatCovers answers that.
JsonText::Value Buttons() {
  JsonText::Value list = JsonText::Value::array();
  for (engine::Selectable* s : engine::Selectable::AllActive())
    if (auto* b = dynamic_cast<engine::Button*>(s);
        b && b->IsActiveAndEnabled() && b->IsInteractable() && IsLive(b->GetGameObject()))
      list.push_back(UiPath(b->GetGameObject()));
  return list;
}

}  // namespace

// False also when there is no robot, so it cannot be used to tell whether a run has begun.
bool RobotIsDead() {
  game::Player* player = Robot();
  return player && player->IsDie;
}

// Reads the sections one after another on the spot, without caching, and changes nothing in the
// model. Each call walks the scene several times and reads the save file from disk.
JsonText::Value StateSnapshot() {
  JsonText::Value state = JsonText::Value::object();
  state["frame"] = engine::Time::FrameCount();
  state["time"] = engine::Time::RealtimeSinceStartup();
  state["utc"] = engine::Clock::UtcUnixSeconds();
  JsonText::Value model = JsonText::Value::object();
  // Without a model the "model" object stays empty instead of holding default values.
  if (GameModel* m = GameModel::Instance())
    for (const ModelProperty& p : ModelProperties()) model[p.Name] = ReadModel(*m, p);
  state["model"] = model;
  state["robot"] = RobotState();
  state["monsters"] = Monsters();
  state["pickups"] = CountPickups();
  state["pickupGold"] = UncollectedGold();
  state["projectiles"] = CountProjectiles();
  state["screens"] = Screens();
  state["buttons"] = Buttons();
  state["countdowns"] = Countdowns();
  state["checkIn"] = CheckInTracks();
  auto* manager = game::GameManager::Instance.Get();
  state["save"] = manager ? manager->SavePath() : std::string();
  state["bag"] = BagHoles();
  // This is the content on disk, which can lag behind the "model" section until the game saves
  // again.
  state["saved"] = SavedFile(manager ? manager->SavePath() : std::string());
  // What the scene holds, for watching a long run for growth.
  JsonText::Value counts = JsonText::Value::object();
  counts["objects"] = engine::LiveObjectCount();
  counts["routines"] = engine::LiveRoutineCount();
  counts["tweens"] = engine::Tween::ActiveCount();
  state["counts"] = counts;
  return state;
}

}  // namespace script
