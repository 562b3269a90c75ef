/*
 * Holds one boost as plain data, its kind and effect given as integer codes, with Fields() naming
 * each member for the wire.
 */
#pragma once
#include <cstdint>
#include <string>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// One boost that applied to a battle's result.
class EntityBonus : public WireModel<EntityBonus> {
 public:
  std::int32_t type = 0;
  std::int32_t id = 0;
  std::string name;
  std::int32_t effect_type = 0;
  // A float, so fractions are kept but a value such as 0.1 is not exact; avoid testing for
  // equality.
  float effect_value = 0;

  static constexpr auto Fields() {
    return ModelFields(platform::Field("type", &EntityBonus::type), platform::Field("id", &EntityBonus::id),
                       platform::Field("name", &EntityBonus::name),
                       platform::Field("effect_type", &EntityBonus::effect_type),
                       platform::Field("effect_value", &EntityBonus::effect_value));
  }
};

}  // namespace Ostrel::Network::Models
