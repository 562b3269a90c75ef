#pragma once
// A map that enumerates in insertion order, where an entry added after removals takes the place
// of the most recently removed entry (freed places are reused last-freed first). Effects are
// enumerated in this order, and "the last effect" of a parameter depends on it.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Battle {

template <class K, class V>
class ReusingOrderedMap {
 public:
  // The value stored under the key, or null.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  // Stores a new entry; the key must be absent.
  V& Add(const K& key, V value) {
    std::size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, slot);
    return slots_[slot]->second;
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  std::size_t Count() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  // Nothing was ever stored since the last Clear: no entry and no freed place to reuse.
  bool Unused() const { return slots_.empty(); }

  // Calls f(key, value) for every entry in enumeration order.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& slot : slots_) {
      if (slot) f(slot->first, slot->second);
    }
  }
  template <class F>
  void ForEach(F&& f) {
    for (auto& slot : slots_) {
      if (slot) f(slot->first, slot->second);
    }
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(index_.size());
    ForEach([&](const K& k, const V&) { keys.push_back(k); });
    return keys;
  }

 private:
  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::vector<std::size_t> free_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace Battle
