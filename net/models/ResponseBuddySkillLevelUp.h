#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserItemGrow.h"

namespace Ostrel::Network::Models {

// The reply of buddies/skill_level_up. A buddy after a skill level-up, with the growth item left.
class ResponseBuddySkillLevelUp : public WireModel<ResponseBuddySkillLevelUp> {
 public:
  std::shared_ptr<EntityUserBuddy> buddy;
  std::shared_ptr<EntityUserItemGrow> item_grow;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("buddy", &ResponseBuddySkillLevelUp::buddy),
        platform::Field("item_grow", &ResponseBuddySkillLevelUp::item_grow));
  }
};

}  // namespace Ostrel::Network::Models
