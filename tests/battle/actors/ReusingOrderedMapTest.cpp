#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "battle/actors/ReusingOrderedMap.h"

namespace Battle {
namespace {

// The map's rule told plainly: places in a list, the last freed place taken first, every
// search a walk over the list.
template <class K>
class PlainModel {
 public:
  bool Contains(K key) const { return Place(key).has_value(); }
  std::optional<int> Find(K key) const {
    if (auto p = Place(key)) return places_[*p]->second;
    return std::nullopt;
  }
  void Add(K key, int value) {
    if (!freed_.empty()) {
      places_[freed_.back()] = std::pair{key, value};
      freed_.pop_back();
    } else {
      places_.push_back(std::pair{key, value});
    }
  }
  bool Remove(K key) {
    auto p = Place(key);
    if (!p) return false;
    places_[*p].reset();
    freed_.push_back(*p);
    return true;
  }
  void Clear() {
    places_.clear();
    freed_.clear();
  }
  std::vector<std::pair<K, int>> InOrder() const {
    std::vector<std::pair<K, int>> out;
    for (const auto& p : places_)
      if (p) out.push_back(*p);
    return out;
  }

 private:
  std::optional<size_t> Place(K key) const {
    for (size_t i = 0; i < places_.size(); ++i)
      if (places_[i] && places_[i]->first == key) return i;
    return std::nullopt;
  }
  std::vector<std::optional<std::pair<K, int>>> places_;
  std::vector<size_t> freed_;
};

template <class K>
std::vector<std::pair<K, int>> InOrder(const ReusingOrderedMap<K, int>& map) {
  std::vector<std::pair<K, int>> out;
  map.ForEach([&](const K& k, const int& v) { out.emplace_back(k, v); });
  return out;
}

// Seeded steps of adds, removals, look-ups and the odd clear over a small pool of keys, so
// runs of neighbouring buckets form, wrap around the table's end and are broken up by
// removals; the map must answer and enumerate as the plain model at every step.
template <class K, class MakeKey>
void PlayAgainstTheModel(MakeKey key, int poolSize, uint32_t seed) {
  std::mt19937 rng(seed);
  ReusingOrderedMap<K, int> map;
  PlainModel<K> model;
  for (int step = 0; step < 6000; ++step) {
    const K k = key(static_cast<int>(rng() % static_cast<uint32_t>(poolSize)));
    const uint32_t what = rng() % 100;
    if (what < 45) {
      if (!model.Contains(k)) {
        model.Add(k, step);
        EXPECT_EQ(map.Add(k, step), step);
      }
    } else if (what < 90) {
      ASSERT_EQ(map.Remove(k), model.Remove(k)) << "step " << step;
    } else if (what == 99 && rng() % 8 == 0) {
      map.Clear();
      model.Clear();
      EXPECT_TRUE(map.Unused());
    }
    // Every key is asked on small pools; a large one is asked in full now and then.
    const bool full = poolSize <= 64 || step % 64 == 0;
    for (int i = 0; i < (full ? poolSize : 8); ++i) {
      const K probe = key(full ? i : static_cast<int>(rng() % static_cast<uint32_t>(poolSize)));
      const int* found = map.Find(probe);
      const std::optional<int> expected = model.Find(probe);
      ASSERT_EQ(found != nullptr, expected.has_value()) << "step " << step << " key " << i;
      if (found) ASSERT_EQ(*found, *expected);
      ASSERT_EQ(map.Contains(probe), expected.has_value());
    }
    const auto order = model.InOrder();
    ASSERT_EQ(map.Count(), order.size());
    ASSERT_EQ(map.Empty(), order.empty());
    ASSERT_EQ(InOrder(map), order) << "step " << step;
  }
}

TEST(ReusingOrderedMapTest, PointerKeysAnswerAndEnumerateAsThePlainModel) {
  static std::array<int64_t, 300> pool{};
  for (const int size : {3, 17, 60, 300})
    PlayAgainstTheModel<const void*>([](int i) { return static_cast<const void*>(&pool[static_cast<size_t>(i)]); },
                                     size, static_cast<uint32_t>(size));
}

TEST(ReusingOrderedMapTest, EnumerationKeysAnswerAndEnumerateAsThePlainModel) {
  enum class Flag : int32_t {};
  // Single bits, as ailments are, and small numbers, as parameter kinds are.
  PlayAgainstTheModel<Flag>([](int i) { return static_cast<Flag>(1 << i); }, 31, 7u);
  PlayAgainstTheModel<Flag>([](int i) { return static_cast<Flag>(i); }, 70, 8u);
}

TEST(ReusingOrderedMapTest, AnAddAfterRemovalsTakesTheLastFreedPlace) {
  enum class Key : int32_t { A, B, C, D, E };
  ReusingOrderedMap<Key, int> map;
  for (Key k : {Key::A, Key::B, Key::C}) map.Add(k, static_cast<int>(k));
  map.Remove(Key::A);
  map.Remove(Key::C);
  map.Add(Key::D, 3);
  map.Add(Key::E, 4);
  std::vector<Key> keys = map.Keys();
  EXPECT_EQ(keys, (std::vector<Key>{Key::E, Key::B, Key::D}));
  // A map copied keeps its answers, and the copy is its own.
  ReusingOrderedMap<Key, int> copy = map;
  copy.Remove(Key::B);
  EXPECT_TRUE(map.Contains(Key::B));
  EXPECT_FALSE(copy.Contains(Key::B));
  EXPECT_EQ(*copy.Find(Key::E), 4);
}

}  // namespace
}  // namespace Battle
