#pragma once
// Small collection helpers of the kit.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Corvel {

class CollectionUtil {
 public:
  // Clears the map, then maps every item to its index; a repeated item keeps its last index.
  template <class T>
  static void BuildItemToIndexDictionary(const std::vector<T>& items, std::unordered_map<T, std::int32_t>& map) {
    map.clear();
    map.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) map[items[i]] = static_cast<std::int32_t>(i);
  }

  template <class T>
  static std::unordered_map<T, std::int32_t> BuildItemToIndexDictionary(const std::vector<T>& items) {
    std::unordered_map<T, std::int32_t> map;
    BuildItemToIndexDictionary(items, map);
    return map;
  }
};

}  // namespace Corvel
