/*
 * Carries up to five costume part ids, each of which may be missing on its own, and declares no
 * step that would store them after a read.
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

// The costume part ids of one grant.
class EntityUserCostumes : public WireModel<EntityUserCostumes> {
 public:
  // Optional rather than defaulted to 0, so a part that was not given stays distinct from an id of
  // 0; check each of the five before reading its value.
  std::optional<std::int32_t> body;
  std::optional<std::int32_t> tops;
  std::optional<std::int32_t> bottoms;
  std::optional<std::int32_t> hair_accessory;
  std::optional<std::int32_t> head_accessory;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("body", &EntityUserCostumes::body),
        platform::Field("tops", &EntityUserCostumes::tops),
        platform::Field("bottoms", &EntityUserCostumes::bottoms),
        platform::Field("hair_accessory", &EntityUserCostumes::hair_accessory),
        platform::Field("head_accessory", &EntityUserCostumes::head_accessory));
  }
};

}  // namespace Ostrel::Network::Models
