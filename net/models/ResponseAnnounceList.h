#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityAnnounce.h"
#include "net/models/EntityAnnounceBanner.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The announcements and their banners.
class ResponseAnnounceList : public WireModel<ResponseAnnounceList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityAnnounce>>> announces;
  std::optional<std::vector<std::shared_ptr<EntityAnnounceBanner>>> announce_banners;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("announces", &ResponseAnnounceList::announces),
        platform::Field("announce_banners", &ResponseAnnounceList::announce_banners));
  }
};

}  // namespace Ostrel::Network::Models
