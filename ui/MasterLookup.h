#pragma once
#include <memory>

#include "foundation/collections/DictionaryExtensions.h"

namespace ui {

// A master row by key through a value-or-default look-up: none when the table is not built yet
// or has no such row.
template <class Map, class Key>
typename Map::mapped_type FindRow(const std::shared_ptr<const Map>& map, const Key& key) {
  if (!map) return {};
  return Utility::DictionaryExtensions::GetValueOrDefault(*map, typename Map::key_type(key));
}

}  // namespace ui
