#pragma once
// A list of key and value pairs that the settings store as a list and the game reads like a
// dictionary, through a view built from the list when first needed. Changes made through
// these operations keep list and view in step; after changing list() directly, call
// UpdateDictionary().
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/collections/DictionarylyPair.h"

namespace foundation {

template <class TKey, class TValue, class TPair = DictionarylyPair<TKey, TValue>>
class DictionarylyPairList {
 public:
  using Dictionary = std::unordered_map<TKey, TValue>;

  std::vector<TPair>& list() { return _list; }
  const std::vector<TPair>& list() const { return _list; }

  const Dictionary& dictionary() const {
    if (!_dictionary) BuildView();
    return *_dictionary;
  }

  int Count() const { return static_cast<int>(_list.size()); }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(_list.size());
    for (const TPair& pair : _list) keys.push_back(pair.Key);
    return keys;
  }

  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(_list.size());
    for (const TPair& pair : _list) values.push_back(pair.Value);
    return values;
  }

  // The index read; the index write is SetValue.
  TValue operator[](const TKey& key) const { return GetValueOrDefault(key); }

  // Adding a key that is already present is a programming error (std::invalid_argument).
  void Add(TPair pair) {
    if (ContainsKey(pair.Key)) throw std::invalid_argument("DictionarylyPairList key added twice");
    _dictionary->emplace(pair.Key, pair.Value);
    _list.push_back(std::move(pair));
  }

  void Add(const TKey& key, const TValue& value) {
    TPair pair{};
    pair.Key = key;
    pair.Value = value;
    Add(std::move(pair));
  }

  void Clear() {
    _list.clear();
    _dictionary.reset();
  }

  bool ContainsKey(const TKey& key) const { return dictionary().contains(key); }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto found = dictionary().find(key);
    if (found == dictionary().end()) {
      value = TValue();
      return false;
    }
    value = found->second;
    return true;
  }

  TValue GetValueOrDefault(const TKey& key) const {
    const auto found = dictionary().find(key);
    return found != dictionary().end() ? found->second : TValue();
  }

  // Replaces the value of the first pair with the key; false, changing nothing, when absent.
  bool SetValue(const TKey& key, const TValue& value) {
    for (TPair& pair : _list) {
      if (pair.Key == key) {
        pair.Value = value;
        if (_dictionary) (*_dictionary)[key] = value;
        return true;
      }
    }
    return false;
  }

  void SetOrAddValue(const TKey& key, const TValue& value) {
    if (!SetValue(key, value)) Add(key, value);
  }

  // Rebuilds the view from the list. Should authored data repeat a key, the first pair wins,
  // as it does for SetValue.
  void UpdateDictionary() { BuildView(); }

 private:
  void BuildView() const {
    Dictionary view;
    for (const TPair& pair : _list) view.emplace(pair.Key, pair.Value);
    _dictionary = std::move(view);
  }

  std::vector<TPair> _list;
  // Not part of the stored settings; absent until first needed.
  mutable std::optional<Dictionary> _dictionary;
};

}  // namespace foundation
