/*
 * Aggregate record that brings together the bonus steps granted, the presents they put in the
 * present box and the resulting badge, so that one object describes the whole login grant.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "net/models/EntityPresent.h"
#include "net/models/EntityUserBadge.h"

namespace Ostrel::Network::Models {

// The login bonuses granted at login.
class EntityLoginBonus : public WireModel<EntityLoginBonus> {
 public:
  // The two lists are independent and nothing here matches their entries by position.
  std::optional<std::vector<std::shared_ptr<EntityGetLoginBonuses>>> login_bonuses;
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;  // presents added to the present box
  // Null when no badge record is set, so a reader has to check it before taking any count from it.
  std::shared_ptr<EntityUserBadge> badge;  // badge after the grant

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("login_bonuses", &EntityLoginBonus::login_bonuses),
        platform::Field("user_presents", &EntityLoginBonus::user_presents),
        platform::Field("badge", &EntityLoginBonus::badge));
  }
};

}  // namespace Ostrel::Network::Models
