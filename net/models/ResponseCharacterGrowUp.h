#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"

namespace Ostrel::Network::Models {

// The reply of characters/grow_up. A character after growth, with the items spent.
class ResponseCharacterGrowUp : public WireModel<ResponseCharacterGrowUp> {
 public:
  std::shared_ptr<EntityUserCharacter> character;
  std::shared_ptr<EntityUserItemGrow> item_grow;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("character", &ResponseCharacterGrowUp::character),
        platform::Field("item_grow", &ResponseCharacterGrowUp::item_grow),
        platform::Field("item_materials", &ResponseCharacterGrowUp::item_materials));
  }
};

}  // namespace Ostrel::Network::Models
