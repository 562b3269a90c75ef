#pragma once
// A map that enumerates its entries in the order they were added, with hashed look-up.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Master {

struct PairHash {
  template <class A, class B>
  std::size_t operator()(const std::pair<A, B>& p) const {
    const std::size_t a = std::hash<A>()(p.first);
    return a ^ (std::hash<B>()(p.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
  }
};

template <class K>
using KeyHash = std::conditional_t<requires { std::hash<K>(); }, std::hash<K>, PairHash>;

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  // Adds the entry unless the key is present; returns whether it was added.
  bool TryAdd(const K& key, V value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // The value of the key, made empty and appended when the key is new.
  V& GetOrAdd(const K& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, V{});
    return entries_[it->second].second;
  }

  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  bool contains(const K& key) const { return index_.contains(key); }
  // The value, or an empty one when the key is absent.
  V Get(const K& key) const {
    auto it = find(key);
    return it == end() ? V{} : it->second;
  }
  bool TryGetValue(const K& key, V& value) const {
    auto it = find(key);
    if (it == end()) return false;
    value = it->second;
    return true;
  }

  // Removes the key's entry, keeping the order of the others; returns whether it was there.
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t, KeyHash<K>> index_;
};

}  // namespace Master
