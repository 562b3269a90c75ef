#pragma once
// Picks the player's buddies or sub weapons for a deck by one of four kinds. Nothing is left out
// for being locked, in another deck or of a master id already picked; only the deck's main
// weapon is never a sub-weapon pick.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserWeapon.h"

namespace OutGame {

class AutoSelector {
 public:
  enum class SelectType : int32_t { Attack = 0, Defence = 1, Vitality = 2, Balance = 3 };
  using BuddyList = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>>;
  using WeaponList = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserWeapon>>;

  // At most 12 (Balance: one by attack, one by defence, two by vitality).
  static BuddyList GetBuddy(SelectType kind);
  // At most 12 (Balance: four by each of attack, defence and vitality), never userWeaponId.
  static WeaponList GetSubSoulbrond(SelectType kind, const std::string& userWeaponId);

  // The same over given records, strongest first.
  static BuddyList SelectBuddies(SelectType kind, BuddyList buddies);
  static WeaponList SelectSubSoulbrands(SelectType kind, WeaponList weapons);
};

}  // namespace OutGame
