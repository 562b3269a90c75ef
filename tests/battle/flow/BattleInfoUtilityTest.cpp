// An enemy's battle data from its member record and the monster tables.
#include <gtest/gtest.h>

#include <memory>

#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "net/models/EntityMemberMonster.h"
#include "battle/flow/BattleInfoUtility.h"
#include "tests/support/EngineTest.h"

namespace {

using Outgame::BattleInfoUtility;

// The monster tables are built in memory and handed to the global MasterData, so CreateEnemyData
// runs against rows the test knows. A test adds or clears rows in mission first, calls Install,
// and only then asks for enemy data.
class EnemyDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mission = std::make_shared<Master::Mission>();
    AddCategory(7, "em007", 2, 3, 120);
    AddCategory(8, "em008", 1, 1, 0);
    AddMonster(70, 7);
    AddMonster(71, 99);  // its category is unknown
  }
  // MasterData is global: without this the next test would still find this mission's rows.
  void TearDown() override {
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::Reset();
    EngineTest::TearDown();
  }
  void AddCategory(int32_t id, const char* resource, int32_t element, int32_t physics, int32_t chest) {
    auto c = std::make_shared<Master::mst_monster_categories>();
    c->id = id;
    c->resource_id = resource;
    c->element_type = element;
    c->physics_element_type = physics;
    c->chest_offset_y = chest;
    mission->mst_monster_categories.push_back(c);
  }
  // Monsters differ only in id and category, so a test that mixes up rows shows it through those
  // two.
  void AddMonster(int32_t id, int32_t category) {
    auto m = std::make_shared<Master::mst_monsters>();
    m->id = id;
    m->mst_monster_category_id = category;
    m->vitality = 100000;
    m->increment_vitality = 1000;
    m->angly_damage_rate = 50;
    m->down_damage_rate = 25;
    m->activation_turn = 4;
    m->down_turn = 2;
    m->down_damage = 300;
    m->charge_turn = 5;
    mission->mst_monsters.push_back(m);
  }
  // Writes two rows that meet on the number: the skill belongs to a category, the group to a
  // monster. The weight is ten times the number, so number 2 gives 20 and the weight tells which
  // group row was read.
  void AddSkill(int32_t monster, int32_t category, int32_t number, bool charge = false) {
    auto s = std::make_shared<Master::mst_monster_skills>();
    s->mst_monster_category_id = category;
    s->number = number;
    mission->mst_monster_skills.push_back(s);
    auto g = std::make_shared<Master::mst_monster_skill_groups>();
    g->mst_monster_id = monster;
    g->mst_monster_skill_number = number;
    g->charge = charge;
    g->weight = number * 10;
    g->trigger_type = 3;
    mission->mst_monster_skill_groups.push_back(g);
  }
  void Install() {
    Master::MasterData::SetMission(mission);
    Master::MasterData::Reset();
  }
  static Ostrel::Network::Models::EntityMemberMonster Member(int32_t monster, int32_t level = 3) {
    Ostrel::Network::Models::EntityMemberMonster m;
    m.mst_monster_id = monster;
    m.member_id = 10502;
    m.level = level;
    return m;
  }

  std::shared_ptr<Master::Mission> mission;
};

TEST_F(EnemyDataTest, FieldsComeFromTheMonsterAndItsCategory) {
  Install();
  const Battle::ActorData d = BattleInfoUtility::CreateEnemyData(Member(70), true);
  EXPECT_EQ(d.id, 7);
  EXPECT_EQ(d.mst_id, 70);
  EXPECT_EQ(d.memberId, 10502);
  EXPECT_EQ(d.level, 3);
  EXPECT_EQ(d.modelId, "em007");
  EXPECT_EQ(d.type, Battle::ActorType::Boss);
  // The increment counts levels above the first, so level 3 adds it twice.
  EXPECT_EQ(d.parameter.hp, 1020);  // (100000 + 1000 × 2) / 100
  // The table holds percentages and the battle data fractions: 50 becomes 0.5, and the 25 below
  // becomes 0.25.
  EXPECT_FLOAT_EQ(d.burstChangeHpRate, 0.5f);
  EXPECT_FLOAT_EQ(d.downChangeHpRate, 0.25f);
  EXPECT_EQ(d.activationTurn, 4);
  EXPECT_EQ(d.downTurn, 2);
  EXPECT_EQ(d.downRecoveryDamage, 300);
  EXPECT_EQ(d.chargeTurn, 5);
  // The category's element goes to the short weapon alone; the long one stays at None.
  EXPECT_EQ(d.weaponShort.elementType, GameDefine::ElementType::Ice);
  EXPECT_EQ(d.weaponLong.elementType, GameDefine::ElementType::None);
  EXPECT_EQ(d.physicsElementType, GameDefine::PhysicsElementType::Crush);
  // The offset is stored in hundredths, so 120 reads as 1.2.
  EXPECT_FLOAT_EQ(d.chestOffsetY, 1.2f);
  ASSERT_TRUE(d.monsterMasterData);
  EXPECT_EQ(d.monsterMasterData->id, 70);
  EXPECT_EQ(BattleInfoUtility::CreateEnemyData(Member(70), false).type, Battle::ActorType::Zako);
}

// The two lookups fall back separately. Monster 12345 has no row, so the first one, 70, is used
// whole. Monster 71 exists but points to category 99: the id keeps that 99, while the model comes
// from the first category, 7.
TEST_F(EnemyDataTest, UnknownRowsFallBackToTheFirstOfTheirTable) {
  Install();
  const Battle::ActorData unknownMonster = BattleInfoUtility::CreateEnemyData(Member(12345), false);
  EXPECT_EQ(unknownMonster.mst_id, 70);
  const Battle::ActorData unknownCategory = BattleInfoUtility::CreateEnemyData(Member(71), false);
  EXPECT_EQ(unknownCategory.id, 99);
  EXPECT_EQ(unknownCategory.modelId, "em007");
}

// Rows go in as 100, 2, 99 and come out as 2, 99 among the active skills and 100 among the passive
// ones, which pins the limit from both sides. The charge flag on number 2 makes it a special
// ability. Number 5 has a group for monster 70 but its skill sits in category 8, so it appears in
// neither list.
TEST_F(EnemyDataTest, SkillsWalkInNumberOrderAndSplitAtOneHundred) {
  AddSkill(70, 7, 100);
  AddSkill(70, 7, 2, true);
  AddSkill(70, 7, 99);
  AddSkill(70, 8, 5);  // another category's skill table
  Install();
  const Battle::ActorData d = BattleInfoUtility::CreateEnemyData(Member(70), false);
  ASSERT_EQ(d.activeSkills.size(), 2u);
  EXPECT_EQ(d.activeSkills[0].id, 2);
  EXPECT_EQ(d.activeSkills[0].division, Battle::SkillDivision::EnemySpecialAbility);
  EXPECT_EQ(d.activeSkills[0].type, Battle::SkillType::Enemy);
  EXPECT_EQ(d.activeSkills[0].weight, 20);
  ASSERT_TRUE(d.activeSkills[0].action);
  EXPECT_EQ(d.activeSkills[0].action->trigger, Battle::SkillActionData::TriggerType::BeginTurn);
  EXPECT_EQ(d.activeSkills[1].id, 99);
  EXPECT_EQ(d.activeSkills[1].division, Battle::SkillDivision::EnemyAbility);
  ASSERT_EQ(d.passiveSkills.size(), 1u);
  EXPECT_EQ(d.passiveSkills[0].id, 100);
}

// With an empty table there is no first row to fall back on. The monster's fields keep their
// defaults, while memberId still arrives because it comes from the member record.
TEST_F(EnemyDataTest, NoMonsterRowsLeaveTheDefaults) {
  mission->mst_monsters.clear();
  Install();
  const Battle::ActorData d = BattleInfoUtility::CreateEnemyData(Member(70), false);
  EXPECT_EQ(d.mst_id, 0);
  EXPECT_EQ(d.memberId, 10502);
  EXPECT_TRUE(d.activeSkills.empty());
}

}  // namespace
