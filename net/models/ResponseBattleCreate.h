#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityMemberCharacter.h"
#include "net/models/EntityMemberMonster.h"
#include "net/models/EntitySupportBuddy.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// A battle created on the server.
class ResponseBattleCreate : public WireModel<ResponseBattleCreate> {
 public:
  std::string battle_id;  // reported back with the result
  std::optional<std::vector<std::shared_ptr<EntityMemberMonster>>> monsters;
  std::optional<std::vector<std::shared_ptr<EntityMemberCharacter>>> characters;
  std::shared_ptr<EntitySupportBuddy> support_buddy;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("battle_id", &ResponseBattleCreate::battle_id),
        platform::Field("monsters", &ResponseBattleCreate::monsters),
        platform::Field("characters", &ResponseBattleCreate::characters),
        platform::Field("support_buddy", &ResponseBattleCreate::support_buddy));
  }
};

}  // namespace Ostrel::Network::Models
