#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"
#include "net/models/EntityAppVersion.h"

namespace Ostrel::Network::Models {

// The reply of versions/info.
class ResponseVersionInfo : public WireModel<ResponseVersionInfo> {
 public:
  std::string status_code;  // a decimal number as text
  std::shared_ptr<EntityAppVersion> target_version;  // the version the client applies
  std::shared_ptr<EntityAppVersion> latest_version;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("status_code", &ResponseVersionInfo::status_code),
        platform::Field("target_version", &ResponseVersionInfo::target_version),
        platform::Field("latest_version", &ResponseVersionInfo::latest_version));
  }
};

}  // namespace Ostrel::Network::Models
