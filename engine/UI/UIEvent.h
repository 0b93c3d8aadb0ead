#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners run in the order they were added (a button's click).
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  // Listeners added or removed while it runs take effect from the next call.
  void Invoke(Args... args) const {
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
