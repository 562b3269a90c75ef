/*
 * Stands in for the player's assets and the master tables so that UI tests can run on data they
 * write themselves. FakePlayer answers each lookup from public maps that a test fills directly,
 * while MasterFixture's builders append rows to tables that Bind hands to the static MasterData. A
 * test adds its rows first and calls Bind afterwards, because Bind is the step that triggers the
 * indexing. Host only gives routines a component to run on.
 */
#pragma once
// A scripted player state and a small master-data fixture for the icon, detail and resource
// tests.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/master/MasterData.h"
#include "engine/Behaviour.h"
#include "net/player/IPlayerAssets.h"

namespace qoicon_test {

using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserWeapon;

// Hosts routines in tests.
class Host : public engine::Behaviour {
 public:
  static void DescribeFields(auto&) {}
};

// The maps and the gender are read at each call, so a test may change them while other code
// already holds this object. A missing key gives null or nullopt and adds no entry, since the
// lookups use find.
struct FakePlayer : QoUI::IPlayerAssets {
  GameDefine::GenderType playerGender = GameDefine::GenderType::Male;
  std::map<std::string, std::shared_ptr<EntityUserWeapon>> weapons;
  std::map<std::string, std::shared_ptr<EntityUserBuddy>> buddies;
  std::map<int32_t, std::shared_ptr<EntityUserCharacter>> characters;
  // Not tied to the weapons map: a deck may name an id that FindWeapon then answers with null.
  std::map<int32_t, std::string> deckWeapons;

  GameDefine::GenderType gender() const override { return playerGender; }
  std::shared_ptr<const EntityUserWeapon> FindWeapon(const std::string& id) const override {
    auto it = weapons.find(id);
    return it == weapons.end() ? nullptr : it->second;
  }
  std::shared_ptr<const EntityUserBuddy> FindBuddy(const std::string& id) const override {
    auto it = buddies.find(id);
    return it == buddies.end() ? nullptr : it->second;
  }
  std::shared_ptr<const EntityUserCharacter> FindCharacter(int32_t masterId) const override {
    auto it = characters.find(masterId);
    return it == characters.end() ? nullptr : it->second;
  }
  std::optional<std::string> DeckPlayerWeaponId(int32_t deck) const override {
    auto it = deckWeapons.find(deck);
    if (it == deckWeapons.end()) return std::nullopt;
    return it->second;
  }
};

// Master rows built by the tests, bound and indexed by Bind().
struct MasterFixture {
  std::shared_ptr<Master::Person> person = std::make_shared<Master::Person>();
  std::shared_ptr<Master::Weapon> weapon = std::make_shared<Master::Weapon>();
  std::shared_ptr<Master::Skill> skill = std::make_shared<Master::Skill>();
  std::shared_ptr<Master::Item> item = std::make_shared<Master::Item>();

  // The returned row is the same object that sits in the table, so a test can set further fields
  // through it. Ids are not checked, and a repeated id leaves two rows.
  std::shared_ptr<Master::mst_characters> Character(int32_t id, int32_t rarity) {
    auto row = std::make_shared<Master::mst_characters>();
    row->id = id;
    row->rarity = rarity;
    person->mst_characters.push_back(row);
    return row;
  }
  std::shared_ptr<Master::mst_buddies> Buddy(int32_t id, int32_t rarity, int32_t skillId) {
    auto row = std::make_shared<Master::mst_buddies>();
    row->id = id;
    row->rarity = rarity;
    row->mst_buddy_skill_id = skillId;
    person->mst_buddies.push_back(row);
    return row;
  }
  std::shared_ptr<Master::mst_buddy_skills> BuddySkill(int32_t id, int32_t type) {
    auto row = std::make_shared<Master::mst_buddy_skills>();
    row->id = id;
    row->skill_type_id = type;
    skill->mst_buddy_skills.push_back(row);
    return row;
  }
  // A weapon with a group of its own (group id = weapon id + 1000).
  std::pair<std::shared_ptr<Master::mst_weapons>, std::shared_ptr<Master::mst_weapon_groups>> Weapon(int32_t id,
                                                                                                   int32_t rarity) {
    // Rarity goes on the group, not on the weapon row: Weapon(5, 3) adds row 5 pointing at group
    // 1005, and group 1005 carries rarity 3.
    auto row = std::make_shared<Master::mst_weapons>();
    row->id = id;
    row->mst_weapon_group_id = id + 1000;
    auto group = std::make_shared<Master::mst_weapon_groups>();
    group->id = id + 1000;
    group->rarity = rarity;
    group->use_type = 1;
    group->equip_character_category = 1;
    weapon->mst_weapons.push_back(row);
    weapon->mst_weapon_groups.push_back(group);
    return {row, group};
  }
  void Bind() {
    Master::MasterData::SetPerson(person);
    Master::MasterData::SetWeapon(weapon);
    Master::MasterData::SetSkill(skill);
    Master::MasterData::SetItem(item);
    // Comes last, once all four tables are in place.
    Master::MasterData::Reset();
  }
};

}  // namespace qoicon_test
