/*
 * Checks that a character's status sheet splits its parameters into base, main weapon, buddy and
 * sub weapon shares. The fixture binds a master row with id 7 and an owned character that points
 * at it; the tests then build sheets with CharacterStatusData::Create and re-equip, reset, clone
 * or subtract them. Owned stats are held at a hundred times the shown value and cut down by
 * integer division, so 123456 shows as 1234.
 */
#include <gtest/gtest.h>

#include <memory>

#include "net/player/CharacterStatusData.h"
#include "data/master/MasterData.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Master;
using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserWeapon;

std::shared_ptr<EntityUserWeapon> Weapon(int32_t vitality, int32_t attack = 0, int32_t defense = 0) {
  auto w = std::make_shared<EntityUserWeapon>();
  w->vitality = vitality;
  w->attack = attack;
  w->defense = defense;
  return w;
}

std::shared_ptr<EntityUserBuddy> Buddy(int32_t vitality, int32_t attack = 0, int32_t defense = 0) {
  auto b = std::make_shared<EntityUserBuddy>();
  b->vitality = vitality;
  b->attack = attack;
  b->defense = defense;
  return b;
}

class CharacterStatusDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto person = std::make_shared<Master::Person>();
    auto row = std::make_shared<mst_characters>();
    // The id must equal the character's mst_character_id below, or the sheet finds no row and
    // these parameters stay 0. The values differ from column to column, so a parameter filled from
    // the wrong column fails its check.
    row->id = 7;
    row->critical_rate = 550;
    row->critical_pow = 15000;
    row->resist_fire = 11;
    row->resist_none = 15;
    row->resist_burst_seal = 19;
    row->burst_attack_rate = 120;
    row->burst_defence_rate = 80;
    row->resist_down_critical_pow = 23;
    row->resist_down_resist_none = 30;
    person->mst_characters.push_back(row);
    MasterData::SetPerson(person);
    // Reset rebuilds the look-ups from the bound group, so it comes after the row is added and
    // SetPerson is called.
    MasterData::Reset();
    character = std::make_shared<EntityUserCharacter>();
    character->mst_character_id = 7;
    character->vitality = 123456;
    character->attack = 5099;
    character->defense = 301;
  }
  std::shared_ptr<EntityUserCharacter> character;
};

TEST_F(CharacterStatusDataTest, HitPointsAddTheCharacterWeaponBuddiesAndATenthOfEachSubWeapon) {
  auto sheet = CharacterStatusData::Create(character, Weapon(45678), {Buddy(10050), Buddy(9999)}, {Weapon(12345)});
  EXPECT_EQ(sheet->hp.baseValue, 1234);
  EXPECT_EQ(sheet->hp.weaponValue, 456);
  // Buddies are cut down one by one before they are added: 10050 gives 100 and 9999 gives 99,
  // where dividing the sum 20049 would give 200.
  EXPECT_EQ(sheet->hp.buddyValue, 100 + 99);
  // A sub weapon counts for a tenth of its shown value: 12345 / 1000 is 12.
  EXPECT_EQ(sheet->hp.subWeaponValue, 12);
  EXPECT_EQ(sheet->hp.additionalValue(), 456 + 199 + 12);
  EXPECT_EQ(sheet->hp.value(), 1901);
  EXPECT_EQ(sheet->attack.baseValue, 50);
  EXPECT_EQ(sheet->defense.baseValue, 3);
}

TEST_F(CharacterStatusDataTest, OtherParametersComeFromTheMasterRowUnchanged) {
  auto sheet = CharacterStatusData::Create(character, Weapon(500, 500, 500), {}, {});
  EXPECT_EQ(sheet->criticalRate.value(), 550);
  EXPECT_EQ(sheet->criticalPower.value(), 15000);
  EXPECT_EQ(sheet->resistFire.value(), 11);
  EXPECT_EQ(sheet->resistNone.value(), 15);
  EXPECT_EQ(sheet->resistBurstSeal.value(), 19);
  EXPECT_EQ(sheet->burstAttackRate.value(), 120);
  EXPECT_EQ(sheet->burstDefenceRate.value(), 80);
  EXPECT_EQ(sheet->resistDownCriticalPowor.value(), 23);
  EXPECT_EQ(sheet->resistDownResistNone.value(), 30);
  EXPECT_EQ(sheet->criticalRate.additionalValue(), 0);
}

TEST_F(CharacterStatusDataTest, ReEquippingReplacesOnlyThatSource) {
  auto sheet = CharacterStatusData::Create(character, Weapon(45678), {Buddy(10050)}, {Weapon(12345)});
  auto second = Weapon(20000, 1000);
  sheet->EquipWeapon(second);
  EXPECT_EQ(sheet->weapon, second);
  EXPECT_EQ(sheet->hp.weaponValue, 200);
  EXPECT_EQ(sheet->attack.weaponValue, 10);
  EXPECT_EQ(sheet->hp.buddyValue, 100);
  EXPECT_EQ(sheet->hp.subWeaponValue, 12);
  EXPECT_EQ(sheet->hp.baseValue, 1234);

  sheet->EquipBuddies({Buddy(300)});
  EXPECT_EQ(sheet->hp.buddyValue, 3);
  // The list replaces the former one instead of adding to it: 50 + 50, without the earlier 12.
  sheet->EquipSubWeapons({Weapon(50000), Weapon(50000)});
  EXPECT_EQ(sheet->hp.subWeaponValue, 100);
  sheet->EquipSubWeapons({});
  EXPECT_EQ(sheet->hp.subWeaponValue, 0);
  EXPECT_EQ(sheet->hp.weaponValue, 200);
  // A null weapon takes the main weapon's share away; the 3 left over is the buddy equipped above.
  sheet->EquipWeapon(nullptr);
  EXPECT_EQ(sheet->hp.value(), 1234 + 3);
}

TEST_F(CharacterStatusDataTest, EmptyAndAbsentEntriesAddNothing) {
  auto sheet = CharacterStatusData::Create(character, Weapon(0), {nullptr, Buddy(1000), nullptr},
                                           {nullptr, Weapon(10000)});
  EXPECT_EQ(sheet->hp.buddyValue, 10);
  EXPECT_EQ(sheet->hp.subWeaponValue, 10);
  auto bare = CharacterStatusData::Create(character, Weapon(0), {}, {});
  EXPECT_EQ(bare->hp.buddyValue, 0);
  bare->EquipBuddies({});
  EXPECT_EQ(bare->hp.value(), 1234);
}

TEST_F(CharacterStatusDataTest, DeltaOfTwoMainWeaponsShowsOnlyTheirStats) {
  auto a = CharacterStatusData::Create(character, Weapon(45678, 3000, 1000), {Buddy(10050)}, {Weapon(12345)});
  auto b = CharacterStatusData::Create(character, Weapon(20000, 1000, 1000), {Buddy(10050)}, {Weapon(12345)});
  // Character, buddy and sub weapon are the same on both sides and cancel out, and the two
  // defenses of 1000 give 10 - 10, so just hit points and attack differ from a default delta.
  CharacterStatusDelta expected;
  expected.hp = 456 - 200;
  expected.attack = 30 - 10;
  EXPECT_EQ(*a - *b, expected);
  EXPECT_EQ(*b - *b, CharacterStatusDelta{});
  EXPECT_EQ(a->hp - b->hp, 256);
  EXPECT_EQ(a->hp + b->hp, a->hp.value() + b->hp.value());
}

TEST_F(CharacterStatusDataTest, DeltaCarriesEveryParameterInOrder) {
  auto a = CharacterStatusData::Create(character, nullptr, {}, {});
  // Its stats stay at their zero defaults, so the delta equals the first sheet's own values and a
  // parameter put in the wrong field shows up.
  auto other = std::make_shared<EntityUserCharacter>();
  other->mst_character_id = 999;  // no master row: everything but the stats stays 0
  auto b = CharacterStatusData::Create(other, nullptr, {}, {});
  CharacterStatusDelta d = *a - *b;
  EXPECT_EQ(d.hp, 1234);
  EXPECT_EQ(d.attack, 50);
  EXPECT_EQ(d.defense, 3);
  EXPECT_EQ(d.criticalRate, 550);
  EXPECT_EQ(d.criticalPower, 15000);
  EXPECT_EQ(d.resistFire, 11);
  EXPECT_EQ(d.resistNone, 15);
  EXPECT_EQ(d.resistBurstSeal, 19);
  EXPECT_EQ(d.burstAttackRate, 120);
  EXPECT_EQ(d.burstDefenceRate, 80);
  EXPECT_EQ(d.resistDownCriticalPower, 23);
  EXPECT_EQ(d.resistDownResistNone, 30);
  EXPECT_EQ(d.resistIce, 0);
}

TEST_F(CharacterStatusDataTest, CloneIsANewSheetOfTheSameSources) {
  auto sheet = CharacterStatusData::Create(character, Weapon(45678), {Buddy(10050)}, {Weapon(12345)});
  auto copy = sheet->Clone();
  ASSERT_NE(copy, sheet);
  EXPECT_EQ(*copy - *sheet, CharacterStatusDelta{});
  EXPECT_EQ(copy->weapon, sheet->weapon);
  // The copy shares the weapon record but has its own parameters, so re-equipping it leaves the
  // first sheet's 456 alone.
  copy->EquipWeapon(Weapon(0));
  EXPECT_EQ(sheet->hp.weaponValue, 456);
}

TEST_F(CharacterStatusDataTest, ResetKeepsOnlyTheBaseValue) {
  auto sheet = CharacterStatusData::Create(character, Weapon(45678), {Buddy(10050)}, {Weapon(12345)});
  sheet->ResetParameters(ResetTargets::Buddy | ResetTargets::SubWeapon);
  EXPECT_EQ(sheet->hp.value(), 1234 + 456);
  // All covers the three equipment sources but not the base value.
  sheet->ResetParameters(ResetTargets::All);
  EXPECT_EQ(sheet->hp.value(), sheet->hp.baseValue);

  // The first argument is the base and the second the weapon share: clearing Weapon drops the 20
  // and leaves 80.
  CharacterParameterData p(10, 20, 30, 40);
  p.Reset(ResetTargets::Weapon);
  EXPECT_EQ(p.value(), 10 + 30 + 40);
  p.Reset(ResetTargets::All);
  EXPECT_EQ(p.value(), 10);
}

TEST(CharacterParameterData, SubTakesEachFollowingValueFromTheFirst) {
  CharacterParameterData p;
  const int32_t values[] = {100, 30, 20};
  EXPECT_EQ(p.Sub(values), 50);
  EXPECT_EQ(p.Sum(values), 150);
  EXPECT_EQ(p.Sub({}), 0);
}

TEST_F(CharacterStatusDataTest, NoCharacterGivesAnEmptySheet) {
  // The weapon still counts without a character: 1000 / 100 is 10, while the base and the master
  // parameters stay 0.
  auto sheet = CharacterStatusData::Create(nullptr, Weapon(1000), {}, {});
  EXPECT_EQ(sheet->hp.baseValue, 0);
  EXPECT_EQ(sheet->hp.weaponValue, 10);
  EXPECT_EQ(sheet->criticalRate.value(), 0);
}

}  // namespace
