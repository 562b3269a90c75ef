#pragma once
#include <concepts>
#include <utility>

namespace RuleBaseSystem::Common::DictionaryExtensions {

// The value stored under the key, else the given default.
template <class Dictionary, class Key>
typename Dictionary::mapped_type GetValueOrDefault(const Dictionary& dict, const Key& key,
                                                   typename Dictionary::mapped_type defaultValue) {
  const auto found = dict.find(key);
  return found == dict.end() ? std::move(defaultValue) : found->second;
}

// The value stored under the key, else a new default value. The new value is not stored.
template <class Dictionary, class Key>
  requires std::default_initializable<typename Dictionary::mapped_type>
typename Dictionary::mapped_type GetValueOrCreate(const Dictionary& dict, const Key& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? typename Dictionary::mapped_type{} : found->second;
}

}  // namespace RuleBaseSystem::Common::DictionaryExtensions
