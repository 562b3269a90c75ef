#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserDeck.h"

namespace Ostrel::Network::Models {

// The reply of decks/register. The registered deck.
class ResponseDeckRegister : public WireModel<ResponseDeckRegister> {
 public:
  std::shared_ptr<EntityUserDeck> deck;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("deck", &ResponseDeckRegister::deck));
  }
};

}  // namespace Ostrel::Network::Models
