/*
 * Tests the deck record: its save check, edits of character, weapon and buddy slots, duplicate
 * checks, undo, and registering it with a server. A deck keeps one field for each slot and also
 * offers arrays of the same ids, so tests edit one way and read both to see that they agree.
 * Decks, characters, weapons and buddies live in static maps on User, which the fixture replaces
 * with empty ones before each test; a deck finds its records there by id, and character categories
 * in MasterData. Slot indices count from 0 while the field names count from 1.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/apicore/Api.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/gameserver/api/Decks.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "net/transport/ClientFactory.h"
#include "tests/net/player/OwnedAssetsFixture.h"
#include "tests/support/ScriptedServer.h"

namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserDeck;
using Ostrel::Network::Models::EntityUserWeapon;
using DeckEditError = EntityUserDeck::DeckEditError;

// Characters: 1 the player character, 2 and 3 other player-category characters of persons 20
// and 30, 4 and 5 companions (category 2), 4 of person 30 like 3.
class OwnedDecksTest : public test_support::OwnedAssetsFixture {
 protected:
  void SetUp() override {
    OwnedAssetsFixture::SetUp();
    Character(1, 1, 10);
    Character(2, 1, 20);
    Character(3, 1, 30);
    Character(4, 2, 30);
    Character(5, 2, 50);
    // The base class has already called Apply, so the rows added here need another call.
    Apply();
    User::SetId(std::string("me"));
    User::SetDecks(std::make_shared<User::DeckMap>());
    User::SetCharacters(std::make_shared<User::CharacterMap>());
    User::SetWeapons(std::make_shared<User::WeaponMap>());
    User::SetBuddies(std::make_shared<User::BuddyMap>());
  }

  static std::shared_ptr<EntityUserDeck> Deck(int32_t number) {
    auto d = std::make_shared<EntityUserDeck>();
    d->number = number;
    return d;
  }
  // The returned pointer is the deck held in the map, so a test can go on changing it and User
  // sees the change.
  std::shared_ptr<EntityUserDeck> StoredDeck(int32_t number, std::string mainWeapon = "") {
    auto d = Deck(number);
    d->pc_user_weapon_id = std::move(mainWeapon);
    User::decks()->TryAdd(number, d);
    return d;
  }
  // Reads the separate slot fields, not the array from SubSoulbrandIds, so a test can compare the
  // two.
  static std::vector<std::string> Subs(const EntityUserDeck& d) {
    std::vector<std::string> subs;
    for (const std::string* s : d.SubWeaponFields()) subs.push_back(*s);
    return subs;
  }
  static std::vector<std::string> Strings(std::initializer_list<std::pair<int, std::string>> set) {
    // Twelve slots, empty unless named: index 4 stands for sub_user_weapon_id5.
    std::vector<std::string> out(12);
    for (const auto& [i, v] : set) out[static_cast<size_t>(i)] = v;
    return out;
  }
};

TEST_F(OwnedDecksTest, SaveCheckAppliesItsRulesInOrder) {
  // Several rows break more than one rule, and the expected error is the first in the order
  // AllBlank, NotCharacter, NotSoulbrand, EmptyName. With no main weapon and no name, for example,
  // the answer is NotSoulbrand.
  struct Case {
    const char* what;
    std::optional<int32_t> character;
    std::string buddy, mainWeapon, name;
    DeckEditError expected;
  } cases[] = {
      {"name and main weapon only", std::nullopt, "", "w1", "Deck", DeckEditError::AllBlank},
      {"nothing at all", std::nullopt, "", "", "", DeckEditError::AllBlank},
      {"a buddy without a player character", std::nullopt, "b1", "w1", "Deck", DeckEditError::NotCharacter},
      {"a companion only", 4, "", "w1", "Deck", DeckEditError::NotCharacter},
      {"a character without a master row", 99, "", "w1", "Deck", DeckEditError::NotCharacter},
      {"no main weapon and no name", 2, "", "", "", DeckEditError::NotSoulbrand},
      {"no name", 2, "", "w1", "", DeckEditError::EmptyName},
      {"complete", 2, "", "w1", "Deck", DeckEditError::None},
  };
  for (const Case& c : cases) {
    EntityUserDeck d;
    // The second character slot and the third buddy slot are used, so a check that looked just at
    // the first slots would fail.
    d.mst_character_id2 = c.character;
    d.user_buddy_id3 = c.buddy;
    d.pc_user_weapon_id = c.mainWeapon;
    d.name = c.name;
    EXPECT_EQ(d.IsSave(), c.expected) << c.what;
  }
}

TEST_F(OwnedDecksTest, MainWeaponTakenFromASubSlotLeavesTheOldOneThere) {
  EntityUserDeck d;
  d.pc_user_weapon_id = "old";
  d.sub_user_weapon_id5 = "new";
  d.sub_user_weapon_id1 = "other";
  // The weapon sits in sub slot 4, so the two trade places; otherwise it would be in the deck
  // twice and the old one would drop out.
  d.EditSoulbrand("new");
  EXPECT_EQ(d.pc_user_weapon_id, "new");
  EXPECT_EQ(Subs(d), Strings({{0, "other"}, {4, "old"}}));
  EXPECT_EQ(d.SubSoulbrandIds()[4], "old");
  // A weapon from outside the deck just replaces the main one; empty clears it.
  d.EditSoulbrand("fresh");
  // The weapon that was main before is dropped, not moved to a sub slot.
  EXPECT_EQ(Subs(d), Strings({{0, "other"}, {4, "old"}}));
  d.EditSoulbrand("");
  EXPECT_EQ(d.pc_user_weapon_id, "");
}

TEST_F(OwnedDecksTest, SubSlotsSwapWithEachOtherAndWithTheMainWeapon) {
  EntityUserDeck d;
  d.pc_user_weapon_id = "main";
  d.sub_user_weapon_id2 = "two";
  d.sub_user_weapon_id7 = "seven";
  // Slot 6 holds that weapon already, so it receives what slot 1 held.
  d.EditSubSoulbrand(1, "seven");
  EXPECT_EQ(Subs(d), Strings({{1, "seven"}, {6, "two"}}));
  // Here the other place is the main slot: it takes over "seven" from slot 1.
  d.EditSubSoulbrand(1, "main");
  EXPECT_EQ(d.pc_user_weapon_id, "seven");
  EXPECT_EQ(Subs(d), Strings({{1, "main"}, {6, "two"}}));
  EXPECT_EQ(d.SubSoulbrandIds()[1], "main");
  d.EditSubSoulbrand(6, "");
  EXPECT_EQ(Subs(d), Strings({{1, "main"}}));
  for (int32_t outside : {-1, 12}) d.EditSubSoulbrand(outside, "x");
  EXPECT_EQ(Subs(d), Strings({{1, "main"}}));

  EntityUserDeck::SubSoulbrandIdArray all;
  all[11] = "last";
  d.EditSubSoulbrand(all);
  // The array sets the whole row of slots, so its blank entries clear slot 1 as well.
  EXPECT_EQ(Subs(d), Strings({{11, "last"}}));
  EXPECT_EQ(d.SubSoulbrandIds()[11], "last");
}

TEST_F(OwnedDecksTest, ThePlayerCharacterBringsTheFirstDecksMainWeapon) {
  StoredDeck(1, "first-main");
  auto d = Deck(2);
  d->CharacterIds();  // the arrays exist before the edit
  d->EditCharacter(0, 1);
  // Deck 2 had no main weapon, so placing the player character copies the one of deck 1.
  EXPECT_EQ(d->pc_user_weapon_id, "first-main");
  EXPECT_EQ(d->CharacterIds()[0], 1);

  // Not when the deck has a main weapon, nor when the player character was in it already.
  auto armed = Deck(3);
  armed->pc_user_weapon_id = "own";
  armed->EditCharacter(1, 1);
  EXPECT_EQ(armed->pc_user_weapon_id, "own");
  d->pc_user_weapon_id.clear();
  // The main weapon is empty again, but character 1 is already in slot 0, so a second placing does
  // not count as bringing it in.
  d->EditCharacter(2, 1);
  EXPECT_EQ(d->pc_user_weapon_id, "");
  // A swap moves the characters only.
  auto swapped = Deck(4);
  swapped->pc_user_weapon_id = "own";
  swapped->mst_character_id1 = 1;
  swapped->mst_character_id3 = 2;
  swapped->EditCharacterInDeck(0, 2);
  EXPECT_EQ(swapped->mst_character_id1, 2);
  EXPECT_EQ(swapped->mst_character_id3, 1);
  EXPECT_EQ(swapped->CharacterIds()[2], 1);
  EXPECT_EQ(swapped->pc_user_weapon_id, "own");
}

TEST_F(OwnedDecksTest, ThePlayerCharacterAloneWhenTheFirstDeckHasNoMainWeapon) {
  auto d = Deck(2);
  d->EditCharacter(0, 1);  // no deck 1 at all
  EXPECT_EQ(d->pc_user_weapon_id, "");
  StoredDeck(1, "");
  auto e = Deck(3);
  e->EditCharacter(1, 1);
  EXPECT_EQ(e->pc_user_weapon_id, "");
  EXPECT_EQ(e->CharacterIds()[1], 1);
  e->EditCharacter(3, 2);  // outside the slots
  EXPECT_EQ(e->CharacterIds(), (EntityUserDeck::CharacterIdArray{std::nullopt, 1, std::nullopt}));
}

TEST_F(OwnedDecksTest, BuddySlotsAcceptOnlyTheirFourIndices) {
  EntityUserDeck d;
  d.EditBuddy(0, "b0");
  d.EditBuddy(3, "b3");
  // Indices outside 0 to 3 are ignored and leave the four slots as they were.
  d.EditBuddy(4, "b4");
  d.EditBuddy(-1, "bm");
  EXPECT_EQ(d.BuddyIds(), (EntityUserDeck::BuddyIdArray{"b0", "", "", "b3"}));
  EXPECT_EQ(d.user_buddy_id4, "b3");
  d.EditBuddyInDeck(0, 2);
  EXPECT_EQ(d.BuddyIds(), (EntityUserDeck::BuddyIdArray{"", "", "b0", "b3"}));
  EXPECT_EQ(d.user_buddy_id3, "b0");
  // The result is the index of another slot with that id, or -1. The asked slot itself is not
  // counted, and an empty id matches nothing although slot 1 is empty too.
  EXPECT_EQ(d.CheckInDeckBuddy(0, "b0"), 2);
  EXPECT_EQ(d.CheckInDeckBuddy(2, "b0"), -1);
  EXPECT_EQ(d.CheckInDeckBuddy(0, ""), -1);
}

TEST_F(OwnedDecksTest, DuplicateChecksLookPastTheSlotItself) {
  EntityUserDeck d;
  d.mst_character_id1 = 3;
  d.mst_character_id3 = 5;
  EXPECT_EQ(d.CheckInDeckCharacter(1, 3), 0);
  EXPECT_EQ(d.CheckInDeckCharacter(0, 3), -1);
  EXPECT_EQ(d.CheckInDeckCharacter(0, 5), 2);
  EXPECT_EQ(d.CheckInDeckCharacter(0, std::nullopt), -1);
  // Characters 3 and 4 are one person.
  EXPECT_TRUE(d.CheckSamePersonIDInDeck(4));
  // Character 3 is in the deck itself; the check is for a different character of the same person.
  EXPECT_FALSE(d.CheckSamePersonIDInDeck(3));
  EXPECT_FALSE(d.CheckSamePersonIDInDeck(2));
  EXPECT_FALSE(d.CheckSamePersonIDInDeck(99));
  EXPECT_TRUE(d.CheckPlayerCharacter(3));
  EXPECT_FALSE(d.CheckPlayerCharacter(5));
  EXPECT_FALSE(d.CheckPlayerCharacter(99));
  // Character 3 has the player category, which is enough for CheckPlayerCharacter, but this check
  // looks for the player character itself, id 1.
  EXPECT_FALSE(d.IsPCInDeck());
  d.mst_character_id2 = 1;
  EXPECT_TRUE(d.IsPCInDeck());
}

TEST_F(OwnedDecksTest, EditsAreSeenAgainstTheOriginalAndUndone) {
  auto d = StoredDeck(1, "main");
  d->name = "Deck";
  d->mst_character_id1 = 2;
  d->user_buddy_id1 = "b";
  d->sub_user_weapon_id12 = "s";
  EXPECT_FALSE(d->IsEdit()) << "no original yet";
  d->CreateOriginal();
  EXPECT_FALSE(d->IsEdit());
  // Each edit starts from the original, as the loop undoes the one before. Placing character 0 in
  // an empty slot counts as a change too, so 0 and absent must not be treated as equal.
  struct Edit {
    const char* what;
    std::function<void(EntityUserDeck&)> apply;
  } edits[] = {
      {"name", [](EntityUserDeck& e) { e.name = "Other"; }},
      {"main weapon", [](EntityUserDeck& e) { e.EditSoulbrand("w9"); }},
      {"a character", [](EntityUserDeck& e) { e.EditCharacter(0, 3); }},
      {"a character emptied", [](EntityUserDeck& e) { e.EditCharacter(0, std::nullopt); }},
      {"a character placed", [](EntityUserDeck& e) { e.EditCharacter(2, 0); }},
      {"a buddy", [](EntityUserDeck& e) { e.EditBuddy(1, "b2"); }},
      {"a sub weapon", [](EntityUserDeck& e) { e.EditSubSoulbrand(11, ""); }},
  };
  for (const Edit& edit : edits) {
    edit.apply(*d);
    EXPECT_TRUE(d->IsEdit()) << edit.what;
    // False brings back the name as well; true, used further down, keeps the current name and
    // restores the slots.
    d->ReturnOriginalDeck(false);
    EXPECT_FALSE(d->IsEdit()) << edit.what;
  }
  d->name = "Kept";
  d->EditCharacter(0, 5);
  d->ReturnOriginalDeck(true);
  EXPECT_EQ(d->name, "Kept");
  EXPECT_EQ(d->mst_character_id1, 2);
  EXPECT_EQ(d->CharacterIds()[0], 2);
  // The original is a copy of its own.
  d->original->user_buddy_id1 = "changed";
  EXPECT_EQ(d->user_buddy_id1, "b");
}

TEST_F(OwnedDecksTest, SlotsReadThePlayersOwnRecords) {
  auto pc = std::make_shared<EntityUserCharacter>();
  pc->mst_character_id = 2;
  User::characters()->TryAdd(2, pc);
  auto weapon = std::make_shared<EntityUserWeapon>();
  weapon->id = "w1";
  User::weapons()->TryAdd("w1", weapon);
  auto buddy = std::make_shared<EntityUserBuddy>();
  buddy->id = "b1";
  User::buddies()->TryAdd("b1", buddy);

  // The slots mix ids the player holds with ones missing from the maps. A missing record, an empty
  // slot and an index out of range read as null, and the list getters leave them out.
  EntityUserDeck d;
  d.mst_character_id1 = 4;  // a companion the player does not hold
  d.mst_character_id2 = 2;
  d.pc_user_weapon_id = "w1";
  d.user_buddy_id2 = "b1";
  d.user_buddy_id3 = "gone";
  d.sub_user_weapon_id3 = "w1";
  EXPECT_EQ(d.GetCharacter(1), pc);
  EXPECT_FALSE(d.GetCharacter(0));
  EXPECT_FALSE(d.GetCharacter(2));
  EXPECT_FALSE(d.GetCharacter(3));
  EXPECT_EQ(d.GetCharacters(), (std::vector<std::shared_ptr<EntityUserCharacter>>{pc}));
  EXPECT_EQ(d.GetPlayerCharacter(), pc);
  EXPECT_EQ(d.GetSoulbrand(), weapon);
  EXPECT_EQ(d.GetBuddy(1), buddy);
  EXPECT_FALSE(d.GetBuddy(2));
  EXPECT_FALSE(d.GetBuddy(4));
  EXPECT_EQ(d.GetBuddies().size(), 1u);
  EXPECT_EQ(d.GetSubSoulbrand(2), weapon);
  EXPECT_FALSE(d.GetSubSoulbrand(12));
  EXPECT_EQ(d.GetSubSoulbrands().size(), 1u);
  d.pc_user_weapon_id.clear();
  EXPECT_FALSE(d.GetSoulbrand());
  d.mst_character_id2 = 5;
  EXPECT_FALSE(d.GetPlayerCharacter());
}

TEST_F(OwnedDecksTest, AWeaponIsInUseAsAMainOrSubWeaponOfAnyDeck) {
  StoredDeck(1, "main");
  StoredDeck(2)->sub_user_weapon_id12 = "sub";
  // Its weapon fields are blank, so a weapon with an empty id would match them unless empty ids
  // are ruled out.
  StoredDeck(3);
  for (auto [id, inUse] : {std::pair{"main", true}, {"sub", true}, {"free", false}, {"", false}}) {
    EntityUserWeapon w;
    w.id = id;
    EXPECT_EQ(w.IsInUse(), inUse) << "'" << id << "'";
  }
  // A weapon in use is no feed for growth while only usable ones count.
  EntityUserWeapon target;
  target.id = "t";
  target.SetGroupId(10);
  // The feed stays at grow level 0 and shares the group, so being in use is the one thing that can
  // refuse it.
  target.grow_level = 1;
  EntityUserWeapon feed;
  feed.id = "main";
  feed.SetGroupId(10);
  EXPECT_FALSE(target.IsEligibleForModifier(feed, true));
  EXPECT_TRUE(target.IsEligibleForModifier(feed, false));
}

TEST_F(OwnedDecksTest, OwnershipIsTheSignedInUsersId) {
  EntityUserCharacter c;
  c.user_id = "me";
  EXPECT_TRUE(c.isMine());
  EntityUserBuddy b;
  b.user_id = "someone";
  EXPECT_FALSE(b.isMine());
  EntityUserWeapon w;
  User::SetId(std::nullopt);
  EXPECT_TRUE(w.isMine()) << "two absent ids are equal";
}

TEST_F(OwnedDecksTest, RegisterRequestCarriesTheSlotsAndTheReplyReplacesTheStoredDeck) {
  test_support::ScriptedServer server;
  ApiCore::Api<>::SetClient(std::make_shared<ApiCore::Clients::VyWebClient>(VyWeb::ClientFactory::Create()));
  ApiCore::Api<>::SetBaseURL(server.BaseUrl());
  ApiCore::Api<>::SetDefaultTimeout(30);
  User::Install();
  EntityUserDeck::SetCaching(true);

  auto stored = StoredDeck(2, "w1");
  stored->name = "Before";
  stored->CreateOriginal();
  stored->name = "After";
  stored->EditCharacter(0, 2);
  stored->EditBuddy(1, "b7");
  stored->EditSubSoulbrand(2, "s3");
  ASSERT_EQ(stored->IsSave(), DeckEditError::None);

  server.Script("/game_server/api/decks/register.mpac",
                test_support::ScriptedReply::MsgPack(
                    {{"error_code", 0},
                     {"message",
                      {{"error_message", ""},
                       {"deck",
                        {{"user_id", "me"}, {"number", 2}, {"name", "After"}, {"pc_user_weapon_id", "w1"},
                         {"mst_character_id1", 2}, {"user_buddy_id2", "b7"}, {"sub_user_weapon_id3", "s3"}}}}}}));
  Ostrel::Network::Api::Decks::Register call(stored->CreateRegisterRequestData());
  // The deadline makes a reply that does not come fail the test instead of hanging it;
  // steady_clock is not moved by changes of the system time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (call.KeepWaiting() && std::chrono::steady_clock::now() < until) {
    // The loop steps the engine itself, as nothing else in the test drives it while the request is
    // under way; the short sleep keeps the loop from spinning.
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(call.IsSuccess()) << call.Error();

  // Checked before the first request is read below, and it also shows that the call was sent once.
  ASSERT_EQ(server.Requests().size(), 1u);
  const auto body = server.Requests()[0].JsonBody();
  ASSERT_TRUE(body.contains("message")) << body.dump();
  const auto& message = body["message"];
  EXPECT_EQ(message["number"], 2);
  EXPECT_EQ(message["name"], "After");
  EXPECT_EQ(message["pc_user_weapon_id"], "w1");
  EXPECT_EQ(message["mst_character_id1"], 2);
  EXPECT_EQ(message["user_buddy_id2"], "b7");
  EXPECT_EQ(message["sub_user_weapon_id3"], "s3");
  EXPECT_FALSE(message.contains("mst_character_id2")) << "empty slots are not sent";
  EXPECT_FALSE(message.contains("user_buddy_id1"));
  EXPECT_FALSE(message.contains("sub_user_weapon_id12"));

  const auto saved = User::decks()->Get(2);
  ASSERT_TRUE(saved);
  EXPECT_NE(saved, stored) << "the reply's deck replaces the stored one";
  EXPECT_EQ(saved->name, "After");
  // The id s3 came back with the reply, but no weapon with it is in User::weapons(), so the record
  // list is empty while the id array has it.
  EXPECT_EQ(saved->GetSubSoulbrands().size(), 0u);
  EXPECT_EQ(saved->SubSoulbrandIds()[2], "s3");
  saved->CreateOriginal();
  EXPECT_FALSE(saved->IsEdit());
}

}  // namespace
