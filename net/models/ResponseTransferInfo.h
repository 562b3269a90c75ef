#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of transfers/info. The account link of the account-transfer set-up.
class ResponseTransferInfo : public WireModel<ResponseTransferInfo> {
 public:
  std::string provider;
  std::string uid;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("provider", &ResponseTransferInfo::provider),
        platform::Field("uid", &ResponseTransferInfo::uid));
  }
};

}  // namespace Ostrel::Network::Models
