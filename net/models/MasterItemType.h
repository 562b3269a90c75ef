#pragma once

namespace Ostrel::Network::Models {

// The item type of every item_type on the wire.
enum class MasterItemType {
  Unknown = 0,
  Experiences = 1,
  Coins = 2,       // paid currency
  Currencies = 3,  // point currency and counted goods
  Costs = 4,       // stamina
  Growth = 5,
  Medals = 6,
  Tickets = 7,
  Materials = 8,
  Boosters = 9,
  Weapons = 10,
  Buddies = 11,
  Characters = 12,
};

}  // namespace Ostrel::Network::Models
