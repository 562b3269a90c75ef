/*
 * Prepares the master data and the user's state that the mission battle tests run on, and turns
 * battle descriptions into text for golden files. SetUp fills four tables through small row
 * helpers, hands them to MasterData with Apply, and only then builds the owned characters,
 * weapons, buddies and deck in User. That order is needed because OwnCharacter looks up the master
 * row of the character. MasterData and User are shared by the tests of a process, so SetUp starts
 * from new tables and maps and TearDown takes the tables out again. A test that edits a row calls
 * Apply once more.
 */
#pragma once
// Master rows and a player state for the battle life cycle: a mission of three waves, a deck
// with the player character in slot 1 and a partner in slot 2, two buddies in slots 1 and 3,
// one sub-weapon, and monsters with skills on both sides of the passive line. Over the scripted
// game server, with the player's state taking the replies.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/records/RecordBanker.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserRank.h"
#include "net/player/User.h"
#include "tests/net/GameServerFixture.h"

namespace mission_test {

using Ostrel::Network::User;
using namespace Ostrel::Network::Models;

// The path starts from the source directory fixed at build time, so the tests do not depend on the
// directory they are started from.
inline std::string DataPath(const std::string& name) {
  return std::string(GAME_SOURCE_DIR) + "/tests/outgame/mission/data/" + name;
}

// Keeps the keys in the order of the file, so a reply that is dumped again has its fields in the
// same order. A file that cannot be opened is reported by name, and then parsing the empty text
// throws.
inline nlohmann::ordered_json ReadJson(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::ordered_json::parse(text.str());
}

// The parts of a description the battle plays with, one line each.
inline std::string DescribeBattle(const Battle::BattleInfo& info) {
  // Enums are printed as numbers, so renaming a value leaves the golden files alone while
  // renumbering one changes them. So does a new field or another order of the fields.
  std::ostringstream out;
  out << "id " << info.id << "\n";
  for (const auto& m : info.maps) out << "map " << m.resourceID << "\n";
  for (const auto& c : info.characters) {
    const auto& d = c.data;
    out << "character " << d.id << " member " << d.memberId << " deck " << d.deckPosition << " type "
        << static_cast<int>(d.type) << " model " << d.modelId << " name " << d.name << " level " << d.level << " hp "
        << d.parameter.hp << " atk " << d.parameter.attack << " def " << d.parameter.defense << " crit "
        << d.parameter.criticalRate << "/" << d.parameter.criticalPower << " poison " << d.parameter.resistPoison
        << " hate " << d.parameter.hate << " weapon " << static_cast<int>(d.weaponShort.type) << ":"
        << d.weaponShort.resourceId << "," << static_cast<int>(d.weaponLong.type) << ":" << d.weaponLong.resourceId
        << "," << static_cast<int>(d.weaponShield.type) << ":" << d.weaponShield.resourceId << " form "
        << static_cast<int>(d.defaultForm) << " actives " << d.activeSkills.size() << " resonance "
        << d.resonanceEffects.size() << "\n";
  }
  for (const auto& b : info.buddies)
    out << "buddy " << b.data.id << " name " << b.data.name << " skill " << b.data.skillID << " support "
        << b.data.isSupport << " passive " << b.data.isPassiveSkill << "\n";
  // An entry may be null and is printed as "-", which keeps the rest lined up with the buddies
  // above.
  for (const auto& e : info.entityBuddies) out << "entity buddy " << (e ? e->user_id : "-") << "\n";
  // Rounds are numbered from 1 here. A round without enemies still prints its heading, so an empty
  // wave can be seen in the golden file.
  for (size_t r = 0; r < info.rounds.size(); ++r) {
    out << "round " << r + 1 << " bgm " << info.rounds[r].bgm << "\n";
    for (const auto& e : info.rounds[r].enemies) {
      const auto& d = e.data;
      out << "  enemy " << d.memberId << " category " << d.id << " monster " << d.mst_id << " type "
          << static_cast<int>(d.type) << " level " << d.level << " model " << d.modelId << " name " << d.name
          << " actives";
      // Active and passive skills are listed by id and not just counted, so a skill that lands on
      // the wrong side shows up in the comparison.
      for (const auto& s : d.activeSkills) out << " " << s.id;
      out << " passives";
      for (const auto& s : d.passiveSkills) out << " " << s.id;
      out << "\n";
    }
  }
  return out.str();
}

class MissionBattleTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    User::Install();
    // Each test gets new tables, so rows added or edited by one test do not reach the next.
    person = std::make_shared<Master::Person>();
    weapon = std::make_shared<Master::Weapon>();
    skill = std::make_shared<Master::Skill>();
    mission = std::make_shared<Master::Mission>();
    // Character 1, the player, has no fixed weapon, since 0 means none. Character 10 is bound to
    // weapon 910, which OwnCharacter attaches to it later.
    Character(1, 1, 5, "", 0);
    Character(10, 2, 4, "actor_010", 910);
    // Group 90 points to weapon skill 301, whose row is added below. Group 91 has 0 there, so
    // weapons 910 and 920 bring no weapon skill.
    WeaponGroup(90, 1, 1, 301);
    WeaponGroup(91, 2, 2, 0);
    WeaponRow(900, 90);
    WeaponRow(910, 91);
    // This must stay the third weapon row, because the builder tests reach it as mst_weapons[2].
    WeaponRow(920, 91);
    auto ws = std::make_shared<Master::mst_weapon_skills>();
    ws->id = 301;
    skill->mst_weapon_skills.push_back(ws);
    Buddy(40, 3, 401, false);
    // Buddy 41 is the one with a passive skill. The user does not own it, and the fixed battle
    // tests use it as the support buddy.
    Buddy(41, 5, 402, true);
    Buddy(42, 4, 403, false);
    Mission(100, 7, 3);
    Area(7, 2);
    Category(5, "em005");
    Category(6, "em006");
    Monster(501, 5);
    Monster(502, 6);
    // The skill numbers are added out of order, with 3 last, and 99 and 100 are direct neighbours,
    // so a limit that is off by one changes the description.
    MonsterSkill(501, 5, 99);
    MonsterSkill(501, 5, 100);
    MonsterSkill(501, 5, 3);
    // The tables have to be in place before OwnCharacter runs below, or it would not find the
    // fixed weapon of character 10.
    Apply();

    User::SetId(std::string("u100"));
    // New empty maps replace whatever an earlier test left in the shared user state.
    User::SetCharacters(std::make_shared<User::CharacterMap>());
    User::SetBuddies(std::make_shared<User::BuddyMap>());
    User::SetWeapons(std::make_shared<User::WeaponMap>());
    User::SetDecks(std::make_shared<User::DeckMap>());
    SetPlayer("Rin", /*rank*/ 12, /*limit*/ 20, /*exp*/ 340, 500, /*recovery*/ 7, 90, /*tutorial*/ true);
    SetCost(60);
    SetFollowedLimit(30);
    // The numbers are level, level limit, gender, vitality, exp and grow rank.
    OwnCharacter(1, 15, 40, 2, 1500, 200, 2);
    OwnCharacter(10, 22, 50, 0, 2600, 300, 0);
    OwnWeapon("w-main", 900, 10);
    // OwnWeapon returns the object that is already in the map, so setting a field afterwards
    // changes the owned weapon.
    OwnWeapon("w-sub", 920, 5)->passive_skill_level = 3;
    OwnBuddy("b-1", 40, 8, 2);
    OwnBuddy("b-3", 42, 9, 4);
    auto deck = std::make_shared<EntityUserDeck>();
    deck->number = 2;
    // The first character field and the second buddy field stay unset, so code that reads this
    // deck meets empty slots before and between the filled ones.
    deck->mst_character_id2 = 1;
    deck->mst_character_id3 = 10;
    deck->user_buddy_id1 = "b-1";
    deck->user_buddy_id3 = "b-3";
    deck->pc_user_weapon_id = "w-main";
    deck->sub_user_weapon_id4 = "w-sub";
    User::decks()->TryAdd(2, deck);
    banker = data::record::RecordBanker::Instance();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the master tables are taken out first, and the game server fixture
    // is closed last.
    Master::MasterData::SetPerson(nullptr);
    Master::MasterData::SetWeapon(nullptr);
    Master::MasterData::SetSkill(nullptr);
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::Reset();
    GameServerTest::TearDown();
  }

  void Character(int32_t id, int32_t category, int32_t rarity, const std::string& recipe, int32_t fixedWeapon) {
    auto c = std::make_shared<Master::mst_characters>();
    c->id = id;
    // Person ids are derived from the row's own id, with 1000 added for characters and 2000 for
    // buddies. Character 10 gets 1010 and buddy 40 gets 2040, so the two kinds do not collide.
    c->mst_person_id = id + 1000;
    c->category = category;
    c->rarity = rarity;
    c->actor_recipe = recipe;
    c->resource_id = "chr_" + std::to_string(id);
    c->fixed_equip_weapon_id = fixedWeapon;
    c->critical_rate = 500;
    c->critical_pow = 15000;
    c->resist_poison = 30;
    person->mst_characters.push_back(c);
  }
  // Only the short form has a type. The long and shield forms are 0 but still have resource names,
  // such as "wp90_l", so a description shows whether a name is used without its form.
  void WeaponGroup(int32_t id, int32_t element, int32_t defaultPart, int32_t skillId) {
    auto g = std::make_shared<Master::mst_weapon_groups>();
    g->id = id;
    g->element_type = element;
    g->default_part_type = defaultPart;
    g->physics_element_type = 2;
    g->mst_weapon_skill_id = skillId;
    g->short_form_type = 101;
    g->resource_id1 = "wp" + std::to_string(id) + "_s";
    g->long_form_type = 0;
    g->resource_id2 = "wp" + std::to_string(id) + "_l";
    g->shield_form_type = 0;
    g->resource_id3 = "wp" + std::to_string(id) + "_g";
    weapon->mst_weapon_groups.push_back(g);
  }
  void WeaponRow(int32_t id, int32_t group) {
    auto w = std::make_shared<Master::mst_weapons>();
    w->id = id;
    w->mst_weapon_group_id = group;
    weapon->mst_weapons.push_back(w);
  }
  void Buddy(int32_t id, int32_t rarity, int32_t skillId, bool passive) {
    auto b = std::make_shared<Master::mst_buddies>();
    b->id = id;
    b->mst_person_id = id + 2000;
    b->rarity = rarity;
    b->mst_buddy_skill_id = skillId;
    person->mst_buddies.push_back(b);
    // The buddy's skill row is added together with the buddy, so each call needs a skill id of its
    // own or the skill table gets duplicate rows.
    auto s = std::make_shared<Master::mst_buddy_skills>();
    s->id = skillId;
    s->passive_skill = passive;
    skill->mst_buddy_skills.push_back(s);
  }
  void Mission(int32_t id, int32_t area, int32_t waves) {
    auto m = std::make_shared<Master::mst_missions>();
    m->id = id;
    m->mst_area_id = area;
    m->wave_count = waves;
    m->battle_map = "Map_007_02";
    m->bgm = "vuq_bgm_battle_02";
    m->boss_bgm = "vuq_bgm_boss_02";
    mission->mst_missions.push_back(m);
  }
  void Area(int32_t id, int32_t type) {
    auto a = std::make_shared<Master::mst_areas>();
    a->id = id;
    a->area_type = type;
    mission->mst_areas.push_back(a);
  }
  void Category(int32_t id, const std::string& resource) {
    auto c = std::make_shared<Master::mst_monster_categories>();
    c->id = id;
    c->resource_id = resource;
    c->element_type = 1;
    mission->mst_monster_categories.push_back(c);
  }
  void Monster(int32_t id, int32_t category) {
    auto m = std::make_shared<Master::mst_monsters>();
    m->id = id;
    m->mst_monster_category_id = category;
    m->vitality = 5000;
    mission->mst_monsters.push_back(m);
  }
  // Adds two rows that belong together: the skill itself, found by category and number, and the
  // link that gives the number to a monster. The category must be the monster's own, as with 501
  // and 5, for the two to meet.
  void MonsterSkill(int32_t monster, int32_t category, int32_t number) {
    auto s = std::make_shared<Master::mst_monster_skills>();
    s->mst_monster_category_id = category;
    s->number = number;
    mission->mst_monster_skills.push_back(s);
    auto g = std::make_shared<Master::mst_monster_skill_groups>();
    g->mst_monster_id = monster;
    g->mst_monster_skill_number = number;
    mission->mst_monster_skill_groups.push_back(g);
  }
  // MasterData receives the same table objects the fixture holds, not copies made here. Reset
  // comes after the four setters, the order TearDown uses too.
  void Apply() {
    Master::MasterData::SetPerson(person);
    Master::MasterData::SetWeapon(weapon);
    Master::MasterData::SetSkill(skill);
    Master::MasterData::SetMission(mission);
    Master::MasterData::Reset();
  }

  // Replaces the user, private and rank records as a whole, so a test passes all values again even
  // to change one. Being static, it can also be called in the middle of a test to play a change of
  // state.
  static void SetPlayer(const std::string& name, int32_t rank, int32_t rankLimit, int32_t exp, int32_t expLimit,
                        int32_t recovery, int32_t recoveryLimit, bool tutorialDone) {
    auto user = std::make_shared<EntityUser>();
    user->name = name;
    User::ItemSource<EntityUser> u(user);
    User::RefreshUser(u);
    auto priv = std::make_shared<EntityUserPrivate>();
    priv->tutorial_done_flg = tutorialDone;
    User::ItemSource<EntityUserPrivate> p(priv);
    User::RefreshUserPrivate(p);
    auto r = std::make_shared<EntityUserRank>();
    r->rank = rank;
    r->rank_limit = rankLimit;
    r->exp = exp;
    r->exp_limit = expLimit;
    // Recovery points are kept apart from the ordinary exp. The rewards show them in its place for
    // a player at the rank limit.
    r->recovery_exp = recovery;
    r->recovery_limit = recoveryLimit;
    User::ItemSource<EntityUserRank> rs(r);
    User::RefreshUserRank(rs);
  }
  static void SetCost(int32_t limit) {
    auto c = std::make_shared<EntityUserCost>();
    // The cost starts full, so SetCost(60) gives 60 out of 60.
    c->amount = limit;
    c->amount_limit = limit;
    User::ItemSource<EntityUserCost> s(c);
    User::RefreshCost(s);
  }
  static void SetFollowedLimit(int32_t limit) {
    auto f = std::make_shared<EntityUserFriendParam>();
    f->followed_limit = limit;
    User::ItemSource<EntityUserFriendParam> s(f);
    User::RefreshFriendParam(s);
  }
  static std::shared_ptr<EntityUserCharacter> OwnCharacter(int32_t master, int32_t level, int32_t levelLimit,
                                                           int32_t gender, int32_t vitality, int32_t exp,
                                                           int32_t growRank) {
    auto c = std::make_shared<EntityUserCharacter>();
    c->mst_character_id = master;
    c->level = level;
    c->level_limit = levelLimit;
    c->gender = gender;
    c->vitality = vitality;
    c->exp = exp;
    // The exp limit is twice the exp, so character 1 has 200 of 400 and character 10 has 300 of
    // 600.
    c->exp_limit = exp * 2;
    c->grow_rank = growRank;
    const auto row = Master::MasterData::Characters()->Get(master);
    // A character without a master row, or with 0 as its fixed weapon, is left without one.
    // Character 10 gets a new weapon of master id 910 that is not added to the owned weapons.
    if (row && row->fixed_equip_weapon_id) {
      c->fixed_equip_weapon = std::make_shared<EntityUserWeapon>();
      c->fixed_equip_weapon->mst_weapon_id = row->fixed_equip_weapon_id;
    }
    // The map is keyed by the master id and not by an id of the owned copy, which is why the tests
    // fetch characters with Get(1) and Get(10).
    User::characters()->TryAdd(master, c);
    return c;
  }
  static std::shared_ptr<EntityUserWeapon> OwnWeapon(const std::string& id, int32_t master, int32_t level) {
    auto w = std::make_shared<EntityUserWeapon>();
    w->id = id;
    w->mst_weapon_id = master;
    w->level = level;
    User::weapons()->TryAdd(id, w);
    return w;
  }
  static std::shared_ptr<EntityUserBuddy> OwnBuddy(const std::string& id, int32_t master, int32_t level,
                                                   int32_t skillLevel) {
    auto b = std::make_shared<EntityUserBuddy>();
    b->id = id;
    // The same id that SetUp gives the user, so these buddies count as the player's own.
    b->user_id = "u100";
    b->mst_buddy_id = master;
    b->level = level;
    b->skill_level = skillLevel;
    User::buddies()->TryAdd(id, b);
    return b;
  }

  // Steps frames (polling the network) until the predicate holds; false after `limit`.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // A steady clock keeps the limit right when the system time is changed. The predicate is
    // tested first, so a condition that already holds returns true without stepping a frame.
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Each pass moves the game on by a sixtieth of a second but sleeps only a millisecond, so
      // game time can run well ahead of real time. The limit counts real time.
      Step(1, 1.0F / 60);
      // The short sleep leaves time for the network work that the frames are waiting on.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // These pointers share the tables with MasterData, so an edit made through them reaches the same
  // rows.
  std::shared_ptr<Master::Person> person;
  std::shared_ptr<Master::Weapon> weapon;
  std::shared_ptr<Master::Skill> skill;
  std::shared_ptr<Master::Mission> mission;
  // Points to the shared instance, is set at the end of SetUp and is not owned by the fixture.
  data::record::RecordBanker* banker = nullptr;
};

}  // namespace mission_test
