#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityEfficacyPeriod.h"

namespace Ostrel::Network::Models {

// The reply of efficacy_periods/list. The running boost effects.
class ResponseEfficacyPeriodList : public WireModel<ResponseEfficacyPeriodList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityEfficacyPeriod>>> efficacy_periods;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("efficacy_periods", &ResponseEfficacyPeriodList::efficacy_periods));
  }
};

}  // namespace Ostrel::Network::Models
