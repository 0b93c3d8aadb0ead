#pragma once
#include <cassert>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A dictionary that enumerates its keys in insertion order. The game's maps never remove
// keys, and the hole searches and the save file rely on that order.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool Contains(const K& key) const { return index_.count(key) > 0; }

  // Null when the key is absent. Valid until the next insertion.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The key must be present.
  V& At(const K& key) {
    V* v = Find(key);
    assert(v && "key missing from map");
    return *v;
  }
  const V& At(const K& key) const {
    const V* v = Find(key);
    assert(v && "key missing from map");
    return *v;
  }
  // Replaces the value in place, or adds the key after the others.
  void Set(const K& key, V value) {
    if (V* v = Find(key))
      *v = std::move(value);
    else
      Append(key, std::move(value));
  }
  // Adds the key unless present; false (and nothing changed) when it was.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  // Like a dictionary indexer: adds a default value for a new key.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Append(key, V{});
    return entries_.back().second;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

 private:
  void Append(const K& key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace game
