/*
 * Wraps one optional list under the key collections, after the base's error_message; an unset list
 * has no value, whereas a set list with no entries is an empty vector.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityWeaponCollection.h"

namespace Ostrel::Network::Models {

// The reply of weapons/collections. The weapon collection.
class ResponseWeaponCollectionList : public WireModel<ResponseWeaponCollectionList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityWeaponCollection>>> collections;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("collections", &ResponseWeaponCollectionList::collections));
  }
};

}  // namespace Ostrel::Network::Models
