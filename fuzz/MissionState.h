/*
 * Fills the master data and the player's state with a few rows that refer to each other by id.
 * Mission 1 lies in area 1, monster 1 belongs to category 1, and characters 1 and 10 exist both as
 * master rows and as the player's own, with deck 1 holding the two. An id changed in one place
 * must be changed in the others, or the link between the rows is lost.
 */
#pragma once
// A small mission, deck and player for the battle life-cycle targets: what a creation or result
// reply is read against. Rows at the limits of their values, so the builders meet them.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"

namespace fuzz {

inline void InstallMissionState() {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  auto person = std::make_shared<Master::Person>();
  for (int32_t id : {1, 10}) {
    auto c = std::make_shared<Master::mst_characters>();
    c->id = id;
    c->category = id == 1 ? 1 : 2;
    c->critical_rate = kMax;
    c->resist_poison = kMax;
    person->mst_characters.push_back(c);
  }
  auto buddy = std::make_shared<Master::mst_buddies>();
  buddy->id = 40;
  buddy->mst_buddy_skill_id = 400;
  person->mst_buddies.push_back(buddy);
  auto mission = std::make_shared<Master::Mission>();
  auto row = std::make_shared<Master::mst_missions>();
  row->id = 1;
  row->mst_area_id = 1;
  row->wave_count = 3;
  mission->mst_missions.push_back(row);
  auto area = std::make_shared<Master::mst_areas>();
  area->id = 1;
  area->area_type = 2;
  mission->mst_areas.push_back(area);
  auto category = std::make_shared<Master::mst_monster_categories>();
  category->id = 1;
  mission->mst_monster_categories.push_back(category);
  auto monster = std::make_shared<Master::mst_monsters>();
  monster->id = 1;
  monster->mst_monster_category_id = 1;
  // Base and increment are both at the limit, so even one increment added to the base, 2147483647
  // + 2147483647, no longer fits a signed 32-bit number.
  monster->vitality = kMax;
  monster->increment_vitality = kMax;
  mission->mst_monsters.push_back(monster);
  Master::MasterData::SetPerson(person);
  Master::MasterData::SetMission(mission);
  Master::MasterData::Reset();

  using Ostrel::Network::User;
  User::Install();
  User::SetUserId("fuzz");
  // The maps go in before any row, because the TryAdd calls below reach through characters() and
  // decks() without a null test.
  User::SetCharacters(std::make_shared<User::CharacterMap>());
  User::SetBuddies(std::make_shared<User::BuddyMap>());
  User::SetWeapons(std::make_shared<User::WeaponMap>());
  User::SetDecks(std::make_shared<User::DeckMap>());
  for (int32_t id : {1, 10}) {
    auto c = std::make_shared<Ostrel::Network::Models::EntityUserCharacter>();
    c->mst_character_id = id;
    c->level = kMax;
    c->vitality = kMax;
    User::characters()->TryAdd(id, c);
  }
  auto deck = std::make_shared<Ostrel::Network::Models::EntityUserDeck>();
  deck->number = 1;
  // Only the first and third character fields are set, which leaves a gap in the deck for its
  // readers to meet.
  deck->mst_character_id1 = 1;
  deck->mst_character_id3 = 10;
  User::decks()->TryAdd(1, deck);
}

}  // namespace fuzz
