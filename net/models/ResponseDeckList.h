#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserDeck.h"

namespace Ostrel::Network::Models {

// The reply of decks/list. All decks; the deck filter replaces the player state's decks.
class ResponseDeckList : public WireModel<ResponseDeckList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserDeck>>> decks;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("decks", &ResponseDeckList::decks));
  }
};

}  // namespace Ostrel::Network::Models
