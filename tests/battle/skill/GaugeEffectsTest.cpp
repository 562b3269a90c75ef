/*
 * Applies the skill effects that move the burst gauge, skill charge points, link supports and the
 * special charge gauge, and those that set special states. A test builds an effect from its
 * arguments, applies it with ApplyTo from an owner to a target, then reads the actors and the
 * recording fakes. Those records grow over a whole test, so later counts include what earlier
 * applications left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/effects/BurstCharge.h"
#include "battle/skill/effects/BurstKeepTurnCharge.h"
#include "battle/skill/effects/BurstLevel.h"
#include "battle/skill/effects/ChargeGaugeCharge.h"
#include "battle/skill/effects/ChargeGaugeMaxChange.h"
#include "battle/skill/effects/ChargeGaugeReset.h"
#include "battle/skill/effects/ForceChangeSpecialState.h"
#include "battle/skill/effects/MakeAllActivate.h"
#include "battle/skill/effects/SkillCharge.h"
#include "battle/turn/LinkSupportManager.h"
#include "tests/battle/skill/CatalogueFixture.h"

namespace Battle::Skill {
namespace {

// Adds builders for the actors and effects the tests repeat; the recording fakes they read are
// inherited.
class GaugeEffectsTest : public testing::TurnCatalogueFixture {
 protected:

  // A character with `slots` skill slots of `cost` CP each, slot 0 its burst skill.
  Actor* Fighter(int slots, int32_t cost = 4, std::string name = "fighter") {
    return WithSlots(ActorType::Player, slots, cost, std::move(name));
  }
  // An enemy whose special charger stands at `current` of `max`.
  SpecialCharger* Charger(Actor* enemy, int32_t current, int32_t max) {
    auto* charger = enemy->GetComponent<SpecialCharger>();
    // An enemy that already has a charger keeps it, so a second call only resets the numbers.
    if (!charger) charger = enemy->GetSceneObject()->AddComponent<SpecialCharger>();
    // Lowering the maximum can pull the current charge down with it, so the current value is set
    // last.
    charger->ChangeMaxChargeCount(max);
    charger->SetCurrent(current);
    return charger;
  }
  // The kind decides whose points move, the actor's own slots or the link supports, and the value
  // type decides how the value is read: as points, or as a percentage.
  std::shared_ptr<Effects::SkillCharge> Charge(SkillEffectType kind, ValueType valueType, float value) {
    SkillEffectArgs args;
    args.type = kind;
    args.valueType = valueType;
    args.value = value;
    return Build<Effects::SkillCharge>(args);
  }
  // The odds are a percentage and stay at 100 except where a test is about misses.
  std::shared_ptr<Effects::ChargeGaugeCharge> GaugeCharge(float value, float odds = 100.0f) {
    SkillEffectArgs args;
    args.type = SkillEffectType::ChargeGaugeCharge;
    args.value = value;
    args.applySuccessOdds = odds;
    return Build<Effects::ChargeGaugeCharge>(args);
  }
  static std::vector<int32_t> Cps(Actor* actor) {
    std::vector<int32_t> cps;
    for (const auto* slot : actor->status()->skills()) cps.push_back(slot->cp());
    return cps;
  }

};

// --- burst gauge -------------------------------------------------------------------------------

TEST_F(GaugeEffectsTest, BurstChargeNeedsAUsableBurstSkillOrAnAllBurstCharge) {
  Actor* hero = Fighter(2);
  auto charge = Build<Effects::BurstCharge>(SkillEffectType::BurstCharge, "", 30.0f);
  ApplyTo(*charge, hero, hero);
  EXPECT_FLOAT_EQ(Gauge(hero)->Value(), 30.0f);

  // Slot 0 holds the burst skill. Slot 1 stays enabled, so the test also shows that another usable
  // skill does not open the gauge.
  hero->status()->SetSkillEnabled(0, false);
  ApplyTo(*charge, hero, hero);
  EXPECT_FLOAT_EQ(Gauge(hero)->Value(), 30.0f) << "a sealed burst skill takes no charge";
  // The slot is still disabled here; the flag alone lets the second 30 in, from 30 to 60.
  hero->status()->allBurstCharging = true;
  ApplyTo(*charge, hero, hero);
  EXPECT_FLOAT_EQ(Gauge(hero)->Value(), 60.0f);
}

TEST_F(GaugeEffectsTest, BurstChargeFromACharacterAimingAtAResistantEnemyChargesNobody) {
  Actor* hero = Fighter(1);
  Actor* ally = Fighter(1, 4, "ally");
  Actor* slime = Enemy();
  auto& context = Battle::testing::FakeCombatContext::Install();
  context.weaknesses[slime] = 0;  // the hero's form (none) is not its weakness
  // The check looks at whom the owner aims at, not at who receives the charge: the hero targets
  // the slime while the ally is the one charged.
  hero->SetTarget(slime, true);
  auto charge = Build<Effects::BurstCharge>(SkillEffectType::BurstCharge, "", 30.0f);
  ApplyTo(*charge, hero, ally);
  EXPECT_FLOAT_EQ(Gauge(ally)->Value(), 0.0f);
  // The same effect now works with no weakness entry for the slime, so the entry was what blocked
  // it.
  context.weaknesses.clear();
  ApplyTo(*charge, hero, ally);
  EXPECT_FLOAT_EQ(Gauge(ally)->Value(), 30.0f);
}

TEST_F(GaugeEffectsTest, BurstLevelRoundsDownAndStartsTheLevelEmpty) {
  Actor* hero = Fighter(1);
  Gauge(hero)->SetValue(40.0f);
  auto up = Build<Effects::BurstLevel>(SkillEffectType::BurstLevel, "", 1.9f);
  EXPECT_EQ(up->amount(), 1);
  // Rounding goes down and not toward zero: -0.5 becomes -1, where a plain cast to int would give
  // 0.
  EXPECT_EQ(Build<Effects::BurstLevel>(SkillEffectType::BurstLevel, "", -0.5f)->amount(), -1);
  // The 40 already in the gauge is dropped with the level change and not carried into level 1.
  ApplyTo(*up, hero, hero);
  EXPECT_EQ(Gauge(hero)->Level(), 1);
  EXPECT_FLOAT_EQ(Gauge(hero)->Value(), 0.0f);

  SkillEffectArgs args;
  args.type = SkillEffectType::BurstKeepTurnCharge;
  args.maxCharge = false;
  args.turnChargeCount = 2;
  auto keep = Build<Effects::BurstKeepTurnCharge>(args);
  // A failed build gives null, so the test stops here before reading through the pointer. This
  // effect is only built, never applied.
  ASSERT_NE(keep, nullptr);
  EXPECT_FALSE(keep->maxCharge());
  EXPECT_EQ(keep->turnChargeCount(), 2);
}

// --- skill charge ------------------------------------------------------------------------------

TEST_F(GaugeEffectsTest, AFixedAbilityChargeMovesEverySlotAndShowsTheCoolTime) {
  Actor* hero = Fighter(4);
  hero->status()->SetCpAll(0);
  // One slot starts higher than the rest, so that moving by 1 can be told apart from setting all
  // slots to one value.
  hero->status()->SetCp(2, 3);
  std::vector<int32_t> charged;
  hero->events()->onChargedCoolTime().Add([&charged](int32_t n) { charged.push_back(n); });
  // The value is added with its sign: 0 becomes -1 and 3 becomes 2. The second application takes
  // slot 2 on to 1, while the others are already at the floor.
  auto charge = Charge(SkillEffectType::AbilityCharge, ValueType::Fixed, -1.0f);
  ApplyTo(*charge, hero, hero);
  EXPECT_EQ(Cps(hero), (std::vector<int32_t>{-1, -1, 2, -1}));
  ApplyTo(*charge, hero, hero);
  EXPECT_EQ(Cps(hero), (std::vector<int32_t>{-1, -1, 1, -1})) << "never below -1";
  ASSERT_EQ(effects->coolTimes.size(), 2u);
  // The display gets the amount without its sign, 1, while the onChargedCoolTime event passes on
  // the signed -1.
  EXPECT_EQ(effects->coolTimes[0], (std::pair<Actor*, int32_t>{hero, 1}));
  EXPECT_EQ(charged, (std::vector<int32_t>{-1, -1}));
  EXPECT_EQ(presentation->sounds, (std::vector<SEIndex>{SEIndex::SE_BTL_BUFF, SEIndex::SE_BTL_BUFF}));
}

TEST_F(GaugeEffectsTest, RateAndMaxRateChargesTruncatePerSlot) {
  Actor* hero = Fighter(2, 10);
  hero->status()->SetCp(0, 3);
  hero->status()->SetCp(1, 5);
  // Rate takes a percentage of the slot's own current points: half of 3 adds 1 and gives 4, half
  // of 5 adds 2 and gives 7.
  ApplyTo(*Charge(SkillEffectType::AbilityCharge, ValueType::Rate, 50.0f), hero, hero);
  EXPECT_EQ(Cps(hero), (std::vector<int32_t>{4, 7})) << "1.5 and 2.5 truncated";
  // MaxRate takes its percentage of the slot's cost, so both slots gain the same 2: 4 becomes 6
  // and 7 becomes 9.
  ApplyTo(*Charge(SkillEffectType::AbilityCharge, ValueType::MaxRate, 25.0f), hero, hero);
  EXPECT_EQ(Cps(hero), (std::vector<int32_t>{6, 9})) << "a quarter of 10, truncated";
  EXPECT_TRUE(effects->coolTimes.empty()) << "only a fixed charge shows the cool time";

  auto unknown = Charge(SkillEffectType::AbilityCharge, static_cast<ValueType>(9), 50.0f);
  ApplyTo(*unknown, hero, hero);
  EXPECT_EQ(Cps(hero), (std::vector<int32_t>{6, 9}));
  // The three sounds are those of the two charges above and this one.
  EXPECT_EQ(presentation->sounds.size(), 3u) << "any other value type only plays the sound";
}

TEST_F(GaugeEffectsTest, LinkSupportChargesMoveEveryLinkSupport) {
  // The effect is handed only the hero, so it has to find this manager by itself; creating it in
  // the scene is enough.
  auto* links = engine::SceneObject::Create("LinkSupportManager")->AddComponent<LinkSupportManager>();
  LinkSupportManager::LinkSupportAction entry;
  entry.skillData.cost = 4;
  entry.skillData.initialCost = 0;
  links->Initialize({entry, entry});
  links->SetCp(0, 2);
  links->SetCp(1, 0);
  Actor* hero = Fighter(1);
  hero->status()->SetCpAll(0);
  // A fixed charge adds the same point to both entries: 2 becomes 3 and 0 becomes 1.
  ApplyTo(*Charge(SkillEffectType::LinkSupportCharge, ValueType::Fixed, 1.0f), hero, hero);
  EXPECT_EQ(links->GetSkillStatus(0)->cp(), 3);
  EXPECT_EQ(links->GetSkillStatus(1)->cp(), 1);
  EXPECT_TRUE(effects->coolTimes.empty());
  // Half of the cost of 4 is 2 points. Entry 0 would reach 5 and stops at 4, and entry 1 goes from
  // 1 to 3.
  ApplyTo(*Charge(SkillEffectType::LinkSupportCharge, ValueType::MaxRate, 50.0f), hero, hero);
  EXPECT_EQ(links->GetSkillStatus(0)->cp(), 4) << "clamped to the maximum";
  EXPECT_EQ(links->GetSkillStatus(1)->cp(), 3);
  EXPECT_EQ(Cps(hero), std::vector<int32_t>{0}) << "the actor's own slots stay";
}

// --- special charge gauge ----------------------------------------------------------------------

TEST_F(GaugeEffectsTest, AGaugeChargeIsClampedAndAnnouncedOverTheOwner) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy();
  SpecialCharger* charger = Charger(slime, 1, 5);
  // 1 - 2 would be -1, so the gauge stops at 0. The lowering still counts as one balk.
  ApplyTo(*GaugeCharge(-2.0f), hero, slime);
  EXPECT_EQ(charger->current(), 0);
  EXPECT_EQ(slime->status()->specialChargeBalkCount, 1);
  ASSERT_EQ(effects->texts.size(), 1u);
  // The text appears over the hero, who owns the effect, although it is the slime's gauge that
  // changed.
  EXPECT_EQ(effects->texts[0].actor, hero);
  EXPECT_EQ(effects->texts[0].text, "fly_text_other_charge_turn↓");
  EXPECT_FALSE(effects->texts[0].good);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_DEBUFF});

  // The balk count feeds the odds of later charges, so it is cleared to let the second charge
  // start from the same count as the first.
  slime->status()->specialChargeBalkCount = 0;
  ApplyTo(*GaugeCharge(10.0f), hero, slime);
  // 0 + 10 is cut to the maximum of 5.
  EXPECT_EQ(charger->current(), 5);
  EXPECT_EQ(effects->texts[1].text, "fly_text_other_charge_turn↑");
  EXPECT_TRUE(effects->texts[1].good);
  EXPECT_EQ(presentation->sounds.size(), 1u) << "a gain plays no debuff sound";
  EXPECT_TRUE(effects->made.size() <= 1u);
}

TEST_F(GaugeEffectsTest, ALoweredChargeSpawnsTheSettingsEffectWithTheModelsScale) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy("big slime");
  Charger(slime, 3, 5);
  effects->settings.chargeGaugeCharge = "eff_charge_down";
  // The two lists are read in parallel: "big slime" is the key at index 1, so its scale is the
  // value at index 1, 2.0.
  effects->settings.fixBuffEffectScaleKeyList = {"small slime", "big slime"};
  effects->settings.fixBuffEffectScaleValueList = {0.5f, 2.0f};
  ApplyTo(*GaugeCharge(-1.0f), hero, slime);
  ASSERT_EQ(effects->made.size(), 1u);
  EXPECT_EQ(effects->made[0].templateName, "eff_charge_down");
  EXPECT_EQ(effects->made[0].actor, slime);
  EXPECT_FLOAT_EQ(effects->made[0].scale.y, 2.0f);
  EXPECT_TRUE(effects->made[0].useScale);

  Actor* other = Enemy("other", 1);
  Charger(other, 3, 5);
  ApplyTo(*GaugeCharge(-1.0f), hero, other);
  ASSERT_EQ(effects->made.size(), 2u);
  // "other" has no key in the list, so the effect is made at scale 1 with useScale off.
  EXPECT_FLOAT_EQ(effects->made[1].scale.x, 1.0f);
  EXPECT_FALSE(effects->made[1].useScale);
}

TEST_F(GaugeEffectsTest, ALoweredChargeWithoutSettingsOrTemplateStillCharges) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy();
  SpecialCharger* charger = Charger(slime, 3, 5);
  // Two separate reasons for making no visual effect follow: first no settings at all, then
  // settings whose template name is empty. The gauge goes from 3 to 2 and then to 1 all the same.
  effects->hasSettings = false;
  ApplyTo(*GaugeCharge(-1.0f), hero, slime);
  EXPECT_EQ(charger->current(), 2);
  effects->hasSettings = true;
  effects->settings.chargeGaugeCharge.clear();
  slime->status()->specialChargeBalkCount = 0;
  ApplyTo(*GaugeCharge(-1.0f), hero, slime);
  EXPECT_EQ(charger->current(), 1);
  EXPECT_TRUE(effects->made.empty());
  EXPECT_EQ(effects->texts.size(), 2u) << "only the visual effect is skipped";
  EXPECT_EQ(presentation->sounds.size(), 2u);
}

TEST_F(GaugeEffectsTest, EachBalkHalvesThenThirdsTheNextOddsAndAMissChangesNothing) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy();
  SpecialCharger* charger = Charger(slime, 5, 6);
  // The odds are divided by one more than the balks so far: 1.5, then 1.5 / 2 = 0.75, then 1.5 / 3
  // = 0.5.
  auto balk = GaugeCharge(-1.0f, 50.0f);  // odds 1.5 at first
  ApplyTo(*balk, hero, slime);
  // Odds of 1 or more succeed without drawing a random number.
  EXPECT_EQ(random->valueDraws, 0);
  // A draw above the odds misses, so 0.76 fails against 0.75. Since a miss adds no balk, the odds
  // are still 0.75 for the next draw, and 0.74 succeeds.
  random->values = {0.76f};  // odds 0.75 now
  ApplyTo(*balk, hero, slime);
  EXPECT_EQ(services->misses, std::vector<Actor*>{slime});
  EXPECT_EQ(slime->status()->specialChargeBalkCount, 1) << "a miss counts no balk";
  EXPECT_EQ(charger->current(), 4);
  random->values = {0.74f};
  ApplyTo(*balk, hero, slime);
  EXPECT_EQ(charger->current(), 3);
  // Two balks have landed, so 0.51 just misses against 0.5 and the gauge stays at 3.
  random->values = {0.51f};  // odds 0.5 after two balks
  ApplyTo(*balk, hero, slime);
  EXPECT_EQ(charger->current(), 3);
}

TEST_F(GaugeEffectsTest, TheGaugeCanBeEmptiedAndGivenANewMaximum) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy();
  SpecialCharger* charger = Charger(slime, 4, 5);
  // 3.7 is cut to 3. Bringing the maximum from 5 down to 3 also pulls the current charge down from
  // 4 to 3.
  auto maxChange = Build<Effects::ChargeGaugeMaxChange>(SkillEffectType::ChargeGaugeMaxChange, "", 3.7f);
  EXPECT_EQ(maxChange->changeCount(), 3);
  ApplyTo(*maxChange, hero, slime);
  EXPECT_EQ(charger->max(), 3);
  EXPECT_EQ(charger->current(), 3);
  ApplyTo(*Build<Effects::ChargeGaugeMaxChange>(SkillEffectType::ChargeGaugeMaxChange, "", 0.0f), hero, slime);
  EXPECT_EQ(charger->max(), 1) << "a maximum of 0 becomes 1";
  ApplyTo(*Build<Effects::ChargeGaugeReset>(SkillEffectType::ChargeGaugeReset), hero, slime);
  EXPECT_EQ(charger->current(), 0);
}

// --- special states ----------------------------------------------------------------------------

TEST_F(GaugeEffectsTest, ForcingASpecialStateActsOnEnemiesOnly) {
  Actor* hero = Fighter(1);
  Actor* slime = Enemy();
  auto* special = slime->GetSceneObject()->AddComponent<SpecialAction>();
  // The hero gets the component too, so its unchanged state below is not due to a missing
  // SpecialAction.
  hero->GetSceneObject()->AddComponent<SpecialAction>();
  // The state to force is given by name in the effect's string argument.
  auto force = Build<Effects::ForceChangeSpecialState>(SkillEffectType::ForceChangeSpecialState, "LongDown");
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->changeState(), SpecialState::LongDown);
  ApplyTo(*force, slime, hero);
  EXPECT_EQ(hero->status()->specialState(), SpecialState::None);
  ApplyTo(*force, hero, slime);
  EXPECT_EQ(slime->status()->specialState(), SpecialState::LongDown);
  (void)special;
}

TEST_F(GaugeEffectsTest, MakeAllActiveActivatesEveryReadyMemberOfAnEnemysSide) {
  Actor* leader = Enemy("leader");
  Actor* ready = Enemy("ready", 1);
  Actor* down = Enemy("down", 2);
  Actor* off = Enemy("off", 3);
  for (Actor* enemy : {leader, ready, down, off}) enemy->GetSceneObject()->AddComponent<SpecialAction>();
  // Two members are not ready, for different reasons: one is already in another special state, the
  // other has its SpecialAction switched off.
  down->status()->SetSpecialState(SpecialState::LongDown);
  off->GetComponent<SpecialAction>()->SetEnabled(false);
  Actor* hero = Fighter(1);
  auto call = Build<Effects::MakeAllActivate>(SkillEffectType::MakeAllActive);
  ApplyTo(*call, hero, leader);
  EXPECT_EQ(leader->status()->specialState(), SpecialState::None) << "a character's call does nothing";
  // The side comes from the owner, not the target: the leader applies the call to the hero, and
  // the leader's own side activates.
  ApplyTo(*call, leader, hero);
  EXPECT_EQ(leader->status()->specialState(), SpecialState::Activation);
  EXPECT_EQ(ready->status()->specialState(), SpecialState::Activation);
  // Activation also raises the burst gauge to level 1, while the skipped member stays at level 0.
  EXPECT_EQ(Gauge(ready)->Level(), 1);
  EXPECT_EQ(down->status()->specialState(), SpecialState::LongDown);
  EXPECT_EQ(off->status()->specialState(), SpecialState::None);
  EXPECT_EQ(Gauge(off)->Level(), 0);
  EXPECT_EQ(hero->status()->specialState(), SpecialState::None);
}

}  // namespace
}  // namespace Battle::Skill
