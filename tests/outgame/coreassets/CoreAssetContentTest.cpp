/*
 * Checks what an entry takes from a player's record and its master row, which of the asked
 * conditions it reports as a reason, and how entries refresh, compare, hash and drive an icon.
 * Records and decks come from the fixture, and the deck numbers in its selections decide which
 * decks count for Equipped. An entry keeps two sets apart: the conditions it was asked for and the
 * reason that actually applies. The larger matrix of both is written as text and held against a
 * golden file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "tests/support/GoldenFile.h"
#include "ui/QoIcon.h"

namespace coreassets_test {
namespace {

// Walks the table rather than the set, so names come out in one fixed order however the flags were
// combined, for example "Unselectable|Equipped". The golden file depends on that order and on
// these spellings.
std::string Names(Cond set) {
  static const std::pair<Cond, const char*> kBits[] = {
      {Cond::Unselectable, "Unselectable"}, {Cond::Equipped, "Equipped"},   {Cond::Included, "Included"},
      {Cond::Locked, "Locked"},             {Cond::Unenhancable, "Unenhancable"}, {Cond::Unevolvable, "Unevolvable"},
      {Cond::DataBase, "DataBase"}};
  std::string out;
  for (const auto& [bit, name] : kBits) {
    if (!HasCondition(set, bit)) continue;
    if (!out.empty()) out += "|";
    out += name;
  }
  return out.empty() ? "None" : out;
}

class CoreAssetContentTest : public CoreAssetsTest {};

TEST_F(CoreAssetContentTest, EntriesCopyTheRecordAndTheirMasterRow) {
  auto w = OwnWeapon("w1", 501, 7, 30);
  // Each stat gets its own number, so a value copied into the wrong field shows up. The health of
  // 12345 is the one OwnWeapon gives to every weapon.
  w->attack = 22;
  w->defense = 33;
  w->exp = 44;
  const CoreAssetContent weaponEntry(w, Cond::None);
  EXPECT_EQ(weaponEntry.type(), GameDefine::CoreAssetType::Soulbrand);
  EXPECT_EQ(weaponEntry.itemType(), GameDefine::MasterItemType::Weapons);
  EXPECT_EQ(weaponEntry.id(), "w1");
  EXPECT_EQ(weaponEntry.masterID(), 501);
  EXPECT_EQ(weaponEntry.hp(), 12345);
  EXPECT_EQ(weaponEntry.ap(), 22);
  EXPECT_EQ(weaponEntry.dp(), 33);
  EXPECT_EQ(weaponEntry.exp(), 44);
  EXPECT_EQ(weaponEntry.level(), 7);
  EXPECT_EQ(weaponEntry.levelLimit(), 30);
  // The record holds no rarity: weapon 501 leads to group 50, and that group has rarity 4.
  EXPECT_EQ(weaponEntry.rarity(), GameDefine::Rarity::RARITY_4) << "the group's rarity";
  EXPECT_EQ(weaponEntry.masterSoulbrand()->id, 501);
  EXPECT_TRUE(weaponEntry.isSoulbrand());
  EXPECT_FALSE(weaponEntry.isLevelLimited());

  // Level 80 of 80 is limited, in contrast to the weapon's 7 of 30 above.
  const CoreAssetContent characterEntry(OwnCharacter(10, 80, 80), Cond::None);
  EXPECT_EQ(characterEntry.itemType(), GameDefine::MasterItemType::Characters);
  EXPECT_TRUE(characterEntry.id().empty()) << "characters have no record id";
  EXPECT_EQ(characterEntry.rarity(), GameDefine::Rarity::RARITY_5);
  EXPECT_TRUE(characterEntry.isLevelLimited());
  EXPECT_FALSE(characterEntry.locked()) << "only weapons lock";

  const CoreAssetContent buddyEntry(OwnBuddy("b1", 41, 3, 50), Cond::None);
  EXPECT_EQ(buddyEntry.itemType(), GameDefine::MasterItemType::Buddies);
  EXPECT_EQ(buddyEntry.rarity(), GameDefine::Rarity::RARITY_5);

  // Medals carry an amount and no growth. The fixture adds no medal rows, and the name reads as
  // empty.
  auto medalRecord = std::make_shared<Ostrel::Network::Models::EntityUserItemMedal>();
  medalRecord->mst_item_medal_id = 77;
  medalRecord->amount = 5;
  const CoreAssetContent medal(medalRecord, Cond::Unselectable | Cond::Equipped);
  EXPECT_TRUE(medal.isMedal());
  EXPECT_EQ(medal.masterID(), 77);
  EXPECT_EQ(medal.amount(), 5);
  EXPECT_EQ(medal.unselectableConditions(), Cond::None) << "medals ignore the conditions";
  EXPECT_EQ(medal.name(), "");
}

TEST_F(CoreAssetContentTest, AMissingRecordOrMasterRowStopsTheFill) {
  // The type of the null pointer is enough to set the entry's type; everything else keeps its
  // default. Level 0 and limit 0 are equal, yet that must not be taken for a weapon at its limit.
  const CoreAssetContent empty(std::shared_ptr<EntityUserWeapon>(), Cond::Unselectable | Cond::Unenhancable);
  EXPECT_EQ(empty.type(), GameDefine::CoreAssetType::Soulbrand);
  EXPECT_EQ(empty.masterID(), 0);
  EXPECT_EQ(empty.unselectableReason(), Cond::None) << "a level 0 of 0 is not tested";

  auto unknown = std::make_shared<EntityUserWeapon>();
  unknown->id = "x";
  unknown->mst_weapon_id = 999;
  // Level 5 of 5 would give Unenhancable if the fill went on. The ids are copied before the row
  // lookup and survive, but the stats and conditions come after it and do not.
  unknown->level = unknown->level_limit = 5;
  const CoreAssetContent rowless(unknown, Cond::Unselectable | Cond::Unenhancable);
  EXPECT_EQ(rowless.id(), "x");
  EXPECT_EQ(rowless.masterID(), 999);
  EXPECT_EQ(rowless.level(), 0) << "no stats without the row";
  EXPECT_EQ(rowless.unselectableConditions(), Cond::None);
  EXPECT_EQ(rowless.name(), "");
}

// Every asked set of conditions against assets in every state that a rule reads.
TEST_F(CoreAssetContentTest, TheConditionMatrix) {
  // The weapons stand on both sides of the limit, 10 of 10 and 9 of 10, so an off-by-one in the
  // level test changes the output.
  auto atLimit = OwnWeapon("w_limit", 500, 10, 10);
  atLimit->locked_flg = true;
  auto below = OwnWeapon("w_below", 500, 9, 10);
  auto sixAtLimit = OwnWeapon("w_r6_limit", 520, 60, 60);
  auto deck = Deck(3);
  // The decks use different kinds of slot on purpose: a sub weapon, a buddy, a character and, in
  // deck 7, a main weapon. Buddy index 3 is what the labels call slot 4.
  deck->EditSubSoulbrand(11, "w_limit");
  deck->EditBuddy(3, "b_slot4");
  deck->EditCharacter(1, 10);
  Deck(7)->EditSoulbrand("w_r6_limit");
  // Number 9 has no deck. It stands between 3 and 7, so the weapon in deck 7 is found only if the
  // search carries on past a missing deck.
  selections->numbers = std::vector<int>{3, 9, 7};
  auto inDeckBuddy = OwnBuddy("b_slot4", 40, 20, 20);
  auto freeBuddy = OwnBuddy("b_free", 40, 19, 20);
  // Built by hand and never added to the player's characters. Deck 3 holds master id 10, so this
  // record and its level 59 copy both count as in the deck, while the rarity 6 one with id 11 does
  // not.
  auto r5Limit = std::make_shared<EntityUserCharacter>();
  r5Limit->mst_character_id = 10;
  r5Limit->level = r5Limit->level_limit = 60;
  // Copies the record itself, not the pointer, so lowering the level here leaves the first
  // character at 60.
  auto r5Below = std::make_shared<EntityUserCharacter>(*r5Limit);
  r5Below->level = 59;
  auto r6Limit = std::make_shared<EntityUserCharacter>(*r5Limit);
  r6Limit->mst_character_id = 11;

  // Makers instead of finished entries, because conditions are handed over at construction and
  // each asked set needs an entry of its own.
  const std::vector<std::pair<std::string, std::function<CoreAssetContent(Cond)>>> assets = {
      {"weapon r4 at limit, locked, sub weapon", [&](Cond c) { return CoreAssetContent(atLimit, c); }},
      {"weapon r4 one below limit", [&](Cond c) { return CoreAssetContent(below, c); }},
      {"weapon r6 at limit, main weapon", [&](Cond c) { return CoreAssetContent(sixAtLimit, c); }},
      {"buddy at limit in slot 4", [&](Cond c) { return CoreAssetContent(inDeckBuddy, c); }},
      {"buddy below limit, no deck", [&](Cond c) { return CoreAssetContent(freeBuddy, c); }},
      {"character r5 at limit in deck", [&](Cond c) { return CoreAssetContent(r5Limit, c); }},
      {"character r5 below limit in deck", [&](Cond c) { return CoreAssetContent(r5Below, c); }},
      {"character r6 at limit", [&](Cond c) { return CoreAssetContent(r6Limit, c); }},
  };
  const Cond U = Cond::Unselectable;
  // Several flags are asked both alone and together with Unselectable, which shows in the output
  // when a matching rule also blocks picking. The order of this list and of the assets is part of
  // the golden text.
  const std::vector<Cond> asked = {Cond::None,
                                   U,
                                   Cond::Unenhancable,
                                   U | Cond::Unenhancable,
                                   Cond::Unevolvable,
                                   U | Cond::Unevolvable,
                                   Cond::Locked,
                                   U | Cond::Locked,
                                   Cond::Equipped,
                                   U | Cond::Equipped,
                                   Cond::Equipped | Cond::Locked,
                                   Cond::Unenhancable | Cond::Unevolvable,
                                   U | Cond::Unevolvable | Cond::Unenhancable,
                                   Cond::Included,
                                   Cond::DataBase,
                                   Cond::DataBase | U | Cond::Equipped | Cond::Locked | Cond::Unenhancable};
  std::ostringstream out;
  for (const auto& [name, make] : assets) {
    out << name << "\n";
    for (const Cond c : asked) {
      const CoreAssetContent entry = make(c);
      // The asked set comes back unchanged even where only part of it, or none, applies.
      EXPECT_EQ(entry.unselectableConditions(), c);
      out << "  " << Names(c) << " -> " << Names(entry.unselectableReason()) << "\n";
    }
  }
  // Without deck numbers nothing is equipped.
  selections->numbers.reset();
  out << "no deck numbers\n";
  out << "  buddy in slot 4, Unselectable|Equipped -> "
      << Names(CoreAssetContent(inDeckBuddy, U | Cond::Equipped).unselectableReason()) << "\n";
  // A list that is present but empty is a different state from no list at all, so both are
  // recorded.
  selections->numbers = std::vector<int>{};
  out << "  empty deck numbers, buddy in slot 4, Equipped -> "
      << Names(CoreAssetContent(inDeckBuddy, Cond::Equipped).unselectableReason()) << "\n";
  engine::testing::ExpectGoldenFile(out.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/coreasset_conditions.golden.txt");
}

TEST_F(CoreAssetContentTest, AnEntryWithoutAnIdIsInNoDeckThoughEmptySlotsReadAsEmptyIds) {
  Deck(1);  // every slot empty
  selections->numbers = std::vector<int>{1};
  // Its id is empty, just like the ids of deck 1's free slots, so a plain comparison of ids would
  // report it as equipped.
  auto fresh = std::make_shared<EntityUserWeapon>();
  fresh->mst_weapon_id = 500;
  EXPECT_FALSE(CoreAssetContent(fresh, Cond::None).IsEquipped());
  auto freshBuddy = std::make_shared<EntityUserBuddy>();
  freshBuddy->mst_buddy_id = 40;
  EXPECT_FALSE(CoreAssetContent(freshBuddy, Cond::None).IsEquipped());
}

TEST_F(CoreAssetContentTest, RecreateReadsTheCurrentRecordAndClearsTheConditions) {
  auto w = OwnWeapon("w1", 500, 10, 10);
  Deck(1)->EditSoulbrand("w1");
  selections->numbers = std::vector<int>{1};
  CoreAssetContent entry(w, Cond::Unselectable | Cond::Equipped);
  ASSERT_EQ(entry.unselectableReason(), Cond::Unselectable | Cond::Equipped);
  auto grown = std::make_shared<EntityUserWeapon>(*w);
  // The replacement is a separate record under the same id. With level 10 of a new limit of 20 and
  // another master id, each value checked below can only come from the new record.
  grown->mst_weapon_id = 501;
  grown->level_limit = 20;
  // Assigning through the returned reference swaps the stored pointer, while the entry goes on
  // holding the old record until Recreate looks up its id again.
  User::weapons()->GetOrAdd("w1") = grown;
  entry.Recreate();
  EXPECT_EQ(entry.masterID(), 501);
  EXPECT_EQ(entry.levelLimit(), 20);
  EXPECT_EQ(entry.soulbrand(), grown);
  EXPECT_EQ(entry.unselectableConditions(), Cond::None);
  EXPECT_EQ(entry.unselectableReason(), Cond::None);

  auto c = OwnCharacter(12, 5, 40);
  CoreAssetContent character(c, Cond::Unselectable | Cond::Equipped);
  // Changes the record that c still points to, and the copy made next then gets level 7. Reading 7
  // afterwards proves a new lookup by master id, since the old record says 6.
  User::characters()->GetOrAdd(12)->level = 6;
  auto replaced = std::make_shared<EntityUserCharacter>(*c);
  replaced->level = 7;
  User::characters()->GetOrAdd(12) = replaced;
  character.Recreate();
  EXPECT_EQ(character.level(), 7);

  // With nothing to find under the id, Recreate keeps the last record instead of emptying the
  // entry.
  User::weapons()->Erase("w1");
  entry.Recreate();
  EXPECT_EQ(entry.soulbrand(), grown) << "an asset no longer held leaves the entry";
}

TEST_F(CoreAssetContentTest, EqualityIsAsymmetricAndEqualEntriesOfATypeHashAlike) {
  auto a = OwnWeapon("a", 500, 1, 10);
  auto b = OwnWeapon("b", 500, 1, 10);
  // wa2 wraps the same weapon under other conditions. Conditions take no part in equality, so they
  // must not influence the hash either.
  const CoreAssetContent wa(a, Cond::None), wb(b, Cond::None), wa2(a, Cond::Locked);
  EXPECT_FALSE(wa == wb) << "one master id, two weapons";
  EXPECT_TRUE(wa == wa2);
  EXPECT_TRUE(wa != wb);
  EXPECT_EQ(std::hash<CoreAssetContent>()(wa), std::hash<CoreAssetContent>()(wa2));

  // Neither record has an id, so they are two separate objects that agree only in master id 501.
  auto fresh1 = std::make_shared<EntityUserWeapon>();
  fresh1->mst_weapon_id = 501;
  auto fresh2 = std::make_shared<EntityUserWeapon>(*fresh1);
  const CoreAssetContent e1(fresh1, Cond::DataBase), e2(fresh2, Cond::DataBase);
  EXPECT_TRUE(e1 == e2) << "encyclopedia weapons compare by master id";
  EXPECT_EQ(e1.GetHashCode(), e2.GetHashCode());

  auto buddy = std::make_shared<EntityUserBuddy>();
  buddy->id = "b";
  // The same number as the character's master id, with no buddy row behind it. The result depends
  // on which entry stands on the left, so code that compares entries of mixed types must mind the
  // order.
  buddy->mst_buddy_id = 10;
  const CoreAssetContent character(OwnCharacter(10, 1, 10), Cond::None);
  const CoreAssetContent buddyEntry(buddy, Cond::None);
  EXPECT_TRUE(character == buddyEntry) << "a character entry equals any entry of its master id";
  EXPECT_FALSE(buddyEntry == character) << "but not the other way round";
  EXPECT_FALSE(wa.Equals(nullptr));
  EXPECT_TRUE(CoreAssetContent::Equals(nullptr, nullptr));
  EXPECT_FALSE(CoreAssetContent::Equals(nullptr, &wa));
  EXPECT_TRUE(CoreAssetContent::Equals(&wa, &wa2));

  std::unordered_set<CoreAssetContent> set{wa, wb, wa2, e1, e2};
  // Five insertions leave three elements: wa2 falls together with wa, and e2 with e1, while wb
  // stays because its record id differs.
  EXPECT_EQ(set.size(), 3u);
}

TEST_F(CoreAssetContentTest, AnEntryEnumeratesAsItself) {
  const CoreAssetContent entry(OwnBuddy("b", 40, 1, 10), Cond::None);
  std::vector<const CoreAssetContent*> seen;
  for (const CoreAssetContent& e : entry) seen.push_back(&e);
  ASSERT_EQ(seen.size(), 1u);
  // Comparing addresses shows that the walk hands out the entry itself and not a copy.
  EXPECT_EQ(seen[0], &entry);
}

TEST_F(CoreAssetContentTest, TheIconTakesTapsExactlyWhenTheEntryMayBePicked) {
  engine::SceneObject* root = engine::SceneObject::Create("Icon");
  root->AddComponent<engine::Button>();
  auto* icon = root->AddComponent<QoUI::QoIcon>();
  auto limit = OwnWeapon("w", 500, 10, 10);
  // Level 10 of 10 makes Unenhancable apply, and Unselectable was asked as well, so the icon is
  // blocked. The same icon is reused below, which also checks that a later entry switches it on
  // again.
  CoreAssetContent(limit, Cond::Unselectable | Cond::Unenhancable).SetIconParams(*icon);
  EXPECT_FALSE(icon->interactable());
  EXPECT_EQ(icon->entityID(), std::optional<std::string>("w"));
  CoreAssetContent(limit, Cond::Unenhancable).SetIconParams(*icon);
  EXPECT_TRUE(icon->interactable()) << "a reason without Unselectable stays pickable";
  // Level 9 of 10 gives no reason at all, so asking for Unselectable blocks nothing by itself.
  CoreAssetContent(OwnWeapon("w2", 500, 9, 10), Cond::Unselectable | Cond::Unenhancable).SetIconParams(*icon);
  EXPECT_TRUE(icon->interactable());
}

}  // namespace
}  // namespace coreassets_test
