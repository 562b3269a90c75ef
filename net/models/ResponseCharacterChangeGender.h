#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserCharacter.h"

namespace Ostrel::Network::Models {

// The reply of characters/change_gender. The player character after a gender change.
class ResponseCharacterChangeGender : public WireModel<ResponseCharacterChangeGender> {
 public:
  std::shared_ptr<EntityUserCharacter> character;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("character", &ResponseCharacterChangeGender::character));
  }
};

}  // namespace Ostrel::Network::Models
