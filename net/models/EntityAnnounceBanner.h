/*
 * Holds the id and two addresses of one announcement banner as text, tied to their wire names in
 * Fields().
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One announcement banner.
class EntityAnnounceBanner : public WireModel<EntityAnnounceBanner> {
 public:
  std::string id;
  // This and content_url are separate values, and either is an empty string until filled.
  std::string banner_url;
  std::string content_url;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityAnnounceBanner::id),
        platform::Field("banner_url", &EntityAnnounceBanner::banner_url),
        platform::Field("content_url", &EntityAnnounceBanner::content_url));
  }
};

}  // namespace Ostrel::Network::Models
