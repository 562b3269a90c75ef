#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityPresent.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// A present added by the developer call.
class ResponsePresentDebugAdd : public WireModel<ResponsePresentDebugAdd> {
 public:
  std::shared_ptr<EntityPresent> user_present;
  std::int32_t badge_number = 0;  // present badge count after the addition

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_present", &ResponsePresentDebugAdd::user_present),
        platform::Field("badge_number", &ResponsePresentDebugAdd::badge_number));
  }
};

}  // namespace Ostrel::Network::Models
