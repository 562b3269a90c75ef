#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityPresent.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The present box.
class ResponsePresentList : public WireModel<ResponsePresentList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;
  std::shared_ptr<EntityUserBadge> badge;  // the present badge

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_presents", &ResponsePresentList::user_presents),
        platform::Field("badge", &ResponsePresentList::badge));
  }
};

}  // namespace Ostrel::Network::Models
