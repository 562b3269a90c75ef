#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Characters granted.
class EntityGetCharacters : public WireModel<EntityGetCharacters> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> new_characters;  // obtained for the first time
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> update_characters;  // owned ones changed by the grant
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> converted_items;  // what the grant was converted into

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("new_characters", &EntityGetCharacters::new_characters),
        platform::Field("update_characters", &EntityGetCharacters::update_characters),
        platform::Field("converted_items", &EntityGetCharacters::converted_items));
  }
};

}  // namespace Ostrel::Network::Models
