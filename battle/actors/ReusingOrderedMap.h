#pragma once
// A map that enumerates in insertion order, where an entry added after removals takes the place
// of the most recently removed entry (freed places are reused last-freed first). Effects are
// enumerated in this order, and "the last effect" of a parameter depends on it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Battle {

template <class K, class V>
class ReusingOrderedMap {
 public:
  // The value stored under the key, or null.
  V* Find(const K& key) {
    const Bucket* b = Locate(key);
    return b ? &slots_[b->slot]->second : nullptr;
  }
  const V* Find(const K& key) const {
    const Bucket* b = Locate(key);
    return b ? &slots_[b->slot]->second : nullptr;
  }
  bool Contains(const K& key) const { return Locate(key) != nullptr; }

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
    Index(key, slot);
    return slots_[slot]->second;
  }

  bool Remove(const K& key) {
    const Bucket* b = Locate(key);
    if (!b) return false;
    const std::size_t slot = b->slot;
    Unindex(static_cast<std::size_t>(b - table_.data()));
    slots_[slot].reset();
    free_.push_back(slot);
    return true;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    for (Bucket& b : table_) b.slot = kEmpty;
    count_ = 0;
  }

  std::size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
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
    keys.reserve(count_);
    ForEach([&](const K& k, const V&) { keys.push_back(k); });
    return keys;
  }

 private:
  // The index: each key's slot, found by open addressing over a table of a power of two that is
  // at most half full, so an add takes no node of its own. Keys are pointers and enumerations;
  // they are mixed first, since pointers share their low bits.
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Bucket {
    K key{};
    uint32_t slot = kEmpty;
  };

  std::size_t Home(const K& key) const {
    const uint64_t mixed = static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> shift_);
  }
  const Bucket* Locate(const K& key) const {
    if (count_ == 0) return nullptr;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
      const Bucket& b = table_[i];
      if (b.slot == kEmpty) return nullptr;
      if (b.key == key) return &b;
    }
  }
  void Index(const K& key, std::size_t slot) {
    if ((count_ + 1) * 2 > table_.size()) Grow();
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Home(key);
    while (table_[i].slot != kEmpty) i = (i + 1) & mask;
    table_[i].key = key;
    table_[i].slot = static_cast<uint32_t>(slot);
    ++count_;
  }
  // Empties bucket `hole` and moves later buckets of the same run back, so no search stops early.
  void Unindex(std::size_t hole) {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = (hole + 1) & mask; table_[i].slot != kEmpty; i = (i + 1) & mask) {
      const std::size_t home = Home(table_[i].key);
      // The bucket may move to the hole unless its home lies after the hole, up to it.
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      table_[hole] = table_[i];
      hole = i;
    }
    table_[hole].slot = kEmpty;
    --count_;
  }
  void Grow() {
    std::vector<Bucket> old = std::move(table_);
    const std::size_t size = old.empty() ? 8 : old.size() * 2;
    table_.assign(size, Bucket{});
    shift_ = 64;
    for (std::size_t n = size; n > 1; n >>= 1) --shift_;
    count_ = 0;
    for (const Bucket& b : old)
      if (b.slot != kEmpty) Index(b.key, b.slot);
  }

  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::vector<std::size_t> free_;
  std::vector<Bucket> table_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;
};

}  // namespace Battle
