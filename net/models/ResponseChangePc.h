#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserCharacter.h"

namespace Ostrel::Network::Models {

// The reply of costumes/change_pc. The player character after a costume change.
class ResponseChangePc : public WireModel<ResponseChangePc> {
 public:
  std::shared_ptr<EntityUserCharacter> character;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("character", &ResponseChangePc::character));
  }
};

}  // namespace Ostrel::Network::Models
