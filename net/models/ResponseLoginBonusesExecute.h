#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "net/models/EntityPresent.h"
#include "net/models/EntityUserBadge.h"

namespace Ostrel::Network::Models {

// The reply of login_bonuses/execute. Login bonuses granted on request.
class ResponseLoginBonusesExecute : public WireModel<ResponseLoginBonusesExecute> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityGetLoginBonuses>>> login_bonuses;
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;
  std::shared_ptr<EntityUserBadge> badge;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("login_bonuses", &ResponseLoginBonusesExecute::login_bonuses),
        platform::Field("user_presents", &ResponseLoginBonusesExecute::user_presents),
        platform::Field("badge", &ResponseLoginBonusesExecute::badge));
  }
};

}  // namespace Ostrel::Network::Models
