#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityPresent.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of receiving presents.
class ResponsePresentReceive : public WireModel<ResponsePresentReceive> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;
  std::int32_t badge_number = 0;  // present badge count after receiving
  std::shared_ptr<EntityItemAcquireResult> acquire;
  std::optional<std::vector<std::string>> expired_ids;  // presents that had expired
  std::optional<std::vector<std::string>> exceeded_ids;  // presents over a holding limit
  std::optional<std::vector<std::string>> received_ids;  // presents received

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_presents", &ResponsePresentReceive::user_presents),
        platform::Field("badge_number", &ResponsePresentReceive::badge_number),
        platform::Field("acquire", &ResponsePresentReceive::acquire),
        platform::Field("expired_ids", &ResponsePresentReceive::expired_ids),
        platform::Field("exceeded_ids", &ResponsePresentReceive::exceeded_ids),
        platform::Field("received_ids", &ResponsePresentReceive::received_ids));
  }
};

}  // namespace Ostrel::Network::Models
