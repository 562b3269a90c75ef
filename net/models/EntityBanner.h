#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One lobby banner.
class EntityBanner : public WireModel<EntityBanner> {
 public:
  std::string banner_id;
  std::string banner_url;
  std::int32_t transition_type = 0;  // 1 in-game web view, 2 a screen by display id, 3 the external browser
  std::string content_url;
  std::optional<std::int32_t> scene_id;  // display id of the target screen
  std::optional<std::int32_t> scene_detail_id;  // display sub id; 0 when null
  std::optional<platform::DateTime> end_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("banner_id", &EntityBanner::banner_id),
        platform::Field("banner_url", &EntityBanner::banner_url),
        platform::Field("transition_type", &EntityBanner::transition_type),
        platform::Field("content_url", &EntityBanner::content_url),
        platform::Field("scene_id", &EntityBanner::scene_id),
        platform::Field("scene_detail_id", &EntityBanner::scene_detail_id),
        platform::Field("end_at", &EntityBanner::end_at));
  }
};

}  // namespace Ostrel::Network::Models
