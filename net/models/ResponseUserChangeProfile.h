#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserProfile.h"

namespace Ostrel::Network::Models {

// The reply of users/change_profile. The profile after a change.
class ResponseUserChangeProfile : public WireModel<ResponseUserChangeProfile> {
 public:
  std::shared_ptr<EntityUserProfile> profile;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("profile", &ResponseUserChangeProfile::profile));
  }
};

}  // namespace Ostrel::Network::Models
