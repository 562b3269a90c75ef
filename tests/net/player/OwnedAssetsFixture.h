/*
 * Builds small master groups and growth tables in memory and binds them to the static MasterData
 * and MistressParameterUtility. SetUp adds the base rows and ends with Apply; a derived test that
 * adds rows with the helpers calls Apply again so the look-ups are rebuilt. The fixture owns the
 * growth table and hands out a raw pointer to it, so a test can change table values in place.
 */
#pragma once
// Master rows and growth tables for the owned-asset tests: small, with numbers that show which
// entry a result came from.
#include <memory>

#include "data/master/MasterData.h"
#include "data/master/MistressParameterUtility.h"
#include "tests/support/EngineTest.h"

namespace test_support {

class OwnedAssetsFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    growth = std::make_unique<Ostrel::Param::MistressParameter>();
    for (int i = 0; i < 100; ++i) {
      growth->buddyNextLevelExp[i] = 25;
      // Entry i holds the need of level i + 1: going from level 2 to 3 takes 200.
      growth->soulbrandNextLevelExp[i] = 100 * (i + 1);
    }
    growth->buddyEnhancementExpPerFc = 10;
    growth->soulbrandEnhancementExpPerFc = 3;
    growth->soulbrandPassiveSkillLevelUpRate = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    Ostrel::Param::MistressParameterUtility::SetParam(growth.get());

    person = std::make_shared<Master::Person>();
    weapon = std::make_shared<Master::Weapon>();
    skill = std::make_shared<Master::Skill>();
    // Weapon groups: 10 ordinary rarity 5, 20 ordinary rarity 3, 30 resonance material rarity 2,
    // 40 modification material rarity 4, 50 of an impossible rarity.
    Group(10, 5, 1, 2099, 300, 340, 7);
    Group(20, 3, 1, 1000, 100, 10, 0);
    Group(30, 2, 3, 0, 0, 0, 0);
    Group(40, 4, 4, 0, 0, 0, 0);
    Group(50, 7, 3, 0, 0, 0, 0);
    // Passive skill 61 gets a row below but 62 does not, so this weapon has one slot that resolves
    // and one that finds nothing.
    WeaponRow(100, 10, 61, 62);
    // Shares group 10 with weapon 100, which gives the feeding tests another weapon of the same
    // group.
    WeaponRow(101, 10, 0, 0);
    WeaponRow(200, 20, 0, 0);
    WeaponRow(300, 30, 0, 0);
    WeaponRow(400, 40, 0, 0);
    WeaponRow(500, 50, 0, 0);
    auto ws = std::make_shared<Master::mst_weapon_skills>();
    ws->id = 7;
    skill->mst_weapon_skills.push_back(ws);
    auto wps = std::make_shared<Master::mst_weapon_passive_skills>();
    wps->id = 61;
    skill->mst_weapon_passive_skills.push_back(wps);

    auto buddy = std::make_shared<Master::mst_buddies>();
    buddy->id = 5;
    buddy->base_vitality = 1000;
    buddy->increment_vitality = 30;
    buddy->base_attack = 200;
    buddy->increment_attack = 5;
    buddy->base_defense = 100;
    buddy->increment_defense = 2;
    person->mst_buddies.push_back(buddy);
    Apply();
  }
  void TearDown() override {
    // The base tears down first, while the growth table behind the raw pointer still exists.
    EngineTest::TearDown();
    growth.reset();
  }

  // Defense is left out of the row and the attack gain is fixed at 1, so a group's attack at level
  // 3 is its base plus 2.
  void Group(int32_t id, int32_t rarity, int32_t useType, int32_t vitality, int32_t incVitality, int32_t attack,
             int32_t skillId) {
    auto g = std::make_shared<Master::mst_weapon_groups>();
    g->id = id;
    g->rarity = rarity;
    g->use_type = useType;
    g->base_vitality = vitality;
    g->increment_vitality = incVitality;
    g->base_attack = attack;
    g->increment_attack = 1;
    g->mst_weapon_skill_id = skillId;
    weapon->mst_weapon_groups.push_back(g);
  }
  void WeaponRow(int32_t id, int32_t group, int32_t passive1, int32_t passive2) {
    auto w = std::make_shared<Master::mst_weapons>();
    w->id = id;
    w->mst_weapon_group_id = group;
    w->mst_weapon_passive_skill_id1 = passive1;
    w->mst_weapon_passive_skill_id2 = passive2;
    weapon->mst_weapons.push_back(w);
  }
  std::shared_ptr<Master::mst_characters> Character(int32_t id, int32_t category, int32_t personId = 0,
                                                    int32_t fixedWeapon = 0) {
    auto c = std::make_shared<Master::mst_characters>();
    c->id = id;
    c->category = category;
    c->mst_person_id = personId;
    c->fixed_equip_weapon_id = fixedWeapon;
    person->mst_characters.push_back(c);
    return c;
  }
  // Binds the groups and rebuilds the store's look-ups.
  void Apply() {
    // Reset goes last because it builds the look-ups from the groups bound before it.
    Master::MasterData::SetPerson(person);
    Master::MasterData::SetWeapon(weapon);
    Master::MasterData::SetSkill(skill);
    Master::MasterData::Reset();
  }

  std::unique_ptr<Ostrel::Param::MistressParameter> growth;
  std::shared_ptr<Master::Person> person;
  std::shared_ptr<Master::Weapon> weapon;
  std::shared_ptr<Master::Skill> skill;
};

}  // namespace test_support
