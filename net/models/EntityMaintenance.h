/*
 * Bundles a notice's texts, its period and a list of controller strings, each under a wire key
 * listed in Fields().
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

// A maintenance notice, carried by the maintenance error to its dialog.
class EntityMaintenance : public WireModel<EntityMaintenance> {
 public:
  std::int32_t maintenance_type = 0;
  std::optional<platform::DateTime> begin_at;
  // Either end of the period may be missing on its own, so test begin_at and end_at separately.
  std::optional<platform::DateTime> end_at;
  std::string title;
  std::string body;
  // Holds strings by value, so the elements cannot be null, though the list itself may be absent.
  std::optional<std::vector<std::string>> controllers;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("maintenance_type", &EntityMaintenance::maintenance_type),
        platform::Field("begin_at", &EntityMaintenance::begin_at),
        platform::Field("end_at", &EntityMaintenance::end_at),
        platform::Field("title", &EntityMaintenance::title),
        platform::Field("body", &EntityMaintenance::body),
        platform::Field("controllers", &EntityMaintenance::controllers));
  }
};

}  // namespace Ostrel::Network::Models
