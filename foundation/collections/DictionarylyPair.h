#pragma once

namespace foundation {

// One key and value of a pair list kept in the serialized settings.
template <class TKey, class TValue>
struct DictionarylyPair {
  TKey Key{};
  TValue Value{};
};

}  // namespace foundation
