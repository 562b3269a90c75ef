/*
 * Keeps the signed-in player's data in one process-wide state object and answers the static User
 * accessors from it. Replies enter through the refresh methods, which take the item or list out of
 * its source and then replace, merge or drop what is stored, in some cases after comparing the
 * owner with the stored id. Reads go through helpers that accept a missing record and give zero,
 * false or empty text. Stamina is not counted tick by tick: a stamina refresh notes a time and an
 * amount, and the amount is later recomputed from that pair and the game clock. The id has to be
 * set before profiles and single owned records are refreshed, because without it their owner tests
 * turn records with a real owner away.
 */
#include "net/player/User.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ISignedInPlayer.h"
#include "app/ISignedInUser.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "app/text/TextServices.h"
#include "data/master/MasterTextSource.h"
#include "data/records/RecordBanker.h"
#include "engine/World.h"
#include "net/gameserver/EntityUtility.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityFooterMessage.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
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
#include "net/player/UserPlayerAssets.h"
#include "net/services/NetServices.h"
#include "platform/text/CompositeFormat.h"

namespace Ostrel::Network {

using namespace Models;
using platform::DateTime;

namespace {

// A plain value whose default state is the signed-out one, so assigning a fresh PlayerState is the
// whole reset. A new field needs a sensible default here and no other clean-up. A null pointer
// means that nothing has been stored yet, which differs from an empty map.
struct PlayerState {
  std::optional<std::string> id;
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserPrivate> userPrivate;
  std::shared_ptr<EntityUserProfile> profile;
  std::shared_ptr<EntityUserRank> rank;
  std::shared_ptr<EntityUserCurrency> currency;
  std::shared_ptr<EntityUserCoin> coin;
  std::shared_ptr<EntityUserCost> cost;
  std::shared_ptr<EntityUserFriendParam> friendParam;
  std::shared_ptr<EntityUserWeaponCapacity> weaponCapacity;
  std::shared_ptr<EntityUserDeckCapacity> deckCapacity;
  std::shared_ptr<EntityLoginBonus> loginBonus;

  // The starting point of RecoverStamina: at this time the stamina stood at the value below. The
  // amount is recomputed from this pair instead of being added to, so calling often cannot count a
  // point twice.
  DateTime spCommunicationTime;
  std::int32_t spCommunicationValue = 0;
  GameDefine::GenderType gender = GameDefine::GenderType::Unknown;

  // A replacing refresh swaps the pointer, while a merge edits the map it points to. Whoever kept
  // a copy of an older pointer therefore sees merges but no replacements.
  std::shared_ptr<User::CharacterMap> characters;
  std::shared_ptr<User::BuddyMap> buddies;
  std::shared_ptr<User::WeaponMap> weapons;
  std::shared_ptr<User::DeckMap> decks;
  std::shared_ptr<User::BadgeMap> badges;
  std::shared_ptr<User::EfficacyPeriodMap> efficacyPeriods;
  std::shared_ptr<User::ItemMap> growthItems;
  std::shared_ptr<User::ItemMap> materialItems;
  std::shared_ptr<User::ItemMap> boosterItems;
  std::shared_ptr<User::ItemMap> medalItems;
  std::shared_ptr<User::ItemMap> ticketItems;
  std::shared_ptr<User::FooterMessageMap> footerMessage;

  // No refresh writes these three lists; they change through their setters and the reset.
  std::vector<std::int32_t> activeCharacters;
  std::vector<std::string> activeBuddies;
  std::vector<std::string> activeWeapons;
};

// Created at the first call, so it does not depend on the order in which static objects of other
// sources are built. The state is declared before the hook registration and so is destroyed after
// it. The reset assigns in place: a PlayerState reference stays valid, but the records it led to
// are released.
PlayerState& S() {
  static PlayerState state;
  static engine::ResetHookRegistration reset([] { state = PlayerState(); });
  return state;
}

// What input handling and the outside services read of the player state.
class SignedInPlayer final : public app::ISignedInPlayer, public app::ISignedInUser {
 public:
  bool isTutorialDone() const override { return User::isTutorialDone(); }
  std::optional<std::string> signedInUserId() const override {
    // Tested first because the next line dereferences the user record. The id comes from that
    // record and not from User::id(), which can already be set while no record is held.
    if (!User::isLoggedIn()) return std::nullopt;
    return User::user()->id;
  }
};

// What names read of the signed-in player.
class PlayerTextSource final : public app::IPlayerTextSource {
 public:
  std::optional<std::string> Name() const override {
    // User::name() gives an empty string without a record; this test keeps "not signed in" apart
    // from a signed-in player with an empty name.
    if (!User::isLoggedIn()) return std::nullopt;
    return User::name();
  }
  bool IsTutorialDone() const override { return User::isTutorialDone(); }
};

// The item starts out null, so a source that writes nothing yields null. An ItemSource is empty
// after this, so a refresh has to keep the result and not take twice.
template <class T>
std::shared_ptr<T> Take(User::IUserItemSource<T>& source) {
  typename User::IUserItemSource<T>::Item item;
  source.Update(item);
  return item;
}

// An absent list becomes an empty one, and from here on the two cannot be told apart: an
// overwriting refresh empties the collection in both cases, and a merge leaves the entries as they
// are.
template <class T>
std::vector<std::shared_ptr<T>> TakeList(User::IUserItemListSource<T>& source) {
  typename User::IUserItemListSource<T>::Items items;
  source.Update(items);
  if (!items) return {};
  return std::move(*items);
}

// Builds the reply's map, then installs it (overwrite) or sets each of its entries into the
// stored one. A merge into a collection not installed yet installs it.
template <class Map, class T, class Key, class Value>
void RefreshList(std::shared_ptr<Map>& stored, const std::vector<std::shared_ptr<T>>& items, bool overwrite,
                 Key key, Value value) {
  // Filled apart from the stored map, which stays unchanged until the whole list has been read.
  auto incoming = std::make_shared<Map>();
  incoming->reserve(items.size());
  for (const auto& item : items) {
    if (!item) continue;
    // A key that occurs twice keeps its later value: amounts 3 and then 5 for the same item store
    // 5, not 8.
    incoming->GetOrAdd(key(*item)) = value(item);
  }
  if (overwrite || !stored) {
    stored = std::move(incoming);
    return;
  }
  // A merge does not remove anything: stored {1: 10, 2: 5} with incoming {2: 8, 3: 1} ends as {1:
  // 10, 2: 8, 3: 1}. Entries missing from the reply disappear only with overwrite.
  for (auto& [k, v] : *incoming) stored->GetOrAdd(k) = std::move(v);
}

// Stores the pointers themselves, so the map shares its models with whoever else holds them. A
// write through a found model, as SetBadgeNumber does, changes the stored one.
template <class Map, class T, class Key>
void RefreshModels(std::shared_ptr<Map>& stored, User::IUserItemListSource<T>& source, bool overwrite, Key key) {
  RefreshList(stored, TakeList(source), overwrite, key, [](const std::shared_ptr<T>& item) { return item; });
}

// Copies the amount out as a number, so a later change to the item model does not reach the map.
template <class T, class Key>
void RefreshItems(std::shared_ptr<User::ItemMap>& stored, User::IUserItemListSource<T>& source, bool overwrite,
                  Key key) {
  RefreshList(stored, TakeList(source), overwrite, key, [](const std::shared_ptr<T>& item) { return item->amount; });
}

// The amount in the reply is the new total and not a gain: 10 held and 4 received leaves 4. A null
// item changes nothing.
template <class T, class Key>
void RefreshItem(std::shared_ptr<User::ItemMap>& stored, User::IUserItemSource<T>& source, Key key) {
  auto item = Take(source);
  if (!item) return;
  // A single item may arrive before any list of its kind; creating the map here keeps its amount.
  if (!stored) stored = std::make_shared<User::ItemMap>();
  stored->GetOrAdd(key(*item)) = item->amount;
}

// Returns a shared pointer by value, so the caller's model stays alive even if a refresh replaces
// or erases its entry.
template <class Map, class K>
typename Map::mapped_type Find(const std::shared_ptr<Map>& map, const K& key) {
  if (!map) return nullptr;
  return map->Get(key);
}

// The return type of the field function picks the fallback: 0 for a number, false for a flag, an
// empty string, or no date. The function must return by value, since with a reference the empty
// fallback would have no object to refer to.
template <class R, class F>
auto Read(const std::shared_ptr<R>& record, F field) -> decltype(field(*record)) {
  if (!record) return {};
  return field(*record);
}

}  // namespace

// --- identity ---------------------------------------------------------------------------------

const std::optional<std::string>& User::id() { return S().id; }
// Records already stored are neither cleared nor compared again; the new id only affects later
// owner tests.
void User::SetId(std::optional<std::string> userId) { S().id = std::move(userId); }
bool User::IsMine(const std::string& userId) { return S().id.value_or(std::string()) == userId; }
// Dropping this record is what turns isLoggedIn false. The id and the other records stay, and the
// next RefreshUser accepts a user record whatever its id.
void User::Logout() { S().user.reset(); }
void User::LoginBonusClear() { S().loginBonus.reset(); }

// The player and text objects installed here hold no data and ask User at each call, so this can
// run before any record has arrived and later refreshes show through.
void User::Install() {
  Services::NetServices::SetEntityUtility(EntityUtility::CreateService());
  // One object serves both interfaces, and the two slots share its ownership.
  auto player = std::make_shared<SignedInPlayer>();
  app::ServiceSlot<app::ISignedInPlayer>::Set(player);
  app::ServiceSlot<app::ISignedInUser>::Set(player);
  app::ServiceSlot<QoUI::IPlayerAssets>::Set(std::make_shared<UserPlayerAssets>());
  app::TextServices::SetPlayer(std::make_shared<PlayerTextSource>());
  // Names and weapons read the master rows; the look-ups are read afresh at each call, so the
  // sources stay right across master-data reloads.
  Master::MasterTextSource::Install();
  Services::NetServices::SetWeaponGroup([](std::int32_t mstWeaponId) -> std::optional<std::int32_t> {
    return Master::MasterTextSource().WeaponGroupId(mstWeaponId);
  });
}

// --- stored records ---------------------------------------------------------------------------

const std::shared_ptr<EntityUser>& User::user() { return S().user; }
// The reference is to the pointer inside the state, so after a refresh it shows the new record.
// Copy the pointer to hold on to one record.
const std::shared_ptr<EntityUserPrivate>& User::userPrivate() { return S().userPrivate; }
const std::shared_ptr<EntityUserProfile>& User::userProfile() { return S().profile; }
const std::shared_ptr<EntityUserRank>& User::userRank() { return S().rank; }
const std::shared_ptr<EntityUserCurrency>& User::currency() { return S().currency; }
const std::shared_ptr<EntityUserCoin>& User::userCoin() { return S().coin; }
const std::shared_ptr<EntityUserCost>& User::cost() { return S().cost; }
const std::shared_ptr<EntityUserFriendParam>& User::friendParam() { return S().friendParam; }
const std::shared_ptr<EntityUserWeaponCapacity>& User::weaponCapacity() { return S().weaponCapacity; }
const std::shared_ptr<EntityUserDeckCapacity>& User::deckCapacity() { return S().deckCapacity; }

std::string User::publicId() { return Read(S().user, [](const EntityUser& u) { return u.public_id; }); }
std::string User::name() { return Read(S().user, [](const EntityUser& u) { return u.name; }); }
// Two things can be missing, the record and the date within it; both give the default DateTime.
DateTime User::lastLogin() {
  const auto& u = S().user;
  return u && u->last_login_at ? *u->last_login_at : DateTime();
}
bool User::isTutorialDone() { return Read(S().userPrivate, [](const EntityUserPrivate& p) { return p.tutorial_done_flg; }); }
bool User::isBirthdayRecorded() {
  return Read(S().userPrivate, [](const EntityUserPrivate& p) { return p.record_birthday_flg; });
}
std::string User::user_id() { return Read(S().profile, [](const EntityUserProfile& p) { return p.user_id; }); }
std::string User::comment() { return Read(S().profile, [](const EntityUserProfile& p) { return p.comment; }); }
std::string User::support_user_buddy_id() {
  return Read(S().profile, [](const EntityUserProfile& p) { return p.support_user_buddy_id; });
}
std::int32_t User::rank() { return Read(S().rank, [](const EntityUserRank& r) { return r.rank; }); }
std::int32_t User::rankLimit() { return Read(S().rank, [](const EntityUserRank& r) { return r.rank_limit; }); }
std::int32_t User::exp() { return Read(S().rank, [](const EntityUserRank& r) { return r.exp; }); }
std::int32_t User::expLimit() { return Read(S().rank, [](const EntityUserRank& r) { return r.exp_limit; }); }
std::int32_t User::recoveryPoint() { return Read(S().rank, [](const EntityUserRank& r) { return r.recovery_exp; }); }
std::int32_t User::recoveryLimit() { return Read(S().rank, [](const EntityUserRank& r) { return r.recovery_limit; }); }
std::int32_t User::fc() { return Read(S().currency, [](const EntityUserCurrency& c) { return c.fc; }); }
std::int32_t User::buddyEnhancers() { return Read(S().currency, [](const EntityUserCurrency& c) { return c.exp_buddy; }); }
std::int32_t User::spRecoveryItems() { return Read(S().currency, [](const EntityUserCurrency& c) { return c.sp_recover; }); }
std::int32_t User::freeCoin() { return Read(S().coin, [](const EntityUserCoin& c) { return c.free_coin; }); }
std::int32_t User::payCoin() { return Read(S().coin, [](const EntityUserCoin& c) { return c.pay_coin; }); }
// Wide, so that two large balances cannot overflow.
std::int64_t User::coin() { return static_cast<std::int64_t>(freeCoin()) + payCoin(); }
std::int32_t User::followedLimit() {
  return Read(S().friendParam, [](const EntityUserFriendParam& f) { return f.followed_limit; });
}
std::int32_t User::followerNumber() {
  return Read(S().friendParam, [](const EntityUserFriendParam& f) { return f.follower_number; });
}
std::int32_t User::weaponLimit() { return Read(S().weaponCapacity, [](const EntityUserWeaponCapacity& w) { return w.weapon; }); }
std::int32_t User::weaponLimitMax() {
  return Read(S().weaponCapacity, [](const EntityUserWeaponCapacity& w) { return w.weapon_limit; });
}
// Without a capacity record both numbers are 0, and 0 < 0 is false, so nothing counts as
// extendable before the record arrives. The deck test below behaves the same way.
bool User::isWeaponSlotExtendable() { return weaponLimit() < weaponLimitMax(); }
std::int32_t User::deckLimit() { return Read(S().deckCapacity, [](const EntityUserDeckCapacity& d) { return d.deck; }); }
std::int32_t User::deckLimitMax() { return Read(S().deckCapacity, [](const EntityUserDeckCapacity& d) { return d.deck_limit; }); }
bool User::isDeckSlotExtendable() { return deckLimit() < deckLimitMax(); }
// Holding a user record is the whole test; a stored id alone does not count.
bool User::isLoggedIn() { return static_cast<bool>(S().user); }

// Asks the record banker and not the player state, so it can be true while isLoggedIn is still
// false. A missing banker, record or id, and an empty id, all give false.
bool User::hasAccount() {
  using data::record::RecordBanker;
  if (!RecordBanker::isExist()) return false;
  const data::record::UserRecord* record = RecordBanker::Instance()->userRecord();
  return record && record->userId() && !record->userId()->empty();
}

// --- stamina ------------------------------------------------------------------------------------

std::int32_t User::stamina() { return Read(S().cost, [](const EntityUserCost& c) { return c.amount; }); }
// The value is not held to the limit. The starting pair of RecoverStamina is not moved either, so
// once the next point is due the amount is counted again from spCommunicationValue; a change that
// must last through a countdown has to go there too.
void User::SetStamina(std::int32_t value) {
  if (S().cost) S().cost->amount = value;
}
std::int32_t User::staminaLimit() { return Read(S().cost, [](const EntityUserCost& c) { return c.amount_limit; }); }
std::optional<DateTime> User::spRallyAt() { return Read(S().cost, [](const EntityUserCost& c) { return c.rally_at; }); }
// Clearing this time stops the counting by intervals; RecoverStamina can then only fill the
// stamina through fulled_at.
void User::SetSpRallyAt(std::optional<DateTime> value) {
  if (S().cost) S().cost->rally_at = value;
}
std::int32_t User::spRallyTime() { return Read(S().cost, [](const EntityUserCost& c) { return c.rally_time; }); }
std::optional<DateTime> User::spFulledAt() { return Read(S().cost, [](const EntityUserCost& c) { return c.fulled_at; }); }
void User::SetSpFulledAt(std::optional<DateTime> value) {
  if (S().cost) S().cost->fulled_at = value;
}
DateTime User::spCommunicationTime() { return S().spCommunicationTime; }
// Kept outside the stamina record, so it is stored even without one. The next RefreshCost that
// brings a record overwrites it.
void User::SetSpCommunicationTime(DateTime value) { S().spCommunicationTime = value; }
std::int32_t User::spCommunicationValue() { return S().spCommunicationValue; }
void User::SetSpCommunicationValue(std::int32_t value) { S().spCommunicationValue = value; }

// The amount depends on the clock and the starting pair, not on how often this is called. The
// checks run in a fixed order: the time of full stamina, then whether a countdown exists, then
// whether its next point is due, and only then the count.
bool User::RecoverStamina() {
  PlayerState& s = S();
  if (!s.cost) return false;
  EntityUserCost& cost = *s.cost;
  // An interval of zero or less would count endless points: nothing recovers.
  if (cost.rally_time <= 0) return false;
  const DateTime now = app::TimeManager::Now();
  if (cost.fulled_at && *cost.fulled_at <= now) {
    // An amount above the limit, say 120 of 100, is kept and not cut down to 100.
    if (cost.amount <= cost.amount_limit) cost.amount = cost.amount_limit;
    // With both times cleared, later calls end at the rally_at test below until a refresh or a
    // setter brings new times.
    cost.fulled_at.reset();
    cost.rally_at.reset();
    return false;
  }
  if (!cost.rally_at) return false;
  // The next point is not due yet, so the stored amount stands and the countdown goes on.
  if (*cost.rally_at > now) return true;

  // Whole intervals since the starting time, not since the last call. Starting at 12:00:00 with 10
  // points and 300 seconds per point, 12:12:00 gives 720 / 300 = 2.4, cut to 2, so the amount
  // becomes 12. The unfinished 0.4 is not lost, since the starting time does not move.
  const double elapsed = (now - s.spCommunicationTime).TotalSeconds();
  const double points = std::trunc(elapsed / cost.rally_time);
  // Counts beyond any stamina are kept representable rather than wrapped.
  constexpr auto kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  // The inner clamp bounds the points and the outer one the sum, which could pass the maximum
  // again once the starting value is added. Converting a double outside the range to int32 would
  // be undefined; both limits are exact as doubles.
  const double recovered = std::clamp(s.spCommunicationValue + std::clamp(points, kMin, kMax), kMin, kMax);
  cost.amount = static_cast<std::int32_t>(recovered);
  if (cost.amount >= cost.amount_limit) {
    cost.rally_at.reset();
    cost.fulled_at.reset();
    return false;
  }
  double step = cost.rally_time;
  // The last step is shortened so that the countdown does not run past the time of full stamina:
  // with rally_at 12:10:00, fulled_at 12:12:00 and an interval of 300 seconds, the step is 120
  // seconds.
  if (cost.fulled_at) step = std::min(step, (*cost.fulled_at - *cost.rally_at).TotalSeconds());
  cost.rally_at = cost.rally_at->AddSeconds(step);
  return true;
}

// --- boost effects --------------------------------------------------------------------------

User::EfficacyPeriodViewData::EfficacyPeriodViewData(const EntityEfficacyPeriod& effect)
    : typeID(effect.type), Value(effect.value), endTime(effect.end_at) {}

void User::EfficacyPeriodViewData::Add(const EntityEfficacyPeriod& effect) {
  Value += effect.value;
  if (endTime && effect.end_at && *endTime > *effect.end_at) endTime = effect.end_at;
}

// Merges the running effects by type first and sorts afterwards, since a line's value is final
// only when all effects of its type have been added.
std::string User::GetEfficacyPeriodsText() {
  std::vector<EfficacyPeriodViewData> lines;
  if (const auto& effects = S().efficacyPeriods) {
    for (const auto& [effectId, effect] : *effects) {
      // Effects stay in the map after they end, so the period is checked against the clock at each
      // call.
      if (!effect || !app::TimeManager::CheckInPeriod(effect->begin_at, effect->end_at)) continue;
      auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.typeID == effect->type; });
      if (line != lines.end()) {
        line->Add(*effect);
      } else {
        lines.emplace_back(*effect);
      }
    }
  }
  // A value that is not a number sorts last, so that the order stays a strict weak one.
  auto rank = [](float v) { return std::isnan(v) ? -std::numeric_limits<float>::infinity() : v; };
  // Higher values come first; among equal values a line without an end precedes dated ones, and
  // earlier ends precede later ones. The stable sort leaves full ties in the order in which their
  // types were first met.
  std::stable_sort(lines.begin(), lines.end(), [&rank](const EfficacyPeriodViewData& a, const EfficacyPeriodViewData& b) {
    if (rank(a.Value) != rank(b.Value)) return rank(a.Value) > rank(b.Value);
    if (a.endTime.has_value() != b.endTime.has_value()) return !a.endTime.has_value();
    // At this point both lines have an end or neither has; testing one is enough before both are
    // dereferenced, and two lines without an end count as equal.
    return a.endTime && *a.endTime < *b.endTime;
  });

  // The full-width space is part of each entry's format, so it separates the entries and also
  // follows the last one.
  const std::string format = QoTextExtentions::ID2Text::ToText("m_boost_effect_text") + "\u3000";
  std::string text;
  for (const auto& line : lines) {
    const std::string name = Utility::NameUtility::GetBoostEffectName(line.typeID);
    // Values are fractions: 0.25 is shown as 25.
    const float percent = line.Value * 100.0f;
    const std::string end = line.endTime ? QoTextExtentions::ID2Text::ToText(*line.endTime) : std::string();
    text += platform::text::FormatOrUnchanged(format, name, percent, end);
  }
  return text;
}

// --- collections --------------------------------------------------------------------------------

#define OSTREL_USER_MEMBER(Type, getter, Setter, member)                  \
  const Type& User::getter() { return S().member; }                      \
  void User::Setter(Type value) { S().member = std::move(value); }

// Each line defines a getter that returns a reference into the state and a setter that replaces
// the member as a whole. Setting a null map returns the collection to "not installed". The type
// must not contain a comma outside parentheses, because the preprocessor would split it into two
// arguments; the map aliases avoid that.
OSTREL_USER_MEMBER(std::shared_ptr<User::CharacterMap>, characters, SetCharacters, characters)
OSTREL_USER_MEMBER(std::shared_ptr<User::BuddyMap>, buddies, SetBuddies, buddies)
OSTREL_USER_MEMBER(std::shared_ptr<User::WeaponMap>, weapons, SetWeapons, weapons)
OSTREL_USER_MEMBER(std::shared_ptr<User::DeckMap>, decks, SetDecks, decks)
OSTREL_USER_MEMBER(std::shared_ptr<User::BadgeMap>, badges, SetBadges, badges)
OSTREL_USER_MEMBER(std::shared_ptr<User::EfficacyPeriodMap>, efficacyPeriods, SetEfficacyPeriods, efficacyPeriods)
OSTREL_USER_MEMBER(std::shared_ptr<User::ItemMap>, growthItems, SetGrowthItems, growthItems)
OSTREL_USER_MEMBER(std::shared_ptr<User::ItemMap>, materialItems, SetMaterialItems, materialItems)
OSTREL_USER_MEMBER(std::shared_ptr<User::ItemMap>, boosterItems, SetBoosterItems, boosterItems)
OSTREL_USER_MEMBER(std::shared_ptr<User::ItemMap>, medalItems, SetMedalItems, medalItems)
OSTREL_USER_MEMBER(std::shared_ptr<User::ItemMap>, ticketItems, SetTicketItems, ticketItems)
OSTREL_USER_MEMBER(std::shared_ptr<User::FooterMessageMap>, footerMessage, SetFooterMessage, footerMessage)
OSTREL_USER_MEMBER(std::shared_ptr<EntityLoginBonus>, loginBonus, SetLoginBonus, loginBonus)
OSTREL_USER_MEMBER(std::vector<std::int32_t>, activeCharacters, SetActiveCharacters, activeCharacters)
OSTREL_USER_MEMBER(std::vector<std::string>, activeBuddies, SetActiveBuddies, activeBuddies)
OSTREL_USER_MEMBER(std::vector<std::string>, activeWeapons, SetActiveWeapons, activeWeapons)

#undef OSTREL_USER_MEMBER

GameDefine::GenderType User::gender() { return S().gender; }
// CheckPlayerGender writes the same field, so a later character refresh can replace the value set
// here.
void User::SetGender(GameDefine::GenderType value) { S().gender = value; }

std::shared_ptr<EntityUserCharacter> User::FindCharacter(std::int32_t mstCharacterId) {
  return Find(S().characters, mstCharacterId);
}
std::shared_ptr<EntityUserBuddy> User::FindBuddy(const std::string& userBuddyId) { return Find(S().buddies, userBuddyId); }
std::shared_ptr<EntityUserWeapon> User::FindWeapon(const std::string& userWeaponId) {
  return Find(S().weapons, userWeaponId);
}
std::shared_ptr<EntityUserDeck> User::FindDeck(std::int32_t number) { return Find(S().decks, number); }
// Goes by the type inside each badge and not by the map key, since a map passed to SetBadges may
// be keyed differently. Null entries are passed over.
std::shared_ptr<EntityUserBadge> User::FindBadge(BadgeType type) {
  const auto& badges = S().badges;
  if (!badges) return nullptr;
  for (const auto& [key, badge] : *badges) {
    if (badge && badge->type == static_cast<std::int32_t>(type)) return badge;
  }
  return nullptr;
}
std::int32_t User::ItemAmount(const std::shared_ptr<ItemMap>& items, std::int32_t mstItemId) {
  return items ? items->Get(mstItemId) : 0;
}

// --- record refreshes -------------------------------------------------------------------------

void User::RefreshUser(IUserItemSource<EntityUser>& source) {
  auto incoming = Take(source);
  PlayerState& s = S();
  // With no record held, the first one is accepted whatever its id, and a null one leaves the
  // player signed out. The stored id is not filled from it; that is the work of SetId.
  if (!s.user) {
    s.user = std::move(incoming);
    return;
  }
  // Another player's record read while signed in must not take the player's place.
  if (incoming && s.id && !s.id->empty() && *s.id == incoming->id) s.user = std::move(incoming);
}

// Stores what it gets without an owner test, and a null clears the record, so its accessors fall
// back to their defaults. The refreshes of rank, coins, currency, friend numbers, capacities and
// login bonus do the same.
void User::RefreshUserPrivate(IUserItemSource<EntityUserPrivate>& source) { S().userPrivate = Take(source); }

// Stricter than RefreshUser: even the first profile needs a stored id that matches, and a null
// keeps the profile already held.
void User::RefreshUserProfile(IUserItemSource<EntityUserProfile>& source) {
  auto incoming = Take(source);
  if (incoming && S().id && incoming->user_id == *S().id) S().profile = std::move(incoming);
}

void User::RefreshUserRank(IUserItemSource<EntityUserRank>& source) { S().rank = Take(source); }
void User::RefreshCoin(IUserItemSource<EntityUserCoin>& source) { S().coin = Take(source); }
void User::RefreshCurrency(IUserItemSource<EntityUserCurrency>& source) { S().currency = Take(source); }
void User::RefreshFriendParam(IUserItemSource<EntityUserFriendParam>& source) { S().friendParam = Take(source); }
void User::RefreshWeaponCapacity(IUserItemSource<EntityUserWeaponCapacity>& source) {
  S().weaponCapacity = Take(source);
}
void User::RefreshDeckCapacity(IUserItemSource<EntityUserDeckCapacity>& source) { S().deckCapacity = Take(source); }
void User::RefreshLoginBonus(IUserItemSource<EntityLoginBonus>& source) { S().loginBonus = Take(source); }

void User::RefreshCost(IUserItemSource<EntityUserCost>& source) {
  PlayerState& s = S();
  // Assigned before the null test, so an empty source clears the record while the starting pair of
  // RecoverStamina keeps its old values.
  s.cost = Take(source);
  if (!s.cost) return;
  const EntityUserCost& cost = *s.cost;
  // rally_at is when the running interval ends, so going back one interval gives its start:
  // 12:05:00 with 300 seconds gives 12:00:00. Reaching rally_at then counts exactly one point.
  // Without a countdown the reading starts now.
  s.spCommunicationTime = cost.rally_at ? cost.rally_at->AddSeconds(-static_cast<double>(cost.rally_time))
                                        : app::TimeManager::Now();
  s.spCommunicationValue = cost.amount;
}

// --- collection refreshes ---------------------------------------------------------------------

void User::RefreshCharacters(IUserItemListSource<EntityUserCharacter>& source, bool overwrite) {
  // Taken here and not inside RefreshModels, because the gender check needs the same list and the
  // source may have nothing left for a second call.
  auto items = TakeList(source);
  RefreshList(S().characters, items, overwrite, [](const EntityUserCharacter& c) { return c.mst_character_id; },
              [](const std::shared_ptr<EntityUserCharacter>& c) { return c; });
  CheckPlayerGender(items);
}

// Updates a character already held and does not add one. A null, an unknown id, a missing
// collection or another owner leaves the map and the gender as they were.
void User::RefreshCharacter(std::int32_t mstCharacterId, IUserItemSource<EntityUserCharacter>& source) {
  auto incoming = Take(source);
  auto& characters = S().characters;
  if (!incoming || !characters || !characters->contains(mstCharacterId) || !IsMine(incoming->user_id)) return;
  // Copied and not moved, because the gender check on the next line still reads it.
  characters->GetOrAdd(mstCharacterId) = incoming;
  CheckPlayerGender({incoming});
}

void User::RefreshBuddies(IUserItemListSource<EntityUserBuddy>& source, bool overwrite) {
  RefreshModels(S().buddies, source, overwrite, [](const EntityUserBuddy& b) { return b.id; });
}

// A null or another owner's buddy leaves the held one in place, whereas RefreshWeapon removes the
// weapon in that case.
void User::RefreshBuddy(const std::string& userBuddyId, IUserItemSource<EntityUserBuddy>& source) {
  auto incoming = Take(source);
  auto& buddies = S().buddies;
  if (!incoming || !buddies || !buddies->contains(userBuddyId) || !IsMine(incoming->user_id)) return;
  buddies->GetOrAdd(userBuddyId) = std::move(incoming);
}

void User::RefreshWeapons(IUserItemListSource<EntityUserWeapon>& source, bool overwrite) {
  RefreshModels(S().weapons, source, overwrite, [](const EntityUserWeapon& w) { return w.id; });
}

void User::RefreshWeapon(const std::string& userWeaponId, IUserItemSource<EntityUserWeapon>& source) {
  // Taken before the tests, so the source is used up even when no weapon is held under this id.
  // New weapons enter through RefreshWeapons.
  auto incoming = Take(source);
  auto& weapons = S().weapons;
  if (!weapons || !weapons->contains(userWeaponId)) return;
  if (incoming && IsMine(incoming->user_id)) {
    weapons->GetOrAdd(userWeaponId) = std::move(incoming);
  } else {
    weapons->Erase(userWeaponId);
  }
}

void User::RefreshDecks(IUserItemListSource<EntityUserDeck>& source, bool overwrite) {
  RefreshModels(S().decks, source, overwrite, [](const EntityUserDeck& d) { return d.number; });
}

// Changes only a deck number that is already held. The owner is not compared, so the source has to
// bring the player's own deck.
void User::RefreshDeck(std::int32_t number, IUserItemSource<EntityUserDeck>& source, bool) {
  auto incoming = Take(source);
  auto& decks = S().decks;
  if (!decks || !decks->contains(number)) return;
  if (incoming) {
    decks->GetOrAdd(number) = std::move(incoming);
  } else {
    decks->Erase(number);
  }
}

// Keyed by type, so there is one entry for each type and a later badge of the same type in the
// list takes the place of an earlier one.
void User::RefreshBadges(IUserItemListSource<EntityUserBadge>& source, bool overwrite) {
  RefreshModels(S().badges, source, overwrite, [](const EntityUserBadge& b) { return b.type; });
}

void User::RefreshEfficacyPeriods(IUserItemListSource<EntityEfficacyPeriod>& source, bool overwrite) {
  RefreshModels(S().efficacyPeriods, source, overwrite, [](const EntityEfficacyPeriod& e) { return e.id; });
}

// Adds the effect or replaces the one with the same id and leaves the others alone. Unlike a
// single buddy or weapon, an effect not yet held is accepted, and it creates the map if needed.
void User::RefreshEfficacyPeriods(IUserItemSource<EntityEfficacyPeriod>& source, bool) {
  auto incoming = Take(source);
  if (!incoming) return;
  auto& effects = S().efficacyPeriods;
  if (!effects) effects = std::make_shared<EfficacyPeriodMap>();
  effects->GetOrAdd(incoming->id) = incoming;
}

// Each kind of item has a map of its own, so equal ids in two kinds cannot overwrite each other's
// amounts.
void User::RefreshGrowthItems(IUserItemListSource<EntityUserItemGrow>& source, bool overwrite) {
  RefreshItems(S().growthItems, source, overwrite, [](const EntityUserItemGrow& i) { return i.mst_item_grow_id; });
}
void User::RefreshMaterialItems(IUserItemListSource<EntityUserItemMaterial>& source, bool overwrite) {
  RefreshItems(S().materialItems, source, overwrite,
               [](const EntityUserItemMaterial& i) { return i.mst_item_material_id; });
}
void User::RefreshBoosterItems(IUserItemListSource<EntityUserItemBoost>& source, bool overwrite) {
  RefreshItems(S().boosterItems, source, overwrite, [](const EntityUserItemBoost& i) { return i.mst_item_boost_id; });
}
void User::RefreshMedalItems(IUserItemListSource<EntityUserItemMedal>& source, bool overwrite) {
  RefreshItems(S().medalItems, source, overwrite, [](const EntityUserItemMedal& i) { return i.mst_item_medal_id; });
}
void User::RefreshTicketItems(IUserItemListSource<EntityUserItemTicket>& source, bool overwrite) {
  RefreshItems(S().ticketItems, source, overwrite, [](const EntityUserItemTicket& i) { return i.mst_item_ticket_id; });
}

void User::RefreshGrowthItem(IUserItemSource<EntityUserItemGrow>& source) {
  RefreshItem(S().growthItems, source, [](const EntityUserItemGrow& i) { return i.mst_item_grow_id; });
}
void User::RefreshMaterialItem(IUserItemSource<EntityUserItemMaterial>& source) {
  RefreshItem(S().materialItems, source, [](const EntityUserItemMaterial& i) { return i.mst_item_material_id; });
}
void User::RefreshBoosterItem(IUserItemSource<EntityUserItemBoost>& source) {
  RefreshItem(S().boosterItems, source, [](const EntityUserItemBoost& i) { return i.mst_item_boost_id; });
}
void User::RefreshMedalItem(IUserItemSource<EntityUserItemMedal>& source) {
  RefreshItem(S().medalItems, source, [](const EntityUserItemMedal& i) { return i.mst_item_medal_id; });
}
void User::RefreshTicketItem(IUserItemSource<EntityUserItemTicket>& source) {
  RefreshItem(S().ticketItems, source, [](const EntityUserItemTicket& i) { return i.mst_item_ticket_id; });
}

void User::RefreshFooterMessage(IUserItemListSource<EntityFooterMessage>& source) {
  auto messages = TakeList(source);
  auto& footer = S().footerMessage;
  if (!footer) footer = std::make_shared<FooterMessageMap>();
  // Emptied in place and not swapped, so a kept copy of the map pointer shows the new messages.
  // There is no merging here: an absent list leaves no messages at all.
  footer->clear();
  for (const auto& message : messages) {
    // Messages are grouped by scene in the order received: for scenes 2, 1, 2 the list under 2
    // holds the first and the third.
    if (message) footer->GetOrAdd(message->scene_type).push_back(message);
  }
}

// Looks at the characters just received and not at the stored map. Both character refreshes call
// it, but SetCharacters does not, so installing a map directly leaves the gender as it was.
void User::CheckPlayerGender(const std::vector<std::shared_ptr<EntityUserCharacter>>& characters) {
  for (const auto& character : characters) {
    if (character && character->mst_character_id == 1) {
      S().gender = static_cast<GameDefine::GenderType>(character->gender);
      return;
    }
  }
}

// --- badge numbers ------------------------------------------------------------------------------

void User::SetBadgeNumber(BadgeType type, std::int32_t number) {
  // The found pointer leads to the stored model, so the write is seen by all who hold that badge.
  // No badge is created for a missing type.
  if (auto badge = FindBadge(type)) badge->number = number;
}

void User::AddBadgeNumber(BadgeType type, std::int32_t added) {
  if (auto badge = FindBadge(type)) {
    // Summed in 64 bits and then clamped, since overflowing a signed 32-bit number is undefined:
    // 2147483640 plus 10 stops at 2147483647. A negative addend is allowed, and the result may go
    // below zero: 2 plus -5 gives -3.
    const std::int64_t sum = static_cast<std::int64_t>(badge->number) + added;
    badge->number = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                        std::numeric_limits<std::int32_t>::max()));
  }
}

// A result of 0 does not show whether a badge is stored; FindBadge tells the two cases apart.
std::int32_t User::BadgeNumber(BadgeType type) {
  auto badge = FindBadge(type);
  return badge ? badge->number : 0;
}

}  // namespace Ostrel::Network
