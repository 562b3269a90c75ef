/*
 * Holds the id, type, start time and texts of one announcement, tied to their wire names in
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

// One announcement.
class EntityAnnounce : public WireModel<EntityAnnounce> {
 public:
  // A string, unlike the integer ids of the achievement models, so compare it as text.
  std::string id;
  std::int32_t announce_type = 0;
  // Test for a value before using the date.
  std::optional<platform::DateTime> begin_at;
  std::string title;
  std::string url;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityAnnounce::id),
        platform::Field("announce_type", &EntityAnnounce::announce_type),
        platform::Field("begin_at", &EntityAnnounce::begin_at),
        platform::Field("title", &EntityAnnounce::title),
        platform::Field("url", &EntityAnnounce::url));
  }
};

}  // namespace Ostrel::Network::Models
