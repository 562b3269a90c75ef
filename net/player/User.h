#pragma once
// The signed-in player's state: one per process, kept current by the server's replies. Every
// screen reads the player's records, owned assets, item counts and badges here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDefine.h"
#include "data/master/OrderedMap.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {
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
class EntityUserBadge;
class EntityEfficacyPeriod;
class EntityUserItemGrow;
class EntityUserItemMaterial;
class EntityUserItemBoost;
class EntityUserItemMedal;
class EntityUserItemTicket;
class EntityLoginBonus;
class EntityFooterMessage;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network {

class User {
 public:
  // --- sources --------------------------------------------------------------------------------
  // A refresh takes a source that hands its item over, so that one filter or model can feed
  // several kinds by implementing several instantiations. Every refresh calls Update once,
  // first, and works on what it got (null: nothing handed over).
  template <class T>
  class IUserItemSource {
   public:
    using Item = std::shared_ptr<T>;
    virtual ~IUserItemSource() = default;
    virtual void Update(Item& item) = 0;
  };
  // A source of a sequence; no list (null) counts as an empty one.
  template <class T>
  class IUserItemListSource {
   public:
    using Items = std::optional<std::vector<std::shared_ptr<T>>>;
    virtual ~IUserItemListSource() = default;
    virtual void Update(Items& items) = 0;
  };
  // The array form; no refresh takes it.
  template <class T>
  class IUserItemArraySource {
   public:
    using Items = std::optional<std::vector<std::shared_ptr<T>>>;
    virtual ~IUserItemArraySource() = default;
    virtual void Update(Items& items) = 0;
  };

  // A source holding one item, handed over once (the slot is empty afterwards).
  template <class T>
  class ItemSource : public IUserItemSource<T> {
   public:
    ItemSource() = default;
    explicit ItemSource(std::shared_ptr<T> item) : item_(std::move(item)) {}
    void Set(std::shared_ptr<T> item) { item_ = std::move(item); }
    void Update(typename IUserItemSource<T>::Item& item) override { item = std::move(item_); item_.reset(); }

   private:
    std::shared_ptr<T> item_;
  };
  // A source holding a list, handed over once.
  template <class T>
  class ListSource : public IUserItemListSource<T> {
   public:
    using Items = typename IUserItemListSource<T>::Items;
    ListSource() = default;
    explicit ListSource(Items items) : items_(std::move(items)) {}
    explicit ListSource(std::vector<std::shared_ptr<T>> items) : items_(std::move(items)) {}
    void Set(Items items) { items_ = std::move(items); }
    void Update(Items& items) override { items = std::move(items_); items_.reset(); }

   private:
    Items items_;
  };

  // --- collections ----------------------------------------------------------------------------
  // Held by reference: a replacing refresh installs a new map, so re-read the accessor rather
  // than keeping one. Entries enumerate in the order they were added.
  using CharacterMap = Master::OrderedMap<std::int32_t, std::shared_ptr<Models::EntityUserCharacter>>;
  using BuddyMap = Master::OrderedMap<std::string, std::shared_ptr<Models::EntityUserBuddy>>;
  using WeaponMap = Master::OrderedMap<std::string, std::shared_ptr<Models::EntityUserWeapon>>;
  using DeckMap = Master::OrderedMap<std::int32_t, std::shared_ptr<Models::EntityUserDeck>>;
  using BadgeMap = Master::OrderedMap<std::int32_t, std::shared_ptr<Models::EntityUserBadge>>;
  using EfficacyPeriodMap = Master::OrderedMap<std::int32_t, std::shared_ptr<Models::EntityEfficacyPeriod>>;
  // Master item id to amount.
  using ItemMap = Master::OrderedMap<std::int32_t, std::int32_t>;
  using FooterMessageList = std::vector<std::shared_ptr<Models::EntityFooterMessage>>;
  using FooterMessageMap = Master::OrderedMap<std::int32_t, FooterMessageList>;

  // The keys of badges.
  enum class BadgeType : std::int32_t { Followed = 1, Follower = 2, Present = 3, Achievement = 4, WeaponStorage = 5 };

  // --- identity -------------------------------------------------------------------------------
  // The signed-in user id: the owner test of every owned record. None until set.
  static const std::optional<std::string>& id();
  static void SetId(std::optional<std::string> userId);
  static void SetUserId(std::optional<std::string> userId) { SetId(std::move(userId)); }
  // Whether a record of `userId` belongs to the signed-in player (an absent id matches an
  // empty one).
  static bool IsMine(const std::string& userId);
  // Forgets the user record only.
  static void Logout();
  static void LoginBonusClear();
  // Fills the service slots that read the player state: the bridge the models push through,
  // and the app's signed-in player and user.
  static void Install();

  // --- stored records (null until a reply brings them) ----------------------------------------
  static const std::shared_ptr<Models::EntityUser>& user();
  static const std::shared_ptr<Models::EntityUserPrivate>& userPrivate();
  static const std::shared_ptr<Models::EntityUserProfile>& userProfile();
  static const std::shared_ptr<Models::EntityUserRank>& userRank();
  static const std::shared_ptr<Models::EntityUserCurrency>& currency();
  static const std::shared_ptr<Models::EntityUserCoin>& userCoin();
  static const std::shared_ptr<Models::EntityUserCost>& cost();
  static const std::shared_ptr<Models::EntityUserFriendParam>& friendParam();
  static const std::shared_ptr<Models::EntityUserWeaponCapacity>& weaponCapacity();
  static const std::shared_ptr<Models::EntityUserDeckCapacity>& deckCapacity();

  // --- accessors of the records (defaults while a record is absent) ---------------------------
  static std::string publicId();
  static std::string name();
  // The minimum date and time while unknown.
  static platform::DateTime lastLogin();
  static bool isTutorialDone();
  static bool isBirthdayRecorded();
  static std::string user_id();
  static std::string comment();
  static std::string support_user_buddy_id();
  static std::int32_t rank();
  static std::int32_t rankLimit();
  static std::int32_t exp();
  static std::int32_t expLimit();
  static std::int32_t recoveryPoint();
  static std::int32_t recoveryLimit();
  static std::int32_t fc();
  static std::int32_t buddyEnhancers();
  static std::int32_t spRecoveryItems();
  static std::int32_t freeCoin();
  static std::int32_t payCoin();
  static std::int64_t coin();
  static std::int32_t followedLimit();
  static std::int32_t followerNumber();
  static std::int32_t weaponLimit();
  static std::int32_t weaponLimitMax();
  static bool isWeaponSlotExtendable();
  static std::int32_t deckLimit();
  static std::int32_t deckLimitMax();
  static bool isDeckSlotExtendable();
  static bool isLoggedIn();
  // The record banker exists and its user record holds a user id.
  static bool hasAccount();

  // --- stamina --------------------------------------------------------------------------------
  // Setters write into the stored stamina record (nothing without one).
  static std::int32_t stamina();
  static void SetStamina(std::int32_t value);
  static std::int32_t staminaLimit();
  static std::optional<platform::DateTime> spRallyAt();
  static void SetSpRallyAt(std::optional<platform::DateTime> value);
  // Seconds per point.
  static std::int32_t spRallyTime();
  static std::optional<platform::DateTime> spFulledAt();
  static void SetSpFulledAt(std::optional<platform::DateTime> value);
  // The reading of the last stamina record: when its running interval began, and its amount.
  static platform::DateTime spCommunicationTime();
  static void SetSpCommunicationTime(platform::DateTime value);
  static std::int32_t spCommunicationValue();
  static void SetSpCommunicationValue(std::int32_t value);
  // Advances the stamina from the reading to the game clock's now; true while a countdown to
  // the next point runs.
  static bool RecoverStamina();

  // --- boost effects --------------------------------------------------------------------------
  // One line of the boost-effect text: the running effects of one type merged.
  class EfficacyPeriodViewData {
   public:
    explicit EfficacyPeriodViewData(const Models::EntityEfficacyPeriod& effect);
    void Add(const Models::EntityEfficacyPeriod& effect);

    std::int32_t typeID = 0;
    float Value = 0;
    std::optional<platform::DateTime> endTime;
  };
  // The boost effects running now, one line per type, highest value first; empty when none.
  static std::string GetEfficacyPeriodsText();

  // --- collections ----------------------------------------------------------------------------
  static const std::shared_ptr<CharacterMap>& characters();
  static void SetCharacters(std::shared_ptr<CharacterMap> value);
  static const std::shared_ptr<BuddyMap>& buddies();
  static void SetBuddies(std::shared_ptr<BuddyMap> value);
  static const std::shared_ptr<WeaponMap>& weapons();
  static void SetWeapons(std::shared_ptr<WeaponMap> value);
  static const std::shared_ptr<DeckMap>& decks();
  static void SetDecks(std::shared_ptr<DeckMap> value);
  static const std::shared_ptr<BadgeMap>& badges();
  static void SetBadges(std::shared_ptr<BadgeMap> value);
  static const std::shared_ptr<EfficacyPeriodMap>& efficacyPeriods();
  static void SetEfficacyPeriods(std::shared_ptr<EfficacyPeriodMap> value);
  static const std::shared_ptr<ItemMap>& growthItems();
  static void SetGrowthItems(std::shared_ptr<ItemMap> value);
  static const std::shared_ptr<ItemMap>& materialItems();
  static void SetMaterialItems(std::shared_ptr<ItemMap> value);
  static const std::shared_ptr<ItemMap>& boosterItems();
  static void SetBoosterItems(std::shared_ptr<ItemMap> value);
  static const std::shared_ptr<ItemMap>& medalItems();
  static void SetMedalItems(std::shared_ptr<ItemMap> value);
  static const std::shared_ptr<ItemMap>& ticketItems();
  static void SetTicketItems(std::shared_ptr<ItemMap> value);
  static const std::shared_ptr<FooterMessageMap>& footerMessage();
  static void SetFooterMessage(std::shared_ptr<FooterMessageMap> value);
  static const std::shared_ptr<Models::EntityLoginBonus>& loginBonus();
  static void SetLoginBonus(std::shared_ptr<Models::EntityLoginBonus> value);
  static GameDefine::GenderType gender();
  static void SetGender(GameDefine::GenderType value);
  static const std::vector<std::int32_t>& activeCharacters();
  static void SetActiveCharacters(std::vector<std::int32_t> value);
  static const std::vector<std::string>& activeBuddies();
  static void SetActiveBuddies(std::vector<std::string> value);
  static const std::vector<std::string>& activeWeapons();
  static void SetActiveWeapons(std::vector<std::string> value);

  // The held entry of a key, or null.
  static std::shared_ptr<Models::EntityUserCharacter> FindCharacter(std::int32_t mstCharacterId);
  static std::shared_ptr<Models::EntityUserBuddy> FindBuddy(const std::string& userBuddyId);
  static std::shared_ptr<Models::EntityUserWeapon> FindWeapon(const std::string& userWeaponId);
  static std::shared_ptr<Models::EntityUserDeck> FindDeck(std::int32_t number);
  static std::shared_ptr<Models::EntityUserBadge> FindBadge(BadgeType type);
  // The amount held of an item of a map above; 0 when none.
  static std::int32_t ItemAmount(const std::shared_ptr<ItemMap>& items, std::int32_t mstItemId);

  // --- record refreshes -----------------------------------------------------------------------
  static void RefreshUser(IUserItemSource<Models::EntityUser>& source);
  static void RefreshUserPrivate(IUserItemSource<Models::EntityUserPrivate>& source);
  static void RefreshUserProfile(IUserItemSource<Models::EntityUserProfile>& source);
  static void RefreshUserRank(IUserItemSource<Models::EntityUserRank>& source);
  static void RefreshCost(IUserItemSource<Models::EntityUserCost>& source);
  static void RefreshCoin(IUserItemSource<Models::EntityUserCoin>& source);
  static void RefreshCurrency(IUserItemSource<Models::EntityUserCurrency>& source);
  static void RefreshFriendParam(IUserItemSource<Models::EntityUserFriendParam>& source);
  static void RefreshWeaponCapacity(IUserItemSource<Models::EntityUserWeaponCapacity>& source);
  static void RefreshDeckCapacity(IUserItemSource<Models::EntityUserDeckCapacity>& source);
  static void RefreshLoginBonus(IUserItemSource<Models::EntityLoginBonus>& source);

  // --- collection refreshes: overwrite replaces the collection, otherwise the list merges in ---
  static void RefreshCharacters(IUserItemListSource<Models::EntityUserCharacter>& source, bool overwrite);
  static void RefreshCharacter(std::int32_t mstCharacterId, IUserItemSource<Models::EntityUserCharacter>& source);
  static void RefreshBuddies(IUserItemListSource<Models::EntityUserBuddy>& source, bool overwrite);
  static void RefreshBuddy(const std::string& userBuddyId, IUserItemSource<Models::EntityUserBuddy>& source);
  static void RefreshWeapons(IUserItemListSource<Models::EntityUserWeapon>& source, bool overwrite);
  // Nothing handed over, or another owner's weapon, removes the held weapon.
  static void RefreshWeapon(const std::string& userWeaponId, IUserItemSource<Models::EntityUserWeapon>& source);
  static void RefreshDecks(IUserItemListSource<Models::EntityUserDeck>& source, bool overwrite);
  // Nothing handed over removes the held deck.
  static void RefreshDeck(std::int32_t number, IUserItemSource<Models::EntityUserDeck>& source, bool overwrite);
  static void RefreshBadges(IUserItemListSource<Models::EntityUserBadge>& source, bool overwrite);
  static void RefreshEfficacyPeriods(IUserItemListSource<Models::EntityEfficacyPeriod>& source, bool overwrite);
  static void RefreshEfficacyPeriods(IUserItemSource<Models::EntityEfficacyPeriod>& source, bool overwrite);
  static void RefreshGrowthItems(IUserItemListSource<Models::EntityUserItemGrow>& source, bool overwrite);
  static void RefreshMaterialItems(IUserItemListSource<Models::EntityUserItemMaterial>& source, bool overwrite);
  static void RefreshBoosterItems(IUserItemListSource<Models::EntityUserItemBoost>& source, bool overwrite);
  static void RefreshMedalItems(IUserItemListSource<Models::EntityUserItemMedal>& source, bool overwrite);
  static void RefreshTicketItems(IUserItemListSource<Models::EntityUserItemTicket>& source, bool overwrite);
  static void RefreshGrowthItem(IUserItemSource<Models::EntityUserItemGrow>& source);
  static void RefreshMaterialItem(IUserItemSource<Models::EntityUserItemMaterial>& source);
  static void RefreshBoosterItem(IUserItemSource<Models::EntityUserItemBoost>& source);
  static void RefreshMedalItem(IUserItemSource<Models::EntityUserItemMedal>& source);
  static void RefreshTicketItem(IUserItemSource<Models::EntityUserItemTicket>& source);
  static void RefreshFooterMessage(IUserItemListSource<Models::EntityFooterMessage>& source);
  // The first character of master id 1 gives the player's gender; none leaves it.
  static void CheckPlayerGender(const std::vector<std::shared_ptr<Models::EntityUserCharacter>>& characters);

  // --- badge numbers --------------------------------------------------------------------------
  // The first stored badge of the type gets the number; nothing when none is stored.
  static void SetBadgeNumber(BadgeType type, std::int32_t number);
  static void AddBadgeNumber(BadgeType type, std::int32_t added);
  // The badge's number; 0 when none is stored.
  static std::int32_t BadgeNumber(BadgeType type);

  // From the reply's badge_number.
  template <class Reply>
  requires requires(const Reply& r) { r.badge_number; }
  static void SetAchievementBadgeNumber(const Reply& reply) {
    SetBadgeNumber(BadgeType::Achievement, NumberOf(reply.badge_number));
  }
  // Over the reply's achievements, the states that are 1.
  template <class Reply>
  requires requires(const Reply& r) { r.achievements; }
  static void SetAchievementBadgeNumber(const Reply& reply) {
    std::int32_t count = 0;
    ForEach(reply.achievements, [&count](const auto& achievement) {
      ForEach(achievement.achievement_status, [&count](const auto& status) {
        if (status.status == 1) ++count;
      });
    });
    SetBadgeNumber(BadgeType::Achievement, count);
  }
  // The reply's badge_number when it has one, else the count of its presents (unchanged
  // without a present list).
  template <class Reply>
  static void SetPresentBadgeNumber(const Reply& reply) {
    if constexpr (requires { reply.badge_number; }) {
      SetBadgeNumber(BadgeType::Present, NumberOf(reply.badge_number));
    } else {
      if (auto n = CountOf(reply.user_presents)) SetBadgeNumber(BadgeType::Present, *n);
    }
  }
  // The current number plus the reply's presents (unchanged without a present list).
  template <class Reply>
  static void AddPresentBadgeNumber(const Reply& reply) {
    if (auto n = CountOf(reply.user_presents)) AddBadgeNumber(BadgeType::Present, *n);
  }
  // The reply's or the granted weapons' badge_number; absent counts as 0.
  template <class Reply>
  static void SetSoulbrandStorageNumber(const Reply& reply) {
    SetBadgeNumber(BadgeType::WeaponStorage, NumberOf(reply.badge_number));
  }

 private:
  static std::int32_t NumberOf(std::int32_t n) { return n; }
  static std::int32_t NumberOf(const std::optional<std::int32_t>& n) { return n.value_or(0); }

  template <class L>
  static std::optional<std::int32_t> CountOf(const L& list) {
    if constexpr (requires { list.has_value(); }) {
      if (!list) return std::nullopt;
      return static_cast<std::int32_t>(list->size());
    } else {
      return static_cast<std::int32_t>(list.size());
    }
  }
  // Each present element of a list (optional or not) of shared or plain elements.
  template <class L, class F>
  static void ForEach(const L& list, F&& f) {
    if constexpr (requires { list.has_value(); }) {
      if (list) ForEach(*list, f);
    } else {
      for (const auto& e : list) {
        if constexpr (requires { e.get(); }) {
          if (e) f(*e);
        } else {
          f(e);
        }
      }
    }
  }
};

}  // namespace Ostrel::Network
