#pragma once
// A deck's shown strength: each asset's stored stats divided by the parameter coefficient and
// floored one by one (a sub weapon a tenth of that), then summed. Stateless; callers make one
// where they need it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/models/EntityUserDeck.h"

namespace ui {

struct DeckParameterCalculator {
  struct MainParameter {
    int32_t vitalty = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    void add(const MainParameter& other);
    int64_t TotalParameter() const { return int64_t{vitalty} + attack + defence; }
  };

  // floor(stat / 100) and floor(stat / 100 / 10), in single precision.
  static int32_t MainValue(int32_t stat);
  static int32_t SubValue(int32_t stat);

  // Ids that are empty or no longer owned add nothing.
  MainParameter TotalBuddyParameter(const std::vector<std::string>& buddyIds) const;
  MainParameter TotalSubSoulbrandParameter(const std::vector<std::string>& weaponIds) const;
  // Characters with their fixed weapons, buddies, the main weapon and the sub weapons; any of
  // them the player no longer owns adds nothing.
  MainParameter TotalDeckParameter(const Ostrel::Network::Models::EntityUserDeck& deck) const;
  // The deck as one character slot (0 to 2) sees it: the main weapon counts only for the player
  // character. Empty when the slot holds no character.
  MainParameter TotalDeckParameterToCharacter(const Ostrel::Network::Models::EntityUserDeck& deck,
                                              int characterIndex) const;
};

}  // namespace ui
