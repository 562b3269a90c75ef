/*
 * Checks how the static player state in User changes when replies are applied to it. The builders
 * make records, a source object wraps them, a Refresh function takes what the source hands over,
 * and the test reads the result back through User's accessors. Most record kinds can arrive as a
 * list, which replaces or merges, or singly, and the rules for unknown, foreign and absent records
 * differ by kind. The fixture signs in as "me", so ownership checks compare against that id. The
 * last tests check that User::Install exposes the same state through service interfaces.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/ISignedInPlayer.h"
#include "app/ISignedInUser.h"
#include "app/ServiceSlot.h"
#include "data/records/RecordBanker.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityFooterMessage.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/IPlayerAssets.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "net/player/User.h"
#include "net/services/NetServices.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::User;
using GameDefine::GenderType;

template <class T>
using Items = std::vector<std::shared_ptr<T>>;

// The owner defaults to the id the fixture signs in, so a record is the player's own unless a test
// names someone else. For gender, the tests below read 1 as Male and 2 as Female.
std::shared_ptr<EntityUserCharacter> Character(std::int32_t mst, std::string owner = "me", std::int32_t gender = 0,
                                               std::int32_t level = 1) {
  auto c = std::make_shared<EntityUserCharacter>();
  c->mst_character_id = mst;
  c->user_id = std::move(owner);
  c->gender = gender;
  c->level = level;
  return c;
}

std::shared_ptr<EntityUserWeapon> Weapon(std::string id, std::string owner = "me", std::int32_t level = 1) {
  auto w = std::make_shared<EntityUserWeapon>();
  w->id = std::move(id);
  w->user_id = std::move(owner);
  w->level = level;
  return w;
}

std::shared_ptr<EntityUserBuddy> Buddy(std::string id, std::string owner = "me") {
  auto b = std::make_shared<EntityUserBuddy>();
  b->id = std::move(id);
  b->user_id = std::move(owner);
  return b;
}

std::shared_ptr<EntityUserDeck> Deck(std::int32_t number, std::string name = "") {
  auto d = std::make_shared<EntityUserDeck>();
  d->number = number;
  d->name = std::move(name);
  return d;
}

std::shared_ptr<EntityUserItemGrow> Grow(std::int32_t id, std::int32_t amount) {
  auto i = std::make_shared<EntityUserItemGrow>();
  i->mst_item_grow_id = id;
  i->amount = amount;
  return i;
}

std::shared_ptr<EntityUserBadge> Badge(std::int32_t type, std::int32_t number) {
  auto b = std::make_shared<EntityUserBadge>();
  b->type = type;
  b->number = number;
  return b;
}

std::shared_ptr<EntityUser> UserRecord(std::string id, std::string name = "") {
  auto u = std::make_shared<EntityUser>();
  u->id = std::move(id);
  u->name = std::move(name);
  return u;
}

// The type T is deduced from the refresh function alone, because a braced list gives the compiler
// nothing to deduce from. That is what lets callers write {} for an empty list. The source is a
// named local because the refresh takes it by non-const reference.
template <class T>
void GiveList(void (*refresh)(User::IUserItemListSource<T>&, bool), Items<T> items, bool overwrite) {
  User::ListSource<T> source(std::move(items));
  refresh(source, overwrite);
}

// Serves the refreshes that take no key. Those for weapons, characters, buddies and decks also
// need the key of the record, so tests call them directly.
template <class T>
void Give(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// Returns the ids in the map's own iteration order, so comparing the result checks order as well
// as content. It dereferences the map unchecked: a weapon list must have been installed first.
std::vector<std::string> WeaponKeys() {
  std::vector<std::string> keys;
  for (const auto& [id, weapon] : *User::weapons()) keys.push_back(id);
  return keys;
}

// Counts how often a refresh asks it for its item.
template <class T>
class CountingSource : public User::IUserItemSource<T> {
 public:
  explicit CountingSource(std::shared_ptr<T> item) : item_(std::move(item)) {}
  void Update(typename User::IUserItemSource<T>::Item& item) override {
    // Counted before the item is handed over, and the same item is given on each call, so one
    // source can serve several refreshes.
    ++calls;
    item = item_;
  }
  int calls = 0;

 private:
  std::shared_ptr<T> item_;
};

class UserStateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    User::SetUserId("me");
  }
};

TEST_F(UserStateTest, StartsAbsentAndLoggedOut) {
  // Undoes the sign-in made by SetUp, so that the id is absent as well.
  engine::World::Reset();
  EXPECT_FALSE(User::id());
  EXPECT_FALSE(User::isLoggedIn());
  EXPECT_FALSE(User::isTutorialDone()) << "no private record yet";
  EXPECT_FALSE(User::characters());
  EXPECT_FALSE(User::weapons());
  EXPECT_EQ(User::gender(), GenderType::Unknown);
  // An absent login time reads as a default DateTime, not as an empty optional.
  EXPECT_EQ(User::lastLogin(), platform::DateTime());
  EXPECT_FALSE(User::hasAccount()) << "no record banker";
}

TEST_F(UserStateTest, ReplacingListInstallsTheReplyAsANewMap) {
  GiveList(&User::RefreshWeapons, {Weapon("a"), Weapon("b")}, true);
  // Holding the old map keeps it alive, so the test can see that the second refresh neither reused
  // nor altered it.
  auto before = User::weapons();
  GiveList(&User::RefreshWeapons, {Weapon("c"), Weapon("a", "me", 5)}, true);
  EXPECT_NE(User::weapons(), before) << "a replacing refresh installs a new map";
  EXPECT_EQ(before->size(), 2u) << "and leaves the old one as it was";
  // "a" was held before, yet it comes after "c": a replacing refresh takes nothing from the old
  // map, not even positions.
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"c", "a"})) << "in the reply's order";
  EXPECT_EQ(User::FindWeapon("a")->level, 5);
  EXPECT_FALSE(User::FindWeapon("b"));

  // An empty reply still installs a map, so readers get an empty collection and not a null
  // pointer.
  GiveList(&User::RefreshWeapons, {}, true);
  EXPECT_TRUE(User::weapons()->empty());
}

TEST_F(UserStateTest, MergingListKeepsWhatTheReplyDoesNotMention) {
  GiveList(&User::RefreshWeapons, {Weapon("a"), Weapon("b")}, true);
  auto map = User::weapons();
  GiveList(&User::RefreshWeapons, {Weapon("b", "me", 7), Weapon("c")}, false);
  EXPECT_EQ(User::weapons(), map) << "merged in place";
  // The replaced "b" keeps its place and the new "c" goes to the end.
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(User::FindWeapon("b")->level, 7);

  GiveList(&User::RefreshWeapons, {}, false);
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"a", "b", "c"})) << "an empty merge changes nothing";
}

TEST_F(UserStateTest, ReplyWithoutAListGivesAnEmptyCollection) {
  // A login or tutorial reply that lacks a list: empty when replacing, untouched when merging.
  User::ListSource<EntityUserCharacter> none{User::ListSource<EntityUserCharacter>::Items()};
  User::RefreshCharacters(none, true);
  ASSERT_TRUE(User::characters());
  EXPECT_TRUE(User::characters()->empty());

  GiveList(&User::RefreshDecks, {Deck(1)}, true);
  // A source built without arguments hands over no list. With overwrite false the held deck
  // survives, while the characters above, refreshed with true, ended up as an empty map.
  User::ListSource<EntityUserDeck> noDecks;
  User::RefreshDecks(noDecks, false);
  EXPECT_EQ(User::decks()->size(), 1u);

  User::ListSource<EntityFooterMessage> noMessages;
  User::RefreshFooterMessage(noMessages);
  ASSERT_TRUE(User::footerMessage());
  EXPECT_TRUE(User::footerMessage()->empty());
}

TEST_F(UserStateTest, MergeIntoACollectionNotYetInstalledInstallsIt) {
  // Nothing has installed the buddy map yet, so the merge has to create it before it can add.
  GiveList(&User::RefreshBuddies, {Buddy("x")}, false);
  ASSERT_TRUE(User::buddies());
  EXPECT_TRUE(User::FindBuddy("x"));
}

TEST_F(UserStateTest, ItemListsKeepAmountsAndSingleItemsSetOrAdd) {
  GiveList(&User::RefreshGrowthItems, {Grow(1, 10), Grow(2, 20)}, true);
  // Amounts in a reply are totals, not gains: item 2 goes from 20 to 25, not to 45.
  GiveList(&User::RefreshGrowthItems, {Grow(2, 25), Grow(3, 30)}, false);
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 1), 10);
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 2), 25);
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 3), 30);

  Give(&User::RefreshGrowthItem, Grow(1, 4));
  // Item 9 was not held and is added. Single weapons, characters and decks differ here: for them
  // an unknown key is ignored.
  Give(&User::RefreshGrowthItem, Grow(9, 90));
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 1), 4);
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 9), 90);
  // An id that is not in the map reads as 0, so callers need no separate check for items the
  // player lacks.
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 4), 0);

  auto ticket = std::make_shared<EntityUserItemTicket>();
  ticket->mst_item_ticket_id = 5;
  ticket->amount = 2;
  Give(&User::RefreshTicketItem, ticket);
  EXPECT_EQ(User::ItemAmount(User::ticketItems(), 5), 2) << "each item kind has a map of its own";
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 5), 0);
}

TEST_F(UserStateTest, SingleWeaponRefreshReplacesOrRemovesOnlyHeldWeapons) {
  GiveList(&User::RefreshWeapons, {Weapon("a"), Weapon("b"), Weapon("c")}, true);

  User::ItemSource<EntityUserWeapon> improved(Weapon("b", "me", 9));
  User::RefreshWeapon("b", improved);
  EXPECT_EQ(User::FindWeapon("b")->level, 9);

  // An empty source means the weapon is gone, so the entry "a" is erased and not set to null.
  User::ItemSource<EntityUserWeapon> sold;
  User::RefreshWeapon("a", sold);
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"b", "c"})) << "nothing handed over removes it";

  // The record's owner is compared with the signed-in id "me". A mismatch is handled like an empty
  // source, so the held "c" is dropped.
  User::ItemSource<EntityUserWeapon> foreign(Weapon("c", "someone"));
  User::RefreshWeapon("c", foreign);
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"b"})) << "another owner's weapon removes it too";

  // Neither call has a held entry to act on: "z" comes with a valid own record and "q" with
  // nothing, and both leave the map as it was.
  User::ItemSource<EntityUserWeapon> unknown(Weapon("z"));
  User::RefreshWeapon("z", unknown);
  User::ItemSource<EntityUserWeapon> nothing;
  User::RefreshWeapon("q", nothing);
  EXPECT_EQ(WeaponKeys(), (std::vector<std::string>{"b"})) << "new weapons come only with lists";
}

TEST_F(UserStateTest, SingleCharacterAndBuddyAcceptOnlyHeldOwnRecords) {
  GiveList(&User::RefreshCharacters, {Character(1, "me", 1), Character(2)}, true);
  GiveList(&User::RefreshBuddies, {Buddy("b1")}, true);
  // The list refresh has already set the gender from character 1, which gives the checks below a
  // known start.
  ASSERT_EQ(User::gender(), GenderType::Male);

  // Owner, gender and level all differ from the held record, so a wrong store would show in the
  // level or in the gender. Unlike a foreign weapon, a foreign character does not remove the held
  // one.
  User::ItemSource<EntityUserCharacter> supporter(Character(1, "other", 2, 80));
  User::RefreshCharacter(1, supporter);
  EXPECT_EQ(User::FindCharacter(1)->level, 1) << "a supporter's character is not the player's";
  EXPECT_EQ(User::gender(), GenderType::Male);

  User::ItemSource<EntityUserCharacter> notHeld(Character(7));
  User::RefreshCharacter(7, notHeld);
  EXPECT_FALSE(User::FindCharacter(7));

  User::ItemSource<EntityUserCharacter> own(Character(1, "me", 2, 5));
  User::RefreshCharacter(1, own);
  EXPECT_EQ(User::FindCharacter(1)->level, 5);
  EXPECT_EQ(User::gender(), GenderType::Female) << "gender follows the stored player character";

  // The buddies here have equal contents, so only comparing pointers can tell a replaced record
  // from a kept one.
  auto held = User::FindBuddy("b1");
  User::ItemSource<EntityUserBuddy> foreignBuddy(Buddy("b1", "other"));
  User::RefreshBuddy("b1", foreignBuddy);
  EXPECT_EQ(User::FindBuddy("b1"), held);
  User::ItemSource<EntityUserBuddy> ownBuddy(Buddy("b1"));
  User::RefreshBuddy("b1", ownBuddy);
  EXPECT_NE(User::FindBuddy("b1"), held);
  User::ItemSource<EntityUserBuddy> none;
  User::RefreshBuddy("b1", none);
  EXPECT_TRUE(User::FindBuddy("b1")) << "a buddy is never removed by a single refresh";
}

TEST_F(UserStateTest, GenderComesFromTheFirstPlayerCharacterOfTheList) {
  // Character 3 comes first but is not the player character, whose master id is 1. Of the two
  // entries with id 1 the first decides, so gender 2 wins over the later 1.
  GiveList(&User::RefreshCharacters, {Character(3, "me", 1), Character(1, "me", 2), Character(1, "me", 1)}, true);
  EXPECT_EQ(User::gender(), GenderType::Female);
  GiveList(&User::RefreshCharacters, {Character(4, "me", 1)}, false);
  EXPECT_EQ(User::gender(), GenderType::Female) << "a list without the player character leaves it";
  // This empties the character map, yet the gender stays: it is stored apart from the characters
  // and changes only when a player character arrives.
  GiveList(&User::RefreshCharacters, {}, true);
  EXPECT_EQ(User::gender(), GenderType::Female);
  GiveList(&User::RefreshCharacters, {Character(1, "me", 1)}, false);
  EXPECT_EQ(User::gender(), GenderType::Male);
}

TEST_F(UserStateTest, DeckRefreshReplacesOrRemovesHeldDecks) {
  GiveList(&User::RefreshDecks, {Deck(1, "one"), Deck(2, "two")}, true);
  User::ItemSource<EntityUserDeck> renamed(Deck(2, "second"));
  User::RefreshDeck(2, renamed, true);
  EXPECT_EQ(User::FindDeck(2)->name, "second");
  // Deck 3 is not held, so its record is ignored, as with single weapons.
  User::ItemSource<EntityUserDeck> newDeck(Deck(3));
  User::RefreshDeck(3, newDeck, true);
  EXPECT_FALSE(User::FindDeck(3));
  User::ItemSource<EntityUserDeck> none;
  User::RefreshDeck(1, none, false);
  EXPECT_FALSE(User::FindDeck(1));
  // Two decks were installed, deck 1 was removed and deck 3 was never added, which leaves deck 2.
  EXPECT_EQ(User::decks()->size(), 1u);
}

TEST_F(UserStateTest, UserRecordIsReplacedOnlyByTheSignedInPlayersOwn) {
  struct Case {
    // Optional, because nobody signed in and an empty signed-in id are separate cases.
    std::optional<std::string> signedIn;
    std::string incoming;
    bool replaced;
  };
  const Case cases[] = {
      {"me", "me", true},
      {"me", "other", false},
      {"", "", false},
      {std::nullopt, "me", false},
  };
  for (const auto& c : cases) {
    // Each case needs a world without a user record, since the ownership rule applies only once
    // one is held.
    engine::World::Reset();
    User::SetUserId(c.signedIn);
    // No case signs in as "first", so storing this record shows that the first one skips the
    // ownership check.
    auto first = UserRecord("first");
    Give(&User::RefreshUser, first);
    EXPECT_EQ(User::user(), first) << "the first record is always stored";
    auto second = UserRecord(c.incoming);
    Give(&User::RefreshUser, second);
    EXPECT_EQ(User::user() == second, c.replaced) << c.signedIn.value_or("(none)") << " <- " << c.incoming;
  }
}

TEST_F(UserStateTest, LogoutForgetsTheUserRecordOnly) {
  Give(&User::RefreshUser, UserRecord("me", "Ann"));
  GiveList(&User::RefreshWeapons, {Weapon("a")}, true);
  EXPECT_TRUE(User::isLoggedIn());
  EXPECT_EQ(User::name(), "Ann");
  User::Logout();
  EXPECT_FALSE(User::isLoggedIn());
  EXPECT_TRUE(User::FindWeapon("a"));
  // The id set by SetUserId is separate from the user record and outlives the logout. Being logged
  // in depends on the record, not on this id.
  EXPECT_EQ(User::id(), "me");
}

TEST_F(UserStateTest, ProfileIsStoredOnlyForTheSignedInId) {
  auto own = std::make_shared<EntityUserProfile>();
  own->user_id = "me";
  own->comment = "hello";
  Give(&User::RefreshUserProfile, own);
  auto other = std::make_shared<EntityUserProfile>();
  other->user_id = "friend";
  other->comment = "theirs";
  // Another player's profile is dropped and does not clear the player's own either.
  Give(&User::RefreshUserProfile, other);
  EXPECT_EQ(User::comment(), "hello");
  EXPECT_EQ(User::user_id(), "me");
}

TEST_F(UserStateTest, DerivedAccessors) {
  auto coin = std::make_shared<EntityUserCoin>();
  coin->free_coin = 30;
  coin->pay_coin = 12;
  Give(&User::RefreshCoin, coin);
  // The balance is the sum of free and paid coins, 30 + 12.
  EXPECT_EQ(User::coin(), 42);

  auto capacity = std::make_shared<EntityUserWeaponCapacity>();
  capacity->weapon = 100;
  capacity->weapon_limit = 100;
  Give(&User::RefreshWeaponCapacity, capacity);
  EXPECT_FALSE(User::isWeaponSlotExtendable());
  // The change goes through the test's own pointer, with no further refresh. At 100 of 100 there
  // is no room to extend, and at 99 there is.
  capacity->weapon = 99;
  EXPECT_TRUE(User::isWeaponSlotExtendable()) << "the stored record itself is read";

  auto big = std::make_shared<EntityUserCoin>();
  big->free_coin = std::numeric_limits<std::int32_t>::max();
  big->pay_coin = 1;
  Give(&User::RefreshCoin, big);
  // The sum is 2147483648, one more than a 32-bit integer can hold, so the two parts must be
  // widened before they are added.
  EXPECT_EQ(User::coin(), std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
}

TEST_F(UserStateTest, AccountNeedsABankedUserId) {
  EXPECT_FALSE(User::hasAccount());
  // From here the banker is known to exist, so the next check fails for lack of a user id and not
  // for lack of a banker.
  auto* banker = data::record::RecordBanker::Instance();
  ASSERT_TRUE(banker && banker->userRecord());
  EXPECT_FALSE(User::hasAccount()) << "no user id banked yet";
  // A password without an id is not an account: the id alone decides.
  banker->userRecord()->SetUserAccount("", "secret");
  EXPECT_FALSE(User::hasAccount());
  banker->userRecord()->SetUserAccount("u1", "secret");
  EXPECT_TRUE(User::hasAccount());
}

TEST_F(UserStateTest, EveryRefreshAsksItsSourceOnce) {
  GiveList(&User::RefreshWeapons, {Weapon("a")}, true);
  GiveList(&User::RefreshCharacters, {Character(1)}, true);
  CountingSource<EntityUserWeapon> weapon(Weapon("a"));
  User::RefreshWeapon("a", weapon);
  // The key is not held, but the source is asked all the same. The count of 2 covers this call and
  // the one before it, so a refresh may not return early on an unknown key.
  User::RefreshWeapon("missing", weapon);
  CountingSource<EntityUserCharacter> character(Character(5));
  User::RefreshCharacter(5, character);
  CountingSource<EntityUser> user(UserRecord("me"));
  User::RefreshUser(user);
  // The first call stores the first record and the second goes through the ownership check. Each
  // path asks the source exactly once.
  User::RefreshUser(user);
  EXPECT_EQ(weapon.calls, 2);
  EXPECT_EQ(character.calls, 1);
  EXPECT_EQ(user.calls, 2);
}

TEST_F(UserStateTest, FooterMessagesGroupBySceneInReplyOrder) {
  auto message = [](std::int32_t scene, std::string text) {
    auto m = std::make_shared<EntityFooterMessage>();
    m->scene_type = scene;
    m->message = std::move(text);
    return m;
  };
  // The scenes are interleaved, so grouping has to bring "a" and "c" together without changing
  // their order.
  User::ListSource<EntityFooterMessage> first(Items<EntityFooterMessage>{
      message(2, "a"), message(1, "b"), message(2, "c")});
  User::RefreshFooterMessage(first);
  // Loops over Get(scene) directly, so a scene without messages must give something empty that can
  // be iterated.
  auto texts = [](std::int32_t scene) {
    std::vector<std::string> out;
    for (const auto& m : User::footerMessage()->Get(scene)) out.push_back(m->message);
    return out;
  };
  EXPECT_EQ(texts(2), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(texts(1), (std::vector<std::string>{"b"}));

  User::ListSource<EntityFooterMessage> next(Items<EntityFooterMessage>{message(3, "d")});
  User::RefreshFooterMessage(next);
  EXPECT_TRUE(texts(2).empty()) << "a new login replaces all of them";
  EXPECT_EQ(texts(3), (std::vector<std::string>{"d"}));
}

// Reply shapes as the badge operations read them.
struct ReceivedReply {
  // The plainest shape: the reply states the count and it is taken as it is.
  std::int32_t badge_number = 0;
};
struct PresentList {
  // Here the count is the length of the list, and an absent list differs from an empty one. The
  // element type does not matter, since only the size is used.
  std::optional<std::vector<std::shared_ptr<int>>> user_presents;
};
struct GrantedWeapons {
  // Optional, so that a reply without the number can be told from one that sends 0, though both
  // set the badge to 0.
  std::optional<std::int32_t> badge_number;
};
struct Status {
  std::int32_t status = 0;
};
struct Achievement {
  // An achievement may lack its status list, and it then adds nothing to the badge.
  std::optional<std::vector<std::shared_ptr<Status>>> achievement_status;
};
struct AchievementList {
  std::optional<std::vector<std::shared_ptr<Achievement>>> achievements;
};

TEST_F(UserStateTest, BadgeNumbersFollowTheirReplies) {
  // Badge numbers can be changed only for types already held, so the types used below are
  // installed first.
  GiveList(&User::RefreshBadges, {Badge(3, 1), Badge(4, 0), Badge(5, 6)}, true);

  User::SetPresentBadgeNumber(ReceivedReply{8});
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 8);
  // The three elements are null pointers, which shows that they are counted without being looked
  // at.
  PresentList three{std::vector<std::shared_ptr<int>>(3)};
  User::SetPresentBadgeNumber(three);
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 3);
  // Adds the list's length to the held number, 3 + 3, where the Set call above replaced 8 with 3.
  User::AddPresentBadgeNumber(three);
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 6);
  User::AddPresentBadgeNumber(PresentList{});
  User::SetPresentBadgeNumber(PresentList{});
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 6) << "no present list leaves it";

  User::SetSoulbrandStorageNumber(GrantedWeapons{});
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 0) << "no badge number counts as 0";
  User::SetSoulbrandStorageNumber(GrantedWeapons{4});
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::WeaponStorage), 4);

  auto achievement = [](std::vector<std::int32_t> states) {
    auto a = std::make_shared<Achievement>();
    a->achievement_status.emplace();
    for (auto s : states) a->achievement_status->push_back(std::make_shared<Status>(Status{s}));
    return a;
  };
  AchievementList list;
  list.achievements = std::vector<std::shared_ptr<Achievement>>{achievement({1, 2, 1}), std::make_shared<Achievement>(),
                                                                achievement({0, 1})};
  // Only statuses equal to 1 count: two in the first achievement, none in the one without a list
  // and one in the last, which makes 3.
  User::SetAchievementBadgeNumber(list);
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Achievement), 3);
  User::SetAchievementBadgeNumber(ReceivedReply{1});
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Achievement), 1);

  User::SetBadgeNumber(User::BadgeType::Followed, 9);
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Followed), 0) << "a badge not held stays absent";
}

TEST_F(UserStateTest, SingleBoostEffectIsSetByItsId) {
  auto effect = [](std::int32_t id, float value) {
    auto e = std::make_shared<EntityEfficacyPeriod>();
    e->id = id;
    e->value = value;
    return e;
  };
  GiveList(&User::RefreshEfficacyPeriods, {effect(1, 0.1f)}, true);
  User::ItemSource<EntityEfficacyPeriod> changed(effect(1, 0.2f));
  User::RefreshEfficacyPeriods(changed, false);
  // Effect 2 is not held and is still added, unlike a single weapon or character.
  User::ItemSource<EntityEfficacyPeriod> added(effect(2, 0.3f));
  User::RefreshEfficacyPeriods(added, false);
  ASSERT_EQ(User::efficacyPeriods()->size(), 2u);
  EXPECT_FLOAT_EQ(User::efficacyPeriods()->Get(1)->value, 0.2f);
}

TEST_F(UserStateTest, InstallFillsTheSlotsThatReadThePlayerState) {
  // The slots must start empty, since otherwise the checks after Install would prove nothing.
  EXPECT_FALSE(app::ServiceSlot<app::ISignedInPlayer>::Get());
  EXPECT_FALSE(Ostrel::Network::Services::NetServices::EntityUtility());
  User::Install();
  auto* player = app::ServiceSlot<app::ISignedInPlayer>::Get();
  auto* signedIn = app::ServiceSlot<app::ISignedInUser>::Get();
  ASSERT_TRUE(player && signedIn);
  EXPECT_TRUE(Ostrel::Network::Services::NetServices::EntityUtility());

  EXPECT_FALSE(player->isTutorialDone());
  // SetUp has already set the id "me", yet no user is reported: the interface wants a stored user
  // record, not just an id.
  EXPECT_FALSE(signedIn->signedInUserId());
  auto flags = std::make_shared<EntityUserPrivate>();
  flags->tutorial_done_flg = true;
  Give(&User::RefreshUserPrivate, flags);
  Give(&User::RefreshUser, UserRecord("me"));
  // The interface pointers were fetched before the records arrived, so they read the current state
  // on each call and hold no copy.
  EXPECT_TRUE(player->isTutorialDone());
  EXPECT_EQ(signedIn->signedInUserId(), "me");
  User::Logout();
  EXPECT_FALSE(signedIn->signedInUserId());
}

TEST_F(UserStateTest, IconsSeeTheOwnedRecordsThroughTheInstalledPlayerAssets) {
  EXPECT_FALSE(QoUI::IPlayerAssets::Current());
  User::Install();
  const QoUI::IPlayerAssets* assets = QoUI::IPlayerAssets::Current();
  ASSERT_TRUE(assets);
  // The records arrive after Install, so the assets must look them up in User when asked.
  GiveList(&User::RefreshWeapons, {Weapon("w1")}, true);
  GiveList(&User::RefreshBuddies, {Buddy("b1")}, true);
  GiveList(&User::RefreshCharacters, {Character(1, "me", 2)}, true);
  auto deck = Deck(3);
  deck->pc_user_weapon_id = "w1";
  GiveList(&User::RefreshDecks, {deck}, true);

  EXPECT_EQ(assets->FindWeapon("w1"), User::FindWeapon("w1"));
  EXPECT_FALSE(assets->FindWeapon("nope"));
  EXPECT_EQ(assets->FindBuddy("b1"), User::FindBuddy("b1"));
  EXPECT_EQ(assets->FindCharacter(1), User::FindCharacter(1));
  EXPECT_EQ(assets->DeckPlayerWeaponId(3), "w1");
  // An unknown deck gives no id at all, so callers can tell it from a deck that was found.
  EXPECT_FALSE(assets->DeckPlayerWeaponId(4));
  EXPECT_EQ(assets->gender(), User::gender());
}

}  // namespace
