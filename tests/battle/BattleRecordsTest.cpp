/*
 * Checks the battle's plain data records, with no fixture or scene: each test builds a record,
 * sets a few fields and reads back defaults or derived answers. Where an answer depends on an
 * enum, a table drives the test, and each row either builds a fresh record or overwrites the
 * single field that decides the answer. Failure messages print the enum as a number, which tells
 * the failing row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleResultData.h"
#include "data/master/CharacterRows.h"

namespace {

using Battle::ActorData;
using Battle::ActorType;
using Battle::SkillDivision;
using Battle::WeaponForm;
using GameDefine::GenderType;

// Gender counts only for a Player with id 1: Male gives sprite 1, and Female or Unknown gives 0.
// Any other pair of type and id in the table gives the id back unchanged.
TEST(BattleRecordsTest, TheSpriteOfThePlayersOwnCharacterFollowsTheGender) {
  struct Case {
    ActorType type;
    int64_t id;
    GenderType gender;
    int64_t sprite;
  };
  // The rows break one half of the condition at a time: a Player with id 7 keeps 7, and id 1 on
  // NonPlayer, Zako or Boss keeps 1 whatever the gender.
  const Case cases[] = {
      {ActorType::Player, 1, GenderType::Male, 1},   {ActorType::Player, 1, GenderType::Female, 0},
      {ActorType::Player, 1, GenderType::Unknown, 0}, {ActorType::NonPlayer, 1, GenderType::Male, 1},
      {ActorType::Player, 7, GenderType::Male, 7},   {ActorType::Zako, 1, GenderType::Male, 1},
      {ActorType::Boss, 1, GenderType::Female, 1},   {ActorType::Zako, 42, GenderType::Unknown, 42},
  };
  for (const Case& c : cases) {
    ActorData data;
    data.type = c.type;
    data.id = c.id;
    data.gender = c.gender;
    EXPECT_EQ(data.spriteId(), c.sprite) << static_cast<int>(c.type) << " id " << c.id;
  }
}

// The weapon is picked from the form at the time of the call, so one record answers differently as
// the loop changes its form. Only Long and Guard lead away from the short weapon; Eat, Free and
// Divider fall back to it.
TEST(BattleRecordsTest, TheDefaultWeaponFollowsTheDefaultForm) {
  ActorData data;
  data.weaponShort.resourceId = "short";
  data.weaponLong.resourceId = "long";
  data.weaponShield.resourceId = "shield";
  EXPECT_EQ(data.defaultWeapon().resourceId, "short") << "Short from construction";
  const std::pair<WeaponForm, const char*> cases[] = {
      {WeaponForm::Long, "long"}, {WeaponForm::Short, "short"},  {WeaponForm::Guard, "shield"},
      {WeaponForm::Eat, "short"}, {WeaponForm::Free, "short"},   {WeaponForm::Divider, "short"},
  };
  for (const auto& [form, expected] : cases) {
    data.defaultForm = form;
    EXPECT_EQ(data.defaultWeapon().resourceId, expected) << static_cast<int>(form);
  }
}

TEST(BattleRecordsTest, ANewActorCarriesItsDefaults) {
  ActorData data;
  data.weaponShort.resourceId = "changed";
  EXPECT_TRUE(data.weaponLong.resourceId.empty()) << "three separate weapons";
  EXPECT_EQ(static_cast<int>(data.weaponLong.type), 0);
  EXPECT_EQ(data.physicsElementType, GameDefine::PhysicsElementType::Slash);
  EXPECT_EQ(data.burstTurn, 3);
  EXPECT_EQ(data.downDefenceRate, 50);
  EXPECT_EQ(data.activationAttackRate, 100);
  EXPECT_FLOAT_EQ(data.chestOffsetY, 0.9f);
  const ActorData::ParameterData& p = data.parameter;
  EXPECT_EQ(p.hp, 1000);
  EXPECT_EQ(p.attack, 100);
  EXPECT_EQ(p.defense, 100);
  // The list copies the five values, so a failure shows the wrong number but not which resistance
  // holds it.
  for (int32_t resist : {p.resistFire, p.resistIce, p.resistThunder, p.resistGod, p.resistNone}) EXPECT_EQ(resist, 100);
  EXPECT_FLOAT_EQ(p.hate, 100);
  EXPECT_FLOAT_EQ(p.hateRate, 0);
  EXPECT_FLOAT_EQ(p.criticalPower, 0);
}

// The three tests are independent, not a partition: InstantLinkSupport is both instant and link,
// while NormalAttack is none of the three. A division added to the enum goes unchecked until it
// gets a row here.
TEST(BattleRecordsTest, SkillDivisionsAnswerTheirTests) {
  struct Case {
    SkillDivision division;
    bool instant, burst, link;
  };
  const Case cases[] = {
      {SkillDivision::InstantLinkSupport, true, false, true}, {SkillDivision::InstantAbility, true, false, false},
      {SkillDivision::AssistLinkSupport, false, false, true}, {SkillDivision::AssistAbility, false, false, false},
      {SkillDivision::AttackLinkSupport, false, false, true}, {SkillDivision::NormalAttack, false, false, false},
      {SkillDivision::AttackAbility, false, false, false},    {SkillDivision::EatAbility, false, false, false},
      {SkillDivision::BurstSkill, false, true, false},        {SkillDivision::EnemyAbility, false, false, false},
      {SkillDivision::EnemySpecialAbility, false, false, false},
  };
  for (const Case& c : cases) {
    Battle::SkillData skill;
    skill.division = c.division;
    EXPECT_EQ(skill.isInstantSkill(), c.instant) << static_cast<int>(c.division);
    EXPECT_EQ(skill.isBurstSkill(), c.burst) << static_cast<int>(c.division);
    EXPECT_EQ(skill.isLinkSupport(), c.link) << static_cast<int>(c.division);
  }
  EXPECT_EQ(Battle::SkillData().type, Battle::SkillType::Any);
}

// Two calls must give equal handles, so comparing with None() is enough to recognise the record.
// Its count is 1, not 0, although it has neither condition nor action.
TEST(BattleRecordsTest, TheSharedNoActionRecordIsOneRecordWithCountOne) {
  const auto& none = Battle::SkillActionData::None();
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none, Battle::SkillActionData::None());
  EXPECT_EQ(none->condition, Battle::SkillActionData::ConditionType::None);
  EXPECT_EQ(none->action, Battle::SkillActionData::ActionType::None);
  EXPECT_EQ(none->count, 1);
}

// An empty weapon keeps the element it was asked for, Ice here, while a row without its group
// gives element None. Type 0 and an empty resource id are common to both.
TEST(BattleRecordsTest, WeaponsFromMasterRowsAndEmptyWeapons) {
  Battle::WeaponData empty = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::Ice);
  EXPECT_EQ(static_cast<int>(empty.type), 0);
  EXPECT_EQ(empty.elementType, GameDefine::ElementType::Ice);
  EXPECT_TRUE(empty.resourceId.empty());
  Master::mst_weapons row;  // without its group row: no weapon
  Battle::WeaponData fromRow = Battle::WeaponData::FromMaster(row);
  EXPECT_EQ(static_cast<int>(fromRow.type), 0);
  EXPECT_EQ(fromRow.elementType, GameDefine::ElementType::None);
  EXPECT_TRUE(fromRow.resourceId.empty());
}

// The count follows the size of the round list, from 0 to 3 after the resize. A result starts as
// Lose, so one that nobody sets counts as a loss.
TEST(BattleRecordsTest, ABattleCountsItsRoundsAndANewResultIsALoss) {
  Battle::BattleInfo info;
  EXPECT_EQ(info.RoundCount(), 0);
  info.rounds.resize(3);
  EXPECT_EQ(info.RoundCount(), 3);
  EXPECT_TRUE(info.rounds[0].bgm.empty());
  Battle::BattleResultData result;
  EXPECT_EQ(result.result, Ostrel::Network::Models::BattleResultType::Lose);
  EXPECT_TRUE(result.deadMemberIds.empty());
}

}  // namespace
