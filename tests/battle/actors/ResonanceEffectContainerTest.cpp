/*
 * Checks how a list of resonance effects becomes one rate for a queried parameter. Effects are
 * grouped by category and then by condition: values under one condition add up on top of 1, the
 * conditions multiply within a category, each category's product is held within the parameter's
 * limits, and the categories multiply together. The container keeps reading the ActorData it was
 * given, so changing that data between queries changes which conditions hold, and the data must
 * outlive the container.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/ResonanceEffectContainer.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using C = ResonanceEffectCondition;
using P = ResonanceEffectTargetParameter;
using V = VorrakCategoryType;
using GameDefine::ElementType;
using GameDefine::GenderType;
using GameDefine::PhysicsElementType;
using GameDefine::SoulbrandType;

class ResonanceEffectContainerTest : public engine::testing::EngineTest {
 protected:
  // Tests change this after building a container and expect the next query to see it.
  ActorData data;
};

TEST_F(ResonanceEffectContainerTest, NoEffectsGiveNeutralRates) {
  ResonanceEffectContainer c(data, {});
  // The loop covers the targets from 0 through DamageAttackAgainstShield; an enumerator added
  // after that one would need a new bound.
  for (int t = 0; t <= static_cast<int>(P::DamageAttackAgainstShield); ++t) {
    EXPECT_FLOAT_EQ(c.GetRateForParameter(static_cast<P>(t)), 1.0f) << t;
    EXPECT_FLOAT_EQ(c.GetIncrementForParameter(static_cast<P>(t)), 0.0f) << t;
  }
}

TEST_F(ResonanceEffectContainerTest, SameConditionAddsConditionsMultiplyCategoriesMultiply) {
  data.gender = GenderType::Male;
  data.weaponShort.type = SoulbrandType::Hammer;
  ResonanceEffectContainer c(data, {
                                       {V::Base, C::WeaponHammer, P::Attack, 0.1f},
                                       {V::Base, C::Male, P::Attack, 0.2f},
                                       {V::Base, C::WeaponHammer, P::Attack, 0.1f},
                                       {V::Base, C::Male, P::Defense, 0.3f},  // another target
                                       {V::Taboo, C::None, P::Attack, 0.5f},
                                   });
  // The two hammer effects give 1 + 0.1 + 0.1 = 1.2 and the male one 1.2, so Base is 1.2 * 1.2 =
  // 1.44; Taboo multiplies that by 1.5.
  EXPECT_FLOAT_EQ(c.GetRateForParameter(P::Attack), 1.44f * 1.5f);
  EXPECT_FLOAT_EQ(c.GetRateForParameter(P::Defense), 1.3f);
  // The increment is the combined rate less 1: 2.16 - 1.
  EXPECT_NEAR(c.GetIncrementForParameter(P::Attack), 1.16f, 1e-6f);
  ASSERT_EQ(c.effects().size(), 2u);
  // Grouping ignores the target: the male group holds both its Attack and its Defense effect, so
  // Base has two condition groups, not three. The target is picked out at query time.
  ASSERT_EQ(c.effects()[0].second.size(), 2u);
  EXPECT_EQ(c.effects()[0].second[0].first, C::WeaponHammer);
  EXPECT_EQ(c.effects()[0].second[0].second.size(), 2u);
}

TEST_F(ResonanceEffectContainerTest, EachCategoryIsHeldWithinTheTargetsLimits) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  // Limits are percentages around 1, so -50 to 50 allows rates from 0.5 to 1.5.
  limits.SetResonanceLimit(P::Attack, -50.0f, 50.0f);
  limits.SetResonanceLimit(P::Defense, 10.0f, 50.0f);  // 1 itself lies below the limits
  ResonanceEffectContainer c(data, {
                                       {V::Base, C::None, P::Attack, 0.8f},         // 1.8 -> 1.5
                                       {V::GodUnion, C::None, P::Attack, -0.7f},    // 0.3 -> 0.5
                                       {V::Base, C::Female, P::Defense, 0.3f},      // fails: 1 -> 1.1
                                       {V::Taboo, C::None, P::HP, 1.0f},            // HP unlimited
                                   });
  // Each category is held before they multiply: 1.5 * 0.5 = 0.75. Limiting only the final product
  // would give 1.8 * 0.3 = 0.54.
  EXPECT_FLOAT_EQ(c.GetRateForParameter(P::Attack), 0.75f);
  // Base and GodUnion both have nothing for Defense, so hold 1 up to 1.1; Taboo too.
  EXPECT_NEAR(c.GetRateForParameter(P::Defense), 1.1f * 1.1f * 1.1f, 1e-6f);
  EXPECT_FLOAT_EQ(c.GetRateForParameter(P::HP), 2.0f);
}

TEST_F(ResonanceEffectContainerTest, ConditionsTestTheOwnersDataAtEachQuery) {
  struct Case {
    C condition;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*holds)(ActorData&);
  } cases[] = {
      {C::SlashType, [](ActorData& d) { d.physicsElementType = PhysicsElementType::Slash; }},
      {C::PenetrationType, [](ActorData& d) { d.physicsElementType = PhysicsElementType::Penetration; }},
      {C::CrushType, [](ActorData& d) { d.physicsElementType = PhysicsElementType::Crush; }},
      {C::FireElement, [](ActorData& d) { d.weaponShort.elementType = ElementType::Fire; }},
      {C::IceElement, [](ActorData& d) { d.weaponShort.elementType = ElementType::Ice; }},
      {C::ThunderElement, [](ActorData& d) { d.weaponShort.elementType = ElementType::Thunder; }},
      {C::GodElement, [](ActorData& d) { d.weaponShort.elementType = ElementType::God; }},
      {C::NoneElement, [](ActorData& d) { d.weaponShort.elementType = ElementType::None; }},
      {C::Player, [](ActorData& d) { d.personId = 1; }},
      {C::NotPlayer, [](ActorData& d) { d.personId = 7; }},
      {C::DeckLeft, [](ActorData& d) { d.deckPosition = 0; }},
      {C::DeckCenter, [](ActorData& d) { d.deckPosition = 1; }},
      {C::DeckRight, [](ActorData& d) { d.deckPosition = 2; }},
      {C::Male, [](ActorData& d) { d.gender = GenderType::Male; }},
      {C::Female, [](ActorData& d) { d.gender = GenderType::Female; }},
      {C::GenderUnknown, [](ActorData& d) { d.gender = GenderType::Unknown; }},
      {C::WeaponShort, [](ActorData& d) { d.weaponShort.type = SoulbrandType::Short; }},
      {C::WeaponDrill, [](ActorData& d) { d.weaponShort.type = SoulbrandType::Drill; }},
      {C::WeaponSniper, [](ActorData& d) {
         // Weapon conditions look at the default form's weapon, so the form has to change along
         // with the long weapon for the condition to hold.
         d.defaultForm = WeaponForm::Long;
         d.weaponLong.type = SoulbrandType::Sniper;
       }},
      {C::WeaponCannon, [](ActorData& d) {
         d.defaultForm = WeaponForm::Long;
         d.weaponLong.type = SoulbrandType::Cannon;
       }},
  };
  for (const auto& c : cases) {
    ActorData owner;
    // A profile that meets none of the conditions.
    owner.physicsElementType = PhysicsElementType::None;
    // None would already meet NoneElement, so the profile needs Invalid instead.
    owner.weaponShort.elementType = ElementType::Invalid;
    owner.personId = 1;
    // Person 1 meets Player, so that case has to start from another id; the NotPlayer case needs
    // the 1 set above.
    if (c.condition == C::Player) owner.personId = 2;
    owner.deckPosition = 5;
    // A value outside the named genders, because Unknown is itself a condition under test.
    owner.gender = static_cast<GenderType>(9);
    ResonanceEffectContainer container(owner, {{V::Base, c.condition, P::Attack, 0.25f}});
    EXPECT_FLOAT_EQ(container.GetRateForParameter(P::Attack), 1.0f) << static_cast<int>(c.condition);
    // The container already exists here, so the rate can only change if the query reads the
    // owner's data afresh.
    c.holds(owner);
    EXPECT_FLOAT_EQ(container.GetRateForParameter(P::Attack), 1.25f) << static_cast<int>(c.condition);
  }
}

TEST_F(ResonanceEffectContainerTest, WeaponConditionsReadTheDefaultFormsWeapon) {
  data.weaponShort.type = SoulbrandType::Hammer;
  data.weaponLong.type = SoulbrandType::Bow;
  data.weaponShield.type = SoulbrandType::Tower;
  // Each form needs a weapon object of its own, or the types set above would overwrite one
  // another.
  EXPECT_NE(&data.weaponShort, &data.weaponLong);
  struct Case {
    WeaponForm form;
    SoulbrandType expected;
  } cases[] = {{WeaponForm::Long, SoulbrandType::Bow},      {WeaponForm::Short, SoulbrandType::Hammer},
               {WeaponForm::Guard, SoulbrandType::Tower},   {WeaponForm::Eat, SoulbrandType::Hammer},
               {WeaponForm::Free, SoulbrandType::Hammer},   {WeaponForm::Divider, SoulbrandType::Hammer}};
  // Built once, before the form changes. Of the six forms only Long leads to the bow and so to
  // 1.5; Eat, Free and Divider fall back to the short weapon.
  ResonanceEffectContainer c(data, {{V::Base, C::WeaponBow, P::Attack, 0.5f}});
  for (const auto& k : cases) {
    data.defaultForm = k.form;
    EXPECT_EQ(data.defaultWeapon().type, k.expected) << static_cast<int>(k.form);
    EXPECT_FLOAT_EQ(c.GetRateForParameter(P::Attack), k.expected == SoulbrandType::Bow ? 1.5f : 1.0f);
  }
}

TEST_F(ResonanceEffectContainerTest, ConditionsOutsideTheListHoldAlways) {
  data.personId = 3;
  ResonanceEffectContainer c(data, {{V::Base, static_cast<C>(31), P::Attack, 0.1f},
                                    {V::Base, static_cast<C>(-4), P::Attack, 0.1f},
                                    {V::Base, C::None, P::Attack, 0.1f}});
  // The three effects count as separate conditions and so multiply to 1.331; under one shared
  // condition they would add up to 1.3.
  EXPECT_NEAR(c.GetRateForParameter(P::Attack), 1.1f * 1.1f * 1.1f, 1e-6f);
}

TEST_F(ResonanceEffectContainerTest, DamageRatesReadTheirTargets) {
  // Three different values, so a rate read from the wrong target shows up.
  ResonanceEffectContainer c(data, {{V::Base, C::None, P::DamageAttack, 0.1f},
                                    {V::Base, C::None, P::DamageDefense, 0.2f},
                                    {V::Base, C::None, P::DamageAttackAgainstShield, 0.3f}});
  const ResonanceEffectContainer::Info info;
  EXPECT_FLOAT_EQ(c.GetAttackPowerUpRate(info), 1.1f);
  EXPECT_FLOAT_EQ(c.GetDefencePowerUpRate(info), 1.2f);
  EXPECT_FLOAT_EQ(c.GetAttackPowerAgainstShieldUpRate(info), 1.3f);
}

TEST_F(ResonanceEffectContainerTest, ConditionsNameTheirElementAndWeaponCategory) {
  using R = ResonanceEffectContainer;
  EXPECT_EQ(R::GetElementType(C::FireElement), ElementType::Fire);
  EXPECT_EQ(R::GetElementType(C::GodElement), ElementType::God);
  EXPECT_EQ(R::GetElementType(C::NoneElement), ElementType::None);
  // A condition that names no element also gives None, so the result alone does not tell it from
  // NoneElement.
  EXPECT_EQ(R::GetElementType(C::Male), ElementType::None);
  EXPECT_EQ(R::GetWeaponCategory(C::PenetrationType), PhysicsElementType::Penetration);
  EXPECT_EQ(R::GetWeaponCategory(C::CrushType), PhysicsElementType::Crush);
  EXPECT_EQ(R::GetWeaponCategory(C::FireElement), PhysicsElementType::None);
}

}  // namespace
}  // namespace Battle
