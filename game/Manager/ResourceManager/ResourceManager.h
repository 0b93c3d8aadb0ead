#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/Core/Log.h"
#include "engine/Core/Routine.h"
#include "engine/Resources/Resources.h"

namespace game {

// Loads a resource by path once and keeps it for the life of the process. Only found
// resources are cached, so a missing one is tried again on every call; it is logged on the
// first miss only, however many items name it.
class ResourceManager {
 public:
  // The longest path a log line shows whole; a longer one (a doctored save's art id can be
  // megabytes long) is cut there, on a character's boundary, and its length given.
  static constexpr size_t kLoggedPathBytes = 200;

  // The cached object when it is a T, else null (the entry stays as it is). A path seen
  // for the first time is loaded through the engine; a miss logs "资源加载失败: " + path
  // (cut to LoggedPath).
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
      return it->second.Type == typeid(T) ? std::static_pointer_cast<T>(it->second.Asset) : nullptr;
    auto asset = engine::Resources::Load<T>(path);
    if (asset)
      cache.emplace(path, Entry{typeid(T), asset});
    else if (Missing().insert(path).second)
      engine::Log::Error("资源加载失败: " + LoggedPath(path));
    return asset;
  }

  // Loads asynchronously (not looking in the cache first), caches what came back when the
  // path has no entry yet and hands the resource, or null, to the callback. Start it on a
  // component with StartCoroutine.
  template <class T>
  static engine::Routine LoadAsync(std::string path, std::function<void(std::shared_ptr<T>)> callback) {
    auto request = engine::Resources::LoadAsync<T>(path);
    co_await engine::WaitForOperation(request);
    auto asset = request->template Asset<T>();
    if (asset && !Cache().count(path)) Cache().emplace(path, Entry{typeid(T), asset});
    if (callback) callback(asset);
  }

  static bool IsCached(const std::string& path) { return Cache().count(path) > 0; }
  static std::string LoggedPath(const std::string& path) {
    if (path.size() <= kLoggedPathBytes) return path;
    size_t cut = kLoggedPathBytes;
    while (cut > 0 && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80) --cut;
    return path.substr(0, cut) + "… (" + std::to_string(path.size()) + " bytes)";
  }
  // Empties the cache (tests start afresh; the game never evicts).
  static void ClearCache() {
    Cache().clear();
    Missing().clear();
  }

 private:
  struct Entry {
    std::type_index Type;
    std::shared_ptr<void> Asset;
  };
  static std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> _cache;
    return _cache;
  }
  // Paths already logged as missing.
  static std::unordered_set<std::string>& Missing() {
    static std::unordered_set<std::string> missing;
    return missing;
  }
};

}  // namespace game
