#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityPresentHistory.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The present history.
class ResponsePresentHistory : public WireModel<ResponsePresentHistory> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityPresentHistory>>> user_presents;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_presents", &ResponsePresentHistory::user_presents));
  }
};

}  // namespace Ostrel::Network::Models
