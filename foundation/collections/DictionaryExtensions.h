#pragma once
// Reads of std::map / std::unordered_map (or any map with find and mapped_type) that need no
// key test first: a missing key yields the caller's default or a fresh value, never an error.
// Values are returned by copy, since the default may be a temporary.
#include <memory>
#include <type_traits>

namespace Utility {

namespace detail {
template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

// A new value from the parameterless constructor; a shared object value gets a new object
// rather than a null pointer.
template <class V>
V NewValue() {
  if constexpr (kIsSharedPtr<V>) {
    return std::make_shared<typename V::element_type>();
  } else {
    return V();
  }
}
}  // namespace detail

class DictionaryExtensions {
 public:
  template <class Map>
  static typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                                     typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    return defaultValue;
  }

  // The stored value, or a new one that is not added to the dictionary.
  template <class Map>
  static typename Map::mapped_type GetValueOrCreate(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    return detail::NewValue<typename Map::mapped_type>();
  }
};

}  // namespace Utility
