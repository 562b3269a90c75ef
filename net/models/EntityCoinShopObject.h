/*
 * Plain data record for a shop and the items on sale in it, with a compile-time table that ties
 * each wire key to its member.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One coin shop; shop 1 also offers the extension purchases.
class EntityCoinShopObject : public WireModel<EntityCoinShopObject> {
 public:
  std::int32_t id = 0;
  std::string name;
  // Carried separately from the list; nothing here keeps it equal to the size of items.
  std::int32_t item_count = 0;
  // An absent list (nullopt) is distinct from an empty one, and an element may be a null pointer.
  std::optional<std::vector<std::shared_ptr<EntityCoinShopItemObject>>> items;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityCoinShopObject::id),
        platform::Field("name", &EntityCoinShopObject::name),
        platform::Field("item_count", &EntityCoinShopObject::item_count),
        platform::Field("items", &EntityCoinShopObject::items));
  }
};

}  // namespace Ostrel::Network::Models
