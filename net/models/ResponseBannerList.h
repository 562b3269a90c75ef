#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityBanner.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The lobby banners.
class ResponseBannerList : public WireModel<ResponseBannerList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityBanner>>> banners;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("banners", &ResponseBannerList::banners));
  }
};

}  // namespace Ostrel::Network::Models
