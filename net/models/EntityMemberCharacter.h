/*
 * Describes one battle character by master id, level and owner, with Fields() binding them to
 * their wire keys.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One character of a created battle.
class EntityMemberCharacter : public WireModel<EntityMemberCharacter> {
 public:
  std::int32_t mst_character_id = 0;
  std::int32_t level = 0;
  // Kept as text, not as a number or enum, so a plain string comparison with it depends on letter
  // case.
  std::string owner_type;  // whose character it is

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_character_id", &EntityMemberCharacter::mst_character_id),
        platform::Field("level", &EntityMemberCharacter::level),
        platform::Field("owner_type", &EntityMemberCharacter::owner_type));
  }
};

}  // namespace Ostrel::Network::Models
