/*
 * Builds a tuple key from separate items and looks it up in a map, in overloads for one, two and
 * three items. The map's key type picks the overload, and the key then goes either to the private
 * find-based helpers or to DictionaryExtensions. No state is kept here, and the map is taken by
 * const reference throughout.
 */
#pragma once
// Dictionaries keyed by foundation::Tuple, read with the key's items instead of a hand-built
// tuple. The key is made with the dictionary's own item types, then the plain operation runs.
#include <cstddef>
#include <tuple>

#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/Tuple.h"

namespace Utility {

// The tuple test comes first and stops the check when it fails, so a map with some other key type
// is rejected before ItemTypes is looked up in it.
template <class Map, std::size_t N>
concept TupleKeyedMap = foundation::kIsTuple<typename Map::key_type> &&
                        std::tuple_size_v<typename Map::key_type::ItemTypes> == N;

namespace detail {
// An item type that is simply absent past the tuple's end, so that overloads for other
// lengths drop out quietly instead of failing.
template <class Items, std::size_t I, bool = (I < std::tuple_size_v<Items>)>
struct ItemAt {
  using type = std::tuple_element_t<I, Items>;
};
template <class Items, std::size_t I>
struct ItemAt<Items, I, false> {};
}  // namespace detail

class TupleDictionaryExtensions {
  // As a nested type this can't be deduced from an argument, so Map comes from the dictionary
  // alone and the items convert to the key's own types. A string literal passed for a std::string
  // item therefore becomes a std::string, not a const char* that would form a different tuple
  // kind.
  template <class Map, std::size_t I>
  using Item = typename detail::ItemAt<typename Map::key_type::ItemTypes, I>::type;
  template <class Map>
  using Value = typename Map::mapped_type;

  template <class Map>
  static bool Contains(const Map& dictionary, const typename Map::key_type& key) {
    return dictionary.find(key) != dictionary.end();
  }

  // Overwrites `value` in both outcomes, so a caller's preset fallback doesn't survive a miss;
  // GetValueOrDefault is the one that takes a fallback. The value type must be
  // default-constructible and copy-assignable.
  template <class Map>
  static bool TryGet(const Map& dictionary, const typename Map::key_type& key, Value<Map>& value) {
    // One find serves both the test and the read, which matters because tuple keys all hash to 0
    // and a standard hashed map may compare many stored keys per lookup.
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) {
      value = Value<Map>();
      return false;
    }
    value = found->second;
    return true;
  }

 public:
  template <class Map>
    requires TupleKeyedMap<Map, 1>
  static bool ContainsKey(const Map& dictionary, const Item<Map, 0>& item1) {
    return Contains(dictionary, typename Map::key_type(item1));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 2>
  static bool ContainsKey(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2) {
    return Contains(dictionary, typename Map::key_type(item1, item2));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 3>
  static bool ContainsKey(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                          const Item<Map, 2>& item3) {
    return Contains(dictionary, typename Map::key_type(item1, item2, item3));
  }

  // As the dictionary's own try-get: `value` is the stored value, or the value type's default
  // when the key is absent.
  template <class Map>
    requires TupleKeyedMap<Map, 1>
  static bool TryGetValue(const Map& dictionary, const Item<Map, 0>& item1, Value<Map>& value) {
    return TryGet(dictionary, typename Map::key_type(item1), value);
  }
  template <class Map>
    requires TupleKeyedMap<Map, 2>
  static bool TryGetValue(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                          Value<Map>& value) {
    return TryGet(dictionary, typename Map::key_type(item1, item2), value);
  }
  template <class Map>
    requires TupleKeyedMap<Map, 3>
  static bool TryGetValue(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                          const Item<Map, 2>& item3, Value<Map>& value) {
    return TryGet(dictionary, typename Map::key_type(item1, item2, item3), value);
  }

  // With a one-item key the third argument is the fallback, while with a two-item key the same
  // position is the second item. The length constraint keeps the two apart: for Tuple<int> keys,
  // (map, 5, 9) means key 5 with fallback 9; for Tuple<int, int> keys it means key (5, 9) with a
  // default-constructed fallback.
  template <class Map>
    requires TupleKeyedMap<Map, 1>
  static Value<Map> GetValueOrDefault(const Map& dictionary, const Item<Map, 0>& item1,
                                      Value<Map> defaultValue = {}) {
    return DictionaryExtensions::GetValueOrDefault(dictionary, typename Map::key_type(item1),
                                                   std::move(defaultValue));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 2>
  static Value<Map> GetValueOrDefault(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                                      Value<Map> defaultValue = {}) {
    return DictionaryExtensions::GetValueOrDefault(dictionary, typename Map::key_type(item1, item2),
                                                   std::move(defaultValue));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 3>
  static Value<Map> GetValueOrDefault(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                                      const Item<Map, 2>& item3, Value<Map> defaultValue = {}) {
    return DictionaryExtensions::GetValueOrDefault(dictionary, typename Map::key_type(item1, item2, item3),
                                                   std::move(defaultValue));
  }

  // The result is returned by value, so assigning to it does not change the entry in the
  // dictionary.
  template <class Map>
    requires TupleKeyedMap<Map, 1>
  static Value<Map> GetValueOrCreate(const Map& dictionary, const Item<Map, 0>& item1) {
    return DictionaryExtensions::GetValueOrCreate(dictionary, typename Map::key_type(item1));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 2>
  static Value<Map> GetValueOrCreate(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2) {
    return DictionaryExtensions::GetValueOrCreate(dictionary, typename Map::key_type(item1, item2));
  }
  template <class Map>
    requires TupleKeyedMap<Map, 3>
  static Value<Map> GetValueOrCreate(const Map& dictionary, const Item<Map, 0>& item1, const Item<Map, 1>& item2,
                                     const Item<Map, 2>& item3) {
    return DictionaryExtensions::GetValueOrCreate(dictionary, typename Map::key_type(item1, item2, item3));
  }
};

}  // namespace Utility
