#pragma once
// The bridge through which a record of the signed-in player, as soon as it is read from any
// reply, pushes itself into the player state.
#include <memory>

#include "net/player/User.h"
#include "net/services/IEntityUtility.h"

namespace Ostrel::Network {

class EntityUtility {
 public:
  // One shared handover object with one slot per record kind: a refresh puts the record into
  // its slot, and the player state's operation takes it out again, so every record is handed
  // over exactly once.
  template <class T>
  class Slot : public User::IUserItemSource<T> {
   public:
    void Put(std::shared_ptr<T> item) { item_ = std::move(item); }
    bool IsEmpty() const { return !item_; }
    void Update(typename User::IUserItemSource<T>::Item& item) override {
      item = std::move(item_);
      item_.reset();
    }

   private:
    std::shared_ptr<T> item_;
  };

  class Updater : public Slot<Models::EntityUser>,
                  public Slot<Models::EntityUserPrivate>,
                  public Slot<Models::EntityUserProfile>,
                  public Slot<Models::EntityUserRank>,
                  public Slot<Models::EntityUserCost>,
                  public Slot<Models::EntityUserCoin>,
                  public Slot<Models::EntityUserCurrency>,
                  public Slot<Models::EntityUserFriendParam>,
                  public Slot<Models::EntityUserWeaponCapacity>,
                  public Slot<Models::EntityUserDeckCapacity>,
                  public Slot<Models::EntityUserCharacter>,
                  public Slot<Models::EntityUserBuddy>,
                  public Slot<Models::EntityUserWeapon>,
                  public Slot<Models::EntityUserDeck>,
                  public Slot<Models::EntityUserItemGrow>,
                  public Slot<Models::EntityUserItemMaterial>,
                  public Slot<Models::EntityUserItemBoost>,
                  public Slot<Models::EntityUserItemMedal>,
                  public Slot<Models::EntityUserItemTicket>,
                  public Slot<Models::EntityEfficacyPeriod> {
   public:
    template <class T>
    Slot<T>& Of() {
      return *this;
    }
  };

  static Updater& EntityUpdater();

  static void Refresh(const std::shared_ptr<Models::EntityUser>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserPrivate>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserProfile>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserRank>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserCost>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserCoin>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserCurrency>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserFriendParam>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserWeaponCapacity>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserDeckCapacity>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserCharacter>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserBuddy>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserWeapon>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserDeck>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserItemGrow>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserItemMaterial>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserItemBoost>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserItemMedal>& item);
  static void Refresh(const std::shared_ptr<Models::EntityUserItemTicket>& item);
  // A single boost effect; no model's after-read step calls it.
  static void Refresh(const std::shared_ptr<Models::EntityEfficacyPeriod>& item);

  // The service the models' after-read steps reach (NetServices::EntityUtility): it forwards
  // every record to the overloads above.
  static std::shared_ptr<Services::IEntityUtility> CreateService();
};

}  // namespace Ostrel::Network
