/*
 * Sets up a small game world before each test: master rows, growth numbers, a selections service
 * and empty player maps, all published through static holders that the tested code reads. Tests
 * then add records with the Own helpers and Deck, which return the same shared object they store,
 * so it can still be adjusted afterwards. Master rows may be edited as well, but a change needs
 * another Apply. The setup is a template over its base fixture, so the same world can be placed on
 * top of other engine fixtures.
 */
#pragma once
// Master rows, growth tables and a player state for the core-asset entries: small, with numbers
// that show which row a result came from.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ICurrentSelections.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "data/master/MistressParameterUtility.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "tests/support/EngineTest.h"

namespace coreassets_test {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserDeck;
using Ostrel::Network::Models::EntityUserWeapon;
using OutGame::CoreAssets::CoreAssetContent;
using Cond = CoreAssetContent::Conditions;

// Lets a test choose the decks that count as in use by assigning numbers directly. No value and an
// empty list are separate states, and the edited deck number is fixed at 0.
struct Selections : app::ICurrentSelections {
  std::optional<std::vector<int>> numbers;
  int CurrentEditDeckNumber() const override { return 0; }
  const std::optional<std::vector<int>>& DeckNumbersForCAList() const override { return numbers; }
  void SetDeckNumbersForCAList(std::optional<std::vector<int>> value) override { numbers = std::move(value); }
};

// Over any engine fixture (the lobby shell's too).
template <class Base>
class CoreAssetsTestOn : public Base {
 protected:
  // The order matters: the base fixture comes first, the row containers exist before the helpers
  // append to them, and Apply runs once the rows are complete.
  void SetUp() override {
    Base::SetUp();
    growth = std::make_unique<Ostrel::Param::MistressParameter>();
    for (int i = 0; i < 100; ++i) {
      // Each table has its own scale, so a cost shows where it was read: index 9 gives 100 for
      // characters and 1000 for weapons, while buddies cost 25 at every index.
      growth->characterNextLevelExp[i] = 10 * (i + 1);
      growth->buddyNextLevelExp[i] = 25;
      growth->soulbrandNextLevelExp[i] = 100 * (i + 1);
    }
    // Different rates for buddies and weapons, so mixing up the two changes any computed cost.
    growth->buddyEnhancementExpPerFc = 10;
    growth->soulbrandEnhancementExpPerFc = 40;
    // Rarity 5 awakening from grow rank 2, rarity 4 modification from grow level 1.
    growth->awakeningMaterialsTable[4].materialsTable[2] = {3, 5, 7, 9};
    // The first index is the rarity minus one, 3 for rarity 4 and 4 for rarity 5 above, while the
    // second is the grow step itself. The four amounts differ so that their order can be checked.
    growth->modificationMaterialsTable[3].materialsTable[1] = {1, 2, 3, 4};
    // Passes a bare pointer while growth keeps ownership, so the tables have to outlive whatever
    // still reads them.
    Ostrel::Param::MistressParameterUtility::SetParam(growth.get());

    person = std::make_shared<Master::Person>();
    weapon = std::make_shared<Master::Weapon>();
    skill = std::make_shared<Master::Skill>();
    // Groups (rarity, attack type, element): 50 rarity 4 slash fire, 51 rarity 2 penetration
    // thunder, 52 rarity 6 crush ice, 53 of a non-player character.
    Group(50, 4, 1, 1, 2, 801);
    Group(51, 2, 2, 3, 1, 802);
    Group(52, 6, 3, 2, 1, 803);
    // Group gives category 1 by default. The returned row is already in the list, so changing it
    // here, before Apply, is enough.
    Group(53, 3, 1, 1, 0, 804)->equip_character_category = 2;
    WeaponRow(500, 50, 1);
    // Two rows share group 50, with grow levels 1 and 2, and the group's limit is 2. This is the
    // fixture's one weapon with an earlier and a later form.
    WeaponRow(501, 50, 2);  // the group's last form
    WeaponRow(510, 51, 1);
    WeaponRow(520, 52, 1);
    WeaponRow(530, 53, 1);
    // Characters: 1 the player character, 10 rarity 5 with a slashing fire weapon, 11 rarity 6
    // with a crushing ice one, 12 rarity 4 with a thunder one, 13 rarity 3 released in the future.
    Character(1, 1, 3, 0, 901);
    Character(10, 2, 5, 500, 910);
    Character(11, 2, 6, 520, 911);
    Character(12, 2, 4, 510, 912);
    // A date far enough ahead to stay in the future. Being the last row added, it can be reached
    // through back() when a test changes its release time.
    Character(13, 2, 3, 510, 913)->opened_at = "2999-01-01T00:00:00";
    Buddy(40, 3);
    Buddy(41, 5);
    Apply();

    selections = std::make_shared<Selections>();
    // The service slot and the fixture share this object, so a later change to selections->numbers
    // is visible at once to code that asks the service.
    app::ServiceSlot<app::ICurrentSelections>::Set(selections);
    // The player's data is static, so new maps are installed for each test to keep records of an
    // earlier one from showing through.
    User::SetCharacters(std::make_shared<User::CharacterMap>());
    User::SetBuddies(std::make_shared<User::BuddyMap>());
    User::SetWeapons(std::make_shared<User::WeaponMap>());
    User::SetDecks(std::make_shared<User::DeckMap>());
    User::SetMaterialItems(std::make_shared<User::ItemMap>());
    User::SetMedalItems(std::make_shared<User::ItemMap>());
  }
  void TearDown() override {
    // The base fixture is torn down before the growth tables are released, so they still exist
    // while it shuts down.
    Base::TearDown();
    growth.reset();
  }

  // Appends the row and returns it for further changes. The base and increment stats are the same
  // for all groups; only the arguments tell them apart.
  std::shared_ptr<Master::mst_weapon_groups> Group(int32_t id, int32_t rarity, int32_t physics, int32_t element,
                                                   int32_t growLimit, int32_t baseMaterial) {
    auto g = std::make_shared<Master::mst_weapon_groups>();
    g->id = id;
    g->rarity = rarity;
    g->equip_character_category = 1;
    g->physics_element_type = physics;
    g->element_type = element;
    g->grow_level_limit = growLimit;
    g->base_mst_item_material_id = baseMaterial;
    g->base_vitality = 1000;
    g->increment_vitality = 30;
    g->increment_attack = 5;
    g->increment_defense = 2;
    weapon->mst_weapon_groups.push_back(g);
    return g;
  }
  // Refers to its group by id. Rows with the same group are forms of one weapon, told apart by
  // growLevel.
  void WeaponRow(int32_t id, int32_t group, int32_t growLevel) {
    auto w = std::make_shared<Master::mst_weapons>();
    w->id = id;
    w->mst_weapon_group_id = group;
    w->grow_level = growLevel;
    weapon->mst_weapons.push_back(w);
  }
  // A fixedWeapon of 0 means none, as for the player character; otherwise it is the id of a weapon
  // row, whose group supplies attack type and element.
  std::shared_ptr<Master::mst_characters> Character(int32_t id, int32_t category, int32_t rarity, int32_t fixedWeapon,
                                                    int32_t material) {
    auto c = std::make_shared<Master::mst_characters>();
    c->id = id;
    c->category = category;
    c->rarity = rarity;
    c->fixed_equip_weapon_id = fixedWeapon;
    c->mst_item_material_id = material;
    c->increment_vitality = 100;
    c->increment_attack = 10;
    c->increment_defense = 1;
    person->mst_characters.push_back(c);
    return c;
  }
  std::shared_ptr<Master::mst_buddies> Buddy(int32_t id, int32_t rarity) {
    auto b = std::make_shared<Master::mst_buddies>();
    b->id = id;
    b->rarity = rarity;
    b->skill_level_limit = 7;
    b->increment_vitality = 3;
    person->mst_buddies.push_back(b);
    return b;
  }
  // Reset comes after the three sets, once the new rows are in place. Call this again after
  // editing a row, as the release-time test does.
  void Apply() {
    Master::MasterData::SetPerson(person);
    Master::MasterData::SetWeapon(weapon);
    Master::MasterData::SetSkill(skill);
    Master::MasterData::Reset();
  }

  // --- the player's records -------------------------------------------------------------------
  std::shared_ptr<EntityUserWeapon> OwnWeapon(const std::string& id, int32_t master, int32_t level, int32_t limit) {
    auto w = std::make_shared<EntityUserWeapon>();
    w->id = id;
    w->mst_weapon_id = master;
    w->level = level;
    w->level_limit = limit;
    w->vitality = 12345;
    User::weapons()->TryAdd(id, w);
    return w;
  }
  std::shared_ptr<EntityUserBuddy> OwnBuddy(const std::string& id, int32_t master, int32_t level, int32_t limit) {
    auto b = std::make_shared<EntityUserBuddy>();
    b->id = id;
    b->mst_buddy_id = master;
    b->level = level;
    b->level_limit = limit;
    User::buddies()->TryAdd(id, b);
    return b;
  }
  // Keyed by master id, since characters have no record id of their own. Apply must have run
  // before, because the master row is looked up here; without a row, or with a fixed weapon of 0,
  // the record gets no weapon.
  std::shared_ptr<EntityUserCharacter> OwnCharacter(int32_t master, int32_t level, int32_t limit, int32_t growRank = 0) {
    auto c = std::make_shared<EntityUserCharacter>();
    c->mst_character_id = master;
    c->level = level;
    c->level_limit = limit;
    c->grow_rank = growRank;
    // As the server sends it: with the fixed weapon of its master row.
    if (const auto row = Master::MasterData::Characters()->Get(master); row && row->fixed_equip_weapon_id) {
      // Only the master id is filled in, so this weapon has no record id and is not among the
      // player's weapons.
      c->fixed_equip_weapon = std::make_shared<EntityUserWeapon>();
      c->fixed_equip_weapon->mst_weapon_id = row->fixed_equip_weapon_id;
    }
    User::characters()->TryAdd(master, c);
    return c;
  }
  // The number serves both as the record's field and as its key. All slots start empty, and tests
  // fill them through the Edit calls.
  std::shared_ptr<EntityUserDeck> Deck(int32_t number) {
    auto d = std::make_shared<EntityUserDeck>();
    d->number = number;
    User::decks()->TryAdd(number, d);
    return d;
  }
  // Goes through User's own refresh call instead of setting a field directly. Currencies other
  // than these two keep the record's defaults.
  static void SetCurrency(int32_t fc, int32_t buddyItems) {
    auto currency = std::make_shared<Ostrel::Network::Models::EntityUserCurrency>();
    currency->fc = fc;
    currency->exp_buddy = buddyItems;
    User::ItemSource<Ostrel::Network::Models::EntityUserCurrency> source(currency);
    User::RefreshCurrency(source);
  }

  std::unique_ptr<Ostrel::Param::MistressParameter> growth;
  // Kept as members so a test can change rows after SetUp and publish them again with Apply. The
  // skill container starts without rows.
  std::shared_ptr<Master::Person> person;
  std::shared_ptr<Master::Weapon> weapon;
  std::shared_ptr<Master::Skill> skill;
  std::shared_ptr<Selections> selections;
};

using CoreAssetsTest = CoreAssetsTestOn<engine::testing::EngineTest>;

}  // namespace coreassets_test
