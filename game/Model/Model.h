#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace game {

template <class T = void>
class Model;

// Base of the game-state models: an update event whose subscribers take the model.
// `Model<>` is this base; `Model<T>` adds the lazily created singleton.
template <>
class Model<void> {
 public:
  using UpdateCallback = std::function<void(Model<>&)>;
  virtual ~Model() = default;
  virtual void Init() = 0;

  // The same callback subscribed twice is called twice; there is no unsubscribing.
  void AddUpdateEvent(UpdateCallback callback) { updateEvent.push_back(std::move(callback)); }
  // Calls the subscribers present when the call starts, in subscription order; a callback
  // subscribed meanwhile is first called by the next call.
  void CallUpdateEvent() {
    const size_t count = updateEvent.size();
    for (size_t i = 0; i < count; ++i) {
      UpdateCallback callback = updateEvent[i];
      callback(*this);
    }
  }

 private:
  std::vector<UpdateCallback> updateEvent;
};

// The one T of the process, created on first access. The object is stored before Init
// runs, so code that Init runs reaches the same, partly built object; Init never runs twice.
template <class T>
class Model : public Model<void> {
 public:
  static T* Instance() {
    if (model) return model.get();
    model = std::make_unique<T>();
    model->Init();
    return model.get();
  }
  // Forgets the instance so the next access builds a new one (tests start afresh).
  static void ResetInstance() { model.reset(); }

 private:
  static inline std::unique_ptr<T> model;
};

}  // namespace game
