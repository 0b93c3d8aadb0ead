/*
 * Keeps assets in one process-wide table, by path and then by type, so a path can hold one asset
 * of each type. A load looks in the table first; a text asset missing there is read from disk and
 * registered. Asynchronous loads do the same work at once, and ResourceSystem completes their
 * requests in a later PreUpdate.
 */
#include "engine/Resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"

namespace engine {

namespace {

struct Entry {
  std::type_index Type;
  std::shared_ptr<void> Asset;
};

struct ResourceState {
  std::unordered_map<std::string, std::vector<Entry>> Assets;
  std::string Root = "assets/Resources";
  std::vector<std::shared_ptr<ResourceRequest>> Pending;
};

ResourceState& S() {
  static ResourceState s;
  return s;
}

std::shared_ptr<void> Find(const std::string& path, std::type_index type) {
  auto it = S().Assets.find(path);
  if (it == S().Assets.end()) return nullptr;
  for (auto& e : it->second)
    if (e.Type == type) return e.Asset;
  return nullptr;
}

// The first file that opens wins, so a .csv hides a .txt of the same name. The empty extension
// comes last and serves paths that already carry one.
std::shared_ptr<TextAsset> ReadText(const std::string& path) {
  static const char* kExtensions[] = {".csv", ".txt", ".json", ".bytes", ""};
  for (const char* ext : kExtensions) {
    std::ifstream in(S().Root + "/" + path + ext, std::ios::binary);
    if (!in) continue;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto t = std::make_shared<TextAsset>();
    auto slash = path.find_last_of('/');
    t->Name = slash == std::string::npos ? path : path.substr(slash + 1);
    t->Text = ss.str();
    return t;
  }
  return nullptr;
}

// Completes the requests of earlier frames before the frame's Update.
class ResourceSystem final : public EngineSystem {
 public:
  void PreUpdate(float) override {
    auto& pending = S().Pending;
    if (pending.empty()) return;
    // Taken out before the loop, so a request added while these complete joins the emptied list
    // and waits for the next PreUpdate.
    auto due = std::move(pending);
    pending.clear();
    for (auto& r : due) r->Complete();
  }
  void Reset() override { S().Pending.clear(); }
};

void EnsureSystem() { Scene::UseSystem<ResourceSystem>(SystemSlot::Resources); }

}  // namespace

void Resources::RegisterRaw(const std::string& path, std::type_index type, std::shared_ptr<void> asset) {
  auto& list = S().Assets[path];
  for (auto& e : list)
    if (e.Type == type) {
      // Replaces the table's pointer only; holders of the old asset keep it alive.
      e.Asset = std::move(asset);
      return;
    }
  list.push_back({type, std::move(asset)});
}

std::shared_ptr<void> Resources::LoadRaw(const std::string& path, std::type_index type) {
  if (auto a = Find(path, type)) return a;
  if (type == typeid(TextAsset)) {
    if (auto t = ReadText(path)) {
      // Cached from here on, so later changes to the file go unseen until Clear. A miss is not
      // remembered and is tried again.
      RegisterRaw(path, type, t);
      return t;
    }
  }
  return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncRaw(const std::string& path, std::type_index type) {
  EnsureSystem();
  auto r = std::make_shared<ResourceRequest>();
  r->path_ = path;
  r->type_ = type;
  // Loaded right here, on the calling thread; a null result still yields a request that completes.
  r->asset_ = LoadRaw(path, type);
  S().Pending.push_back(r);
  return r;
}

// Looks at the table alone, for an asset of whatever type: a text file on disk counts only once
// loaded.
bool Resources::Exists(const std::string& path) { return S().Assets.count(path) > 0; }

void Resources::SetRoot(std::string dir) { S().Root = std::move(dir); }
const std::string& Resources::Root() { return S().Root; }

void Resources::Clear() {
  S().Assets.clear();
  S().Pending.clear();
}

std::vector<std::string> Resources::RegisteredPaths() {
  std::vector<std::string> out;
  for (auto& [k, v] : S().Assets) out.push_back(k);
  return out;
}

}  // namespace engine
