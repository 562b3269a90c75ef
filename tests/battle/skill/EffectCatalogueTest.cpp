/*
 * Asks the actor skill builder for an effect of each listed kind and checks the class that comes
 * back, then checks how text arguments turn into enum values. The first test runs one table of
 * kinds and class checks through a single builder, with an otherwise default record for each. The
 * second goes through the fixture's Build helper and reads the converted value from the finished
 * effect. Between them they catch a kind wired to the wrong class and a changed reading of recipe
 * text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/skill/effects/AbilityFailOddsVariation.h"
#include "battle/skill/effects/ActionDisable.h"
#include "battle/skill/effects/AttackRandom.h"
#include "battle/skill/effects/BadStatusAilmentReset.h"
#include "battle/skill/effects/BurstCharge.h"
#include "battle/skill/effects/BurstKeepTurnCharge.h"
#include "battle/skill/effects/BurstLevel.h"
#include "battle/skill/effects/ChargeGaugeCharge.h"
#include "battle/skill/effects/ChargeGaugeMaxChange.h"
#include "battle/skill/effects/ChargeGaugeReset.h"
#include "battle/skill/effects/DebuffAndBadStatusAilmentReset.h"
#include "battle/skill/effects/DebuffDisable.h"
#include "battle/skill/effects/ForceChangeSpecialState.h"
#include "battle/skill/effects/HateCharge.h"
#include "battle/skill/effects/MakeAllActivate.h"
#include "battle/skill/effects/Parameter.h"
#include "battle/skill/effects/ParameterReset.h"
#include "battle/skill/effects/Passive.h"
#include "battle/skill/effects/Scapegoat.h"
#include "battle/skill/effects/SkillCharge.h"
#include "battle/skill/effects/StatusAilment.h"
#include "tests/battle/skill/CatalogueFixture.h"

namespace Battle::Skill {
namespace {

class EffectCatalogueTest : public testing::CatalogueFixture {};

// A null effect gives false, because dynamic_cast of null is null. A kind for which the builder
// makes nothing therefore fails its row instead of crashing. Subclasses of E also pass.
template <class E>
bool Is(ISkillEffect* effect) {
  return dynamic_cast<E*>(effect) != nullptr;
}

TEST_F(EffectCatalogueTest, EveryKindOfTheCatalogueMakesItsClass) {
  using K = SkillEffectType;
  namespace F = Effects;
  // The check is stored as a std::function so that rows testing for different classes fit in one
  // vector.
  struct Row {
    K kind;
    std::function<bool(ISkillEffect*)> is;
  };
  // Several kinds share a class, such as Buff, Debuff, BaseUp and BaseDown with Parameter. A row
  // proves only the class, not that the kinds sharing it are set up differently, so a new kind on
  // a shared class needs its own test for that.
  const std::vector<Row> rows{
      {K::BurstCharge, Is<F::BurstCharge>},
      {K::BurstLevel, Is<F::BurstLevel>},
      {K::BurstKeepTurnCharge, Is<F::BurstKeepTurnCharge>},
      {K::Buff, Is<F::Parameter>},
      {K::Debuff, Is<F::Parameter>},
      {K::StatusAilment, Is<F::StatusAilment>},
      {K::BaseUp, Is<F::Parameter>},
      {K::BaseDown, Is<F::Parameter>},
      {K::RemoveBuff, Is<F::ParameterReset>},
      {K::RemoveAllBuffs, Is<F::ParameterReset>},
      {K::RemoveDebuff, Is<F::ParameterReset>},
      {K::RemoveAllDebuffs, Is<F::ParameterReset>},
      {K::RemoveParameterEffect, Is<F::ParameterReset>},
      {K::RemoveAllParameterEffects, Is<F::ParameterReset>},
      {K::RemoveBadStatusAilment, Is<F::BadStatusAilmentReset>},
      {K::RemoveBadAllStatusAilments, Is<F::BadStatusAilmentReset>},
      {K::RemoveAllDebuffsAndBadStatusAilments, Is<F::DebuffAndBadStatusAilmentReset>},
      {K::Scapegoat, Is<F::Scapegoat>},
      {K::AbilityCharge, Is<F::SkillCharge>},
      {K::LinkSupportCharge, Is<F::SkillCharge>},
      {K::ChargeGaugeCharge, Is<F::ChargeGaugeCharge>},
      {K::HateCharge, Is<F::HateCharge>},
      {K::ChargeGaugeReset, Is<F::ChargeGaugeReset>},
      {K::ChargeGaugeMaxChange, Is<F::ChargeGaugeMaxChange>},
      {K::ActionDisable, Is<F::ActionDisable>},
      {K::ActiveSkillDisable, Is<F::ActionDisable>},
      {K::BuddySkillDisable, Is<F::ActionDisable>},
      {K::BurstSkillDisable, Is<F::ActionDisable>},
      {K::AttackRandom, Is<F::AttackRandom>},
      {K::DebuffDisable, Is<F::DebuffDisable>},
      {K::BadStatusAilmentsDisable, Is<F::DebuffDisable>},
      {K::DebuffAndBadStatusAilmentsDisable, Is<F::DebuffDisable>},
      {K::AbilityFailOddsVariation, Is<F::AbilityFailOddsVariation>},
      {K::Passive, Is<F::Passive>},
      {K::MakeAllActive, Is<F::MakeAllActivate>},
      {K::ForceChangeSpecialState, Is<F::ForceChangeSpecialState>},
  };
  ActorSkillBuilder builder(Hero());
  for (const Row& row : rows) {
    // A new record per row with nothing but the type filled in, so each creator listed must also
    // cope with default values and empty text.
    SkillEffectArgs args;
    args.type = row.kind;
    auto effect = builder.CreateSkillEffect(row.kind, args);
    EXPECT_TRUE(row.is(effect.get())) << static_cast<int>(row.kind);
  }
}

TEST_F(EffectCatalogueTest, TextArgumentsThatDoNotConvertReadAsTheDefaults) {
  // The lower-case name matches no parameter, so the effect is still made but falls back to Hp.
  auto buff = Build<Effects::Parameter>(SkillEffectType::Buff, "attack");
  EXPECT_EQ(buff->parameter(), ActorParameterType::Hp) << "names match with exact case";
  // The trailing space is ignored, unlike a difference in case.
  EXPECT_EQ(Build<Effects::Parameter>(SkillEffectType::Buff, "Attack ")->parameter(), ActorParameterType::Attack);
  // A comma-separated list becomes the union of its flags, and an unknown name such as "Nap"
  // leaves None.
  EXPECT_EQ(Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "Poison,Sleep")->statusAilments(),
            StatusAilments::Poison | StatusAilments::Sleep);
  EXPECT_EQ(Build<Effects::StatusAilment>(SkillEffectType::StatusAilment, "Nap")->statusAilments(),
            StatusAilments::None);
  EXPECT_EQ(Build<Effects::ForceChangeSpecialState>(SkillEffectType::ForceChangeSpecialState, "2")->changeState(),
            SpecialState::Activation);
}

}  // namespace
}  // namespace Battle::Skill
