#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/GameDefine.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"

namespace QoUI {

// What the icons, their details and the person buttons read of the signed-in player's state:
// gender, owned records and the player-character weapon of a deck. Installed through
// app::ServiceSlot by the player state's owner; without one the player counts as not female
// and owns nothing.
class IPlayerAssets {
 public:
  virtual ~IPlayerAssets() = default;
  virtual GameDefine::GenderType gender() const = 0;
  // Owned weapons and buddies by record id, characters by master id; none when not owned.
  virtual std::shared_ptr<const Ostrel::Network::Models::EntityUserWeapon> FindWeapon(const std::string& id) const = 0;
  virtual std::shared_ptr<const Ostrel::Network::Models::EntityUserBuddy> FindBuddy(const std::string& id) const = 0;
  virtual std::shared_ptr<const Ostrel::Network::Models::EntityUserCharacter> FindCharacter(int32_t masterId) const = 0;
  // The owned-weapon id the deck gives the player character; none when there is no such deck.
  virtual std::optional<std::string> DeckPlayerWeaponId(int32_t deckNumber) const = 0;

  // The installed player state, or null.
  static IPlayerAssets* Current();
  // Whether the installed player is female (false without one).
  static bool IsFemalePlayer();
};

}  // namespace QoUI
