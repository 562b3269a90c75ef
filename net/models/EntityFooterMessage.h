/*
 * Data record that ties a text to a kind of screen and to the time span in which it applies, with
 * both ends of the span optional.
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

// A footer message for one kind of screen, with its period.
class EntityFooterMessage : public WireModel<EntityFooterMessage> {
 public:
  std::int32_t scene_type = 0;
  std::string message;
  // No default time is substituted: an absent begin or end stays nullopt, and the reader of the
  // record decides what an open end means.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("scene_type", &EntityFooterMessage::scene_type),
        platform::Field("message", &EntityFooterMessage::message),
        platform::Field("begin_at", &EntityFooterMessage::begin_at),
        platform::Field("end_at", &EntityFooterMessage::end_at));
  }
};

}  // namespace Ostrel::Network::Models
