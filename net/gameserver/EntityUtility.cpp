/*
 * Hands player records to the player state through one shared updater. A call on Service goes to
 * the static overload for the record's type, which gives Push the User operation for that kind.
 * Push fills the kind's slot, the operation may take the record out through the slot's Update, and
 * the slot is cleared before Push returns. All callers share the updater and no lock is taken
 * here, so refreshes of one kind must not overlap.
 */
#include "net/gameserver/EntityUtility.h"

#include "engine/World.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"

namespace Ostrel::Network {

using namespace Models;

namespace {

// Puts the item into its slot and runs the operation with the updater as the source; the slot
// is emptied afterwards even when the operation did not ask for the item.
template <class T, class Op>
void Push(const std::shared_ptr<T>& item, Op op) {
  // T selects one Slot base of the updater, so a record type that Updater does not list as a base
  // fails to compile here.
  auto& slot = EntityUtility::EntityUpdater().Of<T>();
  slot.Put(item);
  // The operation gets the slot itself as its source. Update moves the pointer out, so a second
  // Update within the same operation would yield null.
  op(slot);
  // Without this, a record the operation did not take would stay owned by the static updater until
  // the next refresh of its kind or a reset.
  slot.Put(nullptr);
}

// Stateless adapter from the virtual interface to the static overloads. The parameter type alone
// picks the target, so a new record kind needs an override here as well as a static overload and a
// slot in Updater.
class Service final : public Services::IEntityUtility {
 public:
  void Refresh(const std::shared_ptr<EntityUser>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserPrivate>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserProfile>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserRank>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserCost>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserCoin>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserCurrency>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserFriendParam>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserWeaponCapacity>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserDeckCapacity>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserCharacter>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserBuddy>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserWeapon>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserDeck>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserItemGrow>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserItemMaterial>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserItemBoost>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserItemMedal>& item) override { EntityUtility::Refresh(item); }
  void Refresh(const std::shared_ptr<EntityUserItemTicket>& item) override { EntityUtility::Refresh(item); }
};

}  // namespace

// Both statics are set up on the first call. The updater is constructed before the hook
// registration and is therefore destroyed after it, so the hook never outlives the object it
// assigns to.
EntityUtility::Updater& EntityUtility::EntityUpdater() {
  static Updater updater;
  // The reset assigns a fresh Updater in place: pending records are released, while references
  // returned earlier still point at the same object.
  static engine::ResetHookRegistration reset([] { updater = Updater(); });
  return updater;
}

// There is no null check here: a null record still runs the operation, and its Update call then
// receives an empty pointer. The other overloads that pass no key work the same way.
void EntityUtility::Refresh(const std::shared_ptr<EntityUser>& item) {
  Push(item, [](auto& s) { User::RefreshUser(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserPrivate>& item) {
  Push(item, [](auto& s) { User::RefreshUserPrivate(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserProfile>& item) {
  Push(item, [](auto& s) { User::RefreshUserProfile(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserRank>& item) {
  Push(item, [](auto& s) { User::RefreshUserRank(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserCost>& item) {
  Push(item, [](auto& s) { User::RefreshCost(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserCoin>& item) {
  Push(item, [](auto& s) { User::RefreshCoin(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserCurrency>& item) {
  Push(item, [](auto& s) { User::RefreshCurrency(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserFriendParam>& item) {
  Push(item, [](auto& s) { User::RefreshFriendParam(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserWeaponCapacity>& item) {
  Push(item, [](auto& s) { User::RefreshWeaponCapacity(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserDeckCapacity>& item) {
  Push(item, [](auto& s) { User::RefreshDeckCapacity(s); });
}
// The operation needs the record's key, so a null record is dropped before it is dereferenced. The
// key is copied into the lambda before Push fills the slot, and stays usable after Update has
// moved the slot's pointer out.
void EntityUtility::Refresh(const std::shared_ptr<EntityUserCharacter>& item) {
  if (!item) return;
  Push(item, [id = item->mst_character_id](auto& s) { User::RefreshCharacter(id, s); });
}
// Keyed by the record's own id, where characters are keyed by mst_character_id.
void EntityUtility::Refresh(const std::shared_ptr<EntityUserBuddy>& item) {
  if (!item) return;
  Push(item, [id = item->id](auto& s) { User::RefreshBuddy(id, s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserWeapon>& item) {
  if (!item) return;
  Push(item, [id = item->id](auto& s) { User::RefreshWeapon(id, s); });
}
// Decks are keyed by their number: a record with number 3 ends in RefreshDeck(3, s, true).
void EntityUtility::Refresh(const std::shared_ptr<EntityUserDeck>& item) {
  if (!item) return;
  Push(item, [number = item->number](auto& s) { User::RefreshDeck(number, s, true); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserItemGrow>& item) {
  Push(item, [](auto& s) { User::RefreshGrowthItem(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserItemMaterial>& item) {
  Push(item, [](auto& s) { User::RefreshMaterialItem(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserItemBoost>& item) {
  Push(item, [](auto& s) { User::RefreshBoosterItem(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserItemMedal>& item) {
  Push(item, [](auto& s) { User::RefreshMedalItem(s); });
}
void EntityUtility::Refresh(const std::shared_ptr<EntityUserItemTicket>& item) {
  Push(item, [](auto& s) { User::RefreshTicketItem(s); });
}
// Service has no override for this kind, so it is reached by calling this static overload
// directly.
void EntityUtility::Refresh(const std::shared_ptr<EntityEfficacyPeriod>& item) {
  Push(item, [](auto& s) { User::RefreshEfficacyPeriods(s, true); });
}

// Each call makes a new Service, but they are interchangeable because the state sits in the shared
// updater.
std::shared_ptr<Services::IEntityUtility> EntityUtility::CreateService() { return std::make_shared<Service>(); }

}  // namespace Ostrel::Network
