#pragma once
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an engine object and every handle to it; `Alive` turns false when the
// object is really removed (at the end of the frame it was destroyed in).
struct Lifetime {
  bool Alive = true;
};

// Base of everything the scene owns (game objects, transforms, components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Lifetime>& LifetimeBlock() const { return life_; }
  uint64_t InstanceId() const { return id_; }

 protected:
  // Transforms share their object's lifetime instead of owning one.
  void ShareLifetime(const std::shared_ptr<Lifetime>& life) { life_ = life; }

 private:
  std::shared_ptr<Lifetime> life_;
  uint64_t id_;
};

// A handle that reads as missing (null) once its object is gone. Keep these across frames,
// never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = p->LifetimeBlock();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

  T* Get() const { return life_ && life_->Alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing a missing object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
