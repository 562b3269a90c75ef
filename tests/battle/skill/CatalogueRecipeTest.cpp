/*
 * Builds one skill from a JSON recipe, fires it once for a player facing two enemies, and checks
 * what each side ends up with. Gauges, CP and the attack baselines are set or read before the
 * skill fires, because the checks compare against those starting values. The recipe's second group
 * names its own target, so its CP gain lands on the caster while the first group's effects land on
 * the opponents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"
#include "tests/battle/skill/CatalogueFixture.h"

namespace Battle::Skill {
namespace {

// A stored recipe built by the real builder and fired as an action script fires it: the
// catalogue's rows, targets and invokers together on real actors.
class CatalogueRecipeTest : public testing::TurnCatalogueFixture {
 protected:
  static float Value(Actor* actor, ActorParameterType type) {
    return (*actor->status()->parameters())[type]->floatValue();
  }
  Actor* Fighter(std::string name, int32_t memberId) {
    ActorData data = Data(ActorType::Player, std::move(name));
    data.memberId = memberId;
    // Two slots let the CP check at the end show that the gain reaches both of them.
    for (int i = 0; i < 2; ++i) data.activeSkills.push_back(Skill(4, 0));
    return ActorFixture::Make(data);
  }

};

// Debuffs and a charge-gauge balk on every opponent, then a CP gain on the caster.
constexpr const char* kRecipe = R"({
  "name": "weaken and hasten",
  "target": {"type": 4},
  "groups": [
    {"effects": [
       {"effect": {"type": 31, "target": "Attack", "valueType": 2, "value": 20, "applySuccessOdds": 100}},
       {"effect": {"type": 103, "value": -2, "applySuccessOdds": 100}}
    ]},
    {"target": {"type": 1},
     "effects": [{"effect": {"type": 101, "valueType": 1, "value": 1}}]}
  ]
})";

TEST_F(CatalogueRecipeTest, ARecipeSkillAppliesItsCatalogueEffectsToTheTargetsItResolves) {
  Actor* hero = Fighter("hero", 0);
  Actor* slime = Enemy("slime", 1);
  Actor* bat = Enemy("bat", 2);
  for (Actor* enemy : {slime, bat}) {
    // Starting at 3 of 5 keeps the balk of 2 clear of either end of the gauge: 3 - 2 = 1, so
    // clamping can't hide a wrong amount.
    auto* charger = enemy->GetSceneObject()->AddComponent<SpecialCharger>();
    charger->ChangeMaxChargeCount(5);
    charger->SetCurrent(3);
  }
  hero->status()->SetCpAll(0);
  const float heroAttack = Value(hero, ActorParameterType::Attack);
  // This also serves as the baseline for the bat, so both enemies must start with equal attack.
  const float slimeAttack = Value(slime, ActorParameterType::Attack);

  auto recipe = SkillRecipe::FromJson(kRecipe);
  ASSERT_NE(recipe, nullptr);
  auto skill = recipe->Build(hero, false);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->Invoke(1.0f), 2) << "each group is one step";

  EXPECT_EQ(random->valueDraws, 0) << "sure odds draw nothing";
  for (Actor* enemy : {slime, bat}) {
    // The debuff's value of 20 works as a percentage: 1 - 20 / 100 = 0.8 of the starting attack.
    EXPECT_FLOAT_EQ(Value(enemy, ActorParameterType::Attack), slimeAttack * 0.8f);
    EXPECT_EQ(enemy->GetComponent<SpecialCharger>()->current(), 1);
    EXPECT_EQ(enemy->status()->specialChargeBalkCount, 1);
  }
  EXPECT_FLOAT_EQ(Value(hero, ActorParameterType::Attack), heroAttack) << "the caster is no opponent";
  ASSERT_EQ(effects->texts.size(), 2u) << "one balk text per opponent, over the caster";
  EXPECT_EQ(effects->texts[0].actor, hero);
  EXPECT_EQ(effects->texts[1].actor, hero);
  std::vector<int32_t> cps;
  for (const auto* slot : hero->status()->skills()) cps.push_back(slot->cp());
  EXPECT_EQ(cps, (std::vector<int32_t>{1, 1}));
  ASSERT_EQ(effects->coolTimes.size(), 1u);
  // The charge is reported once for the actor, not per slot, and with its sign turned: a gain of 1
  // CP is recorded as -1.
  EXPECT_EQ(effects->coolTimes[0], (std::pair<Actor*, int32_t>{hero, -1}));
  // Two debuff sounds from the balks, then the charge's buff sound.
  ASSERT_FALSE(presentation->sounds.empty());
  EXPECT_EQ(presentation->sounds.back(), SEIndex::SE_BTL_BUFF);
}

}  // namespace
}  // namespace Battle::Skill
