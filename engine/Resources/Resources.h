#pragma once
// Resources by path: text, sprites, sound clips and templates. Content registers what it
// builds (sprites drawn into pixel buffers, synthesised clips, template builders); text
// resources not registered are read from files under the resource root
// ("Config/EquipConfig" finds "<root>/Config/EquipConfig.csv", ".txt" or ".json").
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Core/Routine.h"
#include "engine/Resources/TextAsset.h"

namespace engine {

// An asynchronous load; completes on the frame after it was requested.
class ResourceRequest : public AsyncOperation {
 public:
  template <class T>
  std::shared_ptr<T> Asset() const {
    return std::static_pointer_cast<T>(asset_);
  }

 private:
  friend class Resources;
  std::shared_ptr<void> asset_;
  std::type_index type_ = typeid(void);
  std::string path_;
};

class Resources {
 public:
  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> asset) {
    RegisterRaw(path, typeid(T), std::static_pointer_cast<void>(std::move(asset)));
  }
  // Null when nothing of that type is at the path.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadRaw(path, typeid(T)));
  }
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
    return LoadAsyncRaw(path, typeid(T));
  }
  static bool Exists(const std::string& path);

  // Folder that file-backed text resources are read from (default "assets/Resources").
  static void SetRoot(std::string dir);
  static const std::string& Root();
  // Forgets every registered and cached resource (tests).
  static void Clear();
  // Paths registered so far, for checks that every referenced resource exists.
  static std::vector<std::string> RegisteredPaths();

 private:
  static void RegisterRaw(const std::string& path, std::type_index type, std::shared_ptr<void> asset);
  static std::shared_ptr<void> LoadRaw(const std::string& path, std::type_index type);
  static std::shared_ptr<ResourceRequest> LoadAsyncRaw(const std::string& path, std::type_index type);
};

}  // namespace engine
