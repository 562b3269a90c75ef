/*
 * Declares one Refresh overload per kind of player record, so the static type of the pointer picks
 * the overload at compile time and the virtual call then picks the implementation. An
 * implementation overrides just the kinds it stores, and the other kinds are dropped silently by
 * the empty bodies.
 */
#pragma once
#include <memory>

namespace Ostrel::Network::Models {
// Forward declarations are enough because the overloads only take references to shared_ptr. An
// implementation that reads a record's fields has to include that model's header itself.
class EntityUser;
class EntityUserPrivate;
class EntityUserProfile;
class EntityUserRank;
class EntityUserCost;
class EntityUserCoin;
class EntityUserCurrency;
class EntityUserFriendParam;
class EntityUserWeaponCapacity;
class EntityUserDeckCapacity;
class EntityUserCharacter;
class EntityUserBuddy;
class EntityUserWeapon;
class EntityUserDeck;
class EntityUserItemGrow;
class EntityUserItemMaterial;
class EntityUserItemBoost;
class EntityUserItemMedal;
class EntityUserItemTicket;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network::Services {

// Where the player's own records go once read: the bridge into the signed-in player's state.
// Each overload takes one record of its kind; the default does nothing.
class IEntityUtility {
 public:
  virtual ~IEntityUtility() = default;
  // Overriding one Refresh in a derived class hides the others for calls made through that class,
  // unless it adds a using-declaration; calls through IEntityUtility still see them all. The
  // pointer arrives by reference, so copy it to keep the record after the call. The type does not
  // rule out a null pointer.
  virtual void Refresh(const std::shared_ptr<Models::EntityUser>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserPrivate>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserProfile>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserRank>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserCost>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserCoin>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserCurrency>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserFriendParam>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserWeaponCapacity>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserDeckCapacity>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserCharacter>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserBuddy>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserWeapon>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserDeck>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserItemGrow>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserItemMaterial>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserItemBoost>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserItemMedal>&) {}
  virtual void Refresh(const std::shared_ptr<Models::EntityUserItemTicket>&) {}
};

}  // namespace Ostrel::Network::Services
