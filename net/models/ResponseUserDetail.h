/*
 * Maps the wire key detail to one shared entity pointer, which starts null, behind the
 * error_message entry that ModelFields puts at the front of the tuple.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserDetail.h"

namespace Ostrel::Network::Models {

// The reply of users/detail. Another player's public detail.
class ResponseUserDetail : public WireModel<ResponseUserDetail> {
 public:
  std::shared_ptr<EntityUserDetail> detail;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("detail", &ResponseUserDetail::detail));
  }
};

}  // namespace Ostrel::Network::Models
