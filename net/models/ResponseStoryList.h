#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityStoryArea.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// All story and event areas.
class ResponseStoryList : public WireModel<ResponseStoryList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityStoryArea>>> list;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("list", &ResponseStoryList::list));
  }
};

}  // namespace Ostrel::Network::Models
