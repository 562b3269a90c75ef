/*
 * Answers each asset query by forwarding to User, keeping no copy, so a result reflects User at
 * the moment of the call.
 */
#include "net/player/UserPlayerAssets.h"

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network {

GameDefine::GenderType UserPlayerAssets::gender() const { return User::gender(); }

std::shared_ptr<const Models::EntityUserWeapon> UserPlayerAssets::FindWeapon(const std::string& id) const {
  // The User:: qualifier matters: a bare FindWeapon would name this method and recurse without
  // end.
  return User::FindWeapon(id);
}

std::shared_ptr<const Models::EntityUserBuddy> UserPlayerAssets::FindBuddy(const std::string& id) const {
  return User::FindBuddy(id);
}

std::shared_ptr<const Models::EntityUserCharacter> UserPlayerAssets::FindCharacter(int32_t masterId) const {
  return User::FindCharacter(masterId);
}

std::optional<std::string> UserPlayerAssets::DeckPlayerWeaponId(int32_t deckNumber) const {
  const std::shared_ptr<Models::EntityUserDeck> deck = User::FindDeck(deckNumber);
  // A missing deck becomes nullopt here. For a found deck the weapon id is passed on unchecked.
  if (!deck) return std::nullopt;
  return deck->pc_user_weapon_id;
}

}  // namespace Ostrel::Network
