/*
 * Checks an effect with which one enemy wakes its downed allies, heals them and spends its own
 * gauge. The fixture sets up four enemies and one player, puts chosen actors into a long down and
 * applies the effect through its interface. The owner's gauge shows whether the effect did
 * anything: it drops to 0 after a rescue and keeps its 60 otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/actors/ActorHitProcessor.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/RecoveryEnemyFromDown.h"
#include "tests/battle/actors/SpecialStateFixture.h"
#include "tests/battle/skill/SkillFakes.h"

namespace Battle::testing {
namespace {

using Skill::Effects::RecoveryEnemyFromDown;

class RecoveryEnemyFromDownTest : public SpecialStateFixture {
 protected:
  void SetUp() override {
    SpecialStateFixture::SetUp();
    Skill::testing::FakeSkillBattleServices::Install();
    healer = Enemy("healer");
    first = Enemy("first");
    second = Enemy("second");
    standing = Enemy("standing");
    hero = MakeSpecial(Data(ActorType::Player, "hero"));
    hero->GetSceneObject()->AddComponent<ActorHitProcessor>();
    ToIdle();
    for (Actor* a : {healer, first, second, standing}) a->status()->SetHp(2000);
    // The gauge starts above 0 so that emptying it can be seen.
    Gauge(healer)->SetValue(60.0f);
  }
  Actor* Enemy(std::string name) {
    Actor* enemy = MakeSpecial(EnemyData(std::move(name), 7, 10000));
    enemy->GetSceneObject()->AddComponent<ActorHitProcessor>();
    return enemy;
  }
  static void Down(Actor* actor) { Special(actor)->ForceChangeSpecialState(SpecialState::LongDown); }
  static SpecialState State(Actor* actor) { return actor->status()->specialState(); }
  // Builds the effect from a recipe as a skill would; the result is null if the builder returns
  // another kind of effect.
  static std::shared_ptr<RecoveryEnemyFromDown> Made(Actor* owner) {
    Skill::SkillEffectArgs args;
    args.valueType = Skill::ValueType::Fixed;
    args.value = 500.0f;
    Skill::ActorSkillBuilder builder(owner);
    return std::dynamic_pointer_cast<RecoveryEnemyFromDown>(
        builder.CreateSkillEffect(Skill::SkillEffectType::RecoverEnemyFromDown, args));
  }

  Actor* healer = nullptr;
  Actor* first = nullptr;
  Actor* second = nullptr;
  Actor* standing = nullptr;
  Actor* hero = nullptr;
};

TEST_F(RecoveryEnemyFromDownTest, EveryAllyInALongDownGetsUpHealedAndTheOwnersGaugeEmpties) {
  Down(first);
  Down(second);
  auto effect = Made(healer);
  ASSERT_NE(effect, nullptr);
  // Each downed ally gains 500 × 2 = 1000, from 2000 to 3000. The healer is passed as the target
  // but is not healed itself.
  static_cast<Skill::ISkillEffect&>(*effect).Apply(healer, healer, 2.0f);
  EXPECT_EQ(State(first), SpecialState::None);
  EXPECT_EQ(State(second), SpecialState::None);
  EXPECT_EQ(first->status()->hp(), 3000) << "value × weight";
  EXPECT_EQ(second->status()->hp(), 3000);
  EXPECT_EQ(standing->status()->hp(), 2000) << "an ally on its feet is left alone";
  EXPECT_EQ(healer->status()->hp(), 2000);
  EXPECT_FLOAT_EQ(Gauge(healer)->Value(), 0.0f);
}

TEST_F(RecoveryEnemyFromDownTest, NothingHappensForADownedOwnerACharacterOrAllyWithoutHp) {
  Down(first);
  Down(healer);
  // Set again after the down, so the check below starts from a known value.
  Gauge(healer)->SetValue(60.0f);
  auto effect = Made(healer);
  static_cast<Skill::ISkillEffect&>(*effect).Apply(healer, healer, 1.0f);
  EXPECT_EQ(State(first), SpecialState::LongDown) << "an owner in a long down helps nobody";
  EXPECT_FLOAT_EQ(Gauge(healer)->Value(), 60.0f);

  // The downed enemy is even passed as the target, but a player as owner still does nothing.
  static_cast<Skill::ISkillEffect&>(*Made(hero)).Apply(hero, first, 1.0f);
  EXPECT_EQ(State(first), SpecialState::LongDown) << "only an enemy wakes its side";

  Down(second);
  second->status()->SetHp(0);
  // The healer is back on its feet, so its own down no longer explains why nothing happens; only
  // the 0 hp of both downed allies does.
  Special(healer)->RecoveryLongDownInstant();
  Gauge(healer)->SetValue(60.0f);
  first->status()->SetHp(0);
  static_cast<Skill::ISkillEffect&>(*effect).Apply(healer, healer, 1.0f);
  EXPECT_FLOAT_EQ(Gauge(healer)->Value(), 60.0f) << "allies at 0 hp are passed over";
}

}  // namespace
}  // namespace Battle::testing
