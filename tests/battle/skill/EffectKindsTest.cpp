// The kinds an effect answers for itself must be what a cast would find, for every class the
// builder makes and for classes derived from them; and an invoker's walk over its targets'
// objects, kept on the stack for a few, must see the objects as they stood when it began.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillTarget.h"
#include "battle/skill/SkillEffectGroup.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/SkillTarget.h"
#include "battle/skill/effects/Parameter.h"
#include "battle/skill/effects/Passive.h"
#include "battle/skill/effects/StatusAilment.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/skill/SkillFakes.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill::testing {
namespace {

constexpr SkillEffectType kEveryType[] = {
    SkillEffectType::Damage,
    SkillEffectType::PoisonDamage,
    SkillEffectType::Heal,
    SkillEffectType::HealForward,
    SkillEffectType::HealBackward,
    SkillEffectType::Revive,
    SkillEffectType::Drain,
    SkillEffectType::LinkAid,
    SkillEffectType::Regenerate,
    SkillEffectType::BurstCharge,
    SkillEffectType::BurstLevel,
    SkillEffectType::BurstKeepTurnCharge,
    SkillEffectType::Buff,
    SkillEffectType::Debuff,
    SkillEffectType::StatusAilment,
    SkillEffectType::BaseUp,
    SkillEffectType::BaseDown,
    SkillEffectType::Shield,
    SkillEffectType::DamageTaken,
    SkillEffectType::RemoveBuff,
    SkillEffectType::RemoveAllBuffs,
    SkillEffectType::RemoveDebuff,
    SkillEffectType::RemoveAllDebuffs,
    SkillEffectType::RemoveParameterEffect,
    SkillEffectType::RemoveAllParameterEffects,
    SkillEffectType::RemoveBadStatusAilment,
    SkillEffectType::RemoveBadAllStatusAilments,
    SkillEffectType::RemoveAllDebuffsAndBadStatusAilments,
    SkillEffectType::Scapegoat,
    SkillEffectType::AbilityCharge,
    SkillEffectType::LinkSupportCharge,
    SkillEffectType::ChargeGaugeCharge,
    SkillEffectType::HateCharge,
    SkillEffectType::ChargeGaugeReset,
    SkillEffectType::ChargeGaugeMaxChange,
    SkillEffectType::ActionDisable,
    SkillEffectType::ActiveSkillDisable,
    SkillEffectType::BuddySkillDisable,
    SkillEffectType::BurstSkillDisable,
    SkillEffectType::AttackRandom,
    SkillEffectType::DebuffDisable,
    SkillEffectType::BadStatusAilmentsDisable,
    SkillEffectType::DebuffAndBadStatusAilmentsDisable,
    SkillEffectType::AbilityFailOddsVariation,
    SkillEffectType::Passive,
    SkillEffectType::HpCost,
    SkillEffectType::InvokeEnemy,
    SkillEffectType::MakeAllActive,
    SkillEffectType::RecoverEnemyFromDown,
    SkillEffectType::ForceChangeSpecialState,
};

// Kinds reached only through a base: what the actor's status is handed by tests and tools.
struct LaterPassive : Effects::Passive {
  LaterPassive() : Effects::Passive(ActorParameterType::Attack, 5.0f) {}
};
struct LaterAilment : Effects::StatusAilment {
  LaterAilment() : Effects::StatusAilment(StatusAilments::Poison, 1.0f, 100.0f, 0.0f, 0.0f) {}
};
struct LaterParameter : Effects::Parameter {
  LaterParameter()
      : Effects::Parameter(ActorParameterType::Attack, ValueType::Fixed, 1.0f, false, true, 100.0f, false) {}
};
struct LaterOfLater : LaterPassive {};

class EffectKindsTest : public SkillActorFixture {};

TEST_F(EffectKindsTest, EveryEffectClassAnswersItsKindsAsTheCastWould) {
  struct Made {
    std::string name;
    std::shared_ptr<ISkillEffect> effect;
  };
  std::vector<Made> made;
  Actor* hero = Hero();
  ActorSkillBuilder builder(hero);
  for (SkillEffectType type : kEveryType) {
    SkillEffectArgs args;
    args.type = type;
    args.value = 10.0f;
    args.valueUpperLimit = 50.0f;
    args.applySuccessOdds = 100.0f;
    args.target = "Attack";
    // The builder's base makes the class; the actor builder keeps only actor effects.
    if (auto effect = builder.ActorSkillBuilderBase::CreateSkillEffect(type, args))
      made.push_back({"type " + std::to_string(static_cast<int32_t>(type)), std::move(effect)});
  }
  // Every kind the builder knows makes a class, so the table covers all of them.
  ASSERT_EQ(made.size(), std::size(kEveryType));
  made.push_back({"LaterPassive", std::make_shared<LaterPassive>()});
  made.push_back({"LaterAilment", std::make_shared<LaterAilment>()});
  made.push_back({"LaterParameter", std::make_shared<LaterParameter>()});
  made.push_back({"LaterOfLater", std::make_shared<LaterOfLater>()});
  made.push_back({"group", std::make_shared<SkillEffectGroup>(std::vector<ISkillEffect*>{made[0].effect.get()})});
  made.push_back({"recording", std::make_shared<RecordingEffect>()});

  int passives = 0, ailments = 0, parameters = 0;
  for (const auto& [name, effect] : made) {
    SCOPED_TRACE(name);
    const ISkillEffect* e = effect.get();
    EXPECT_EQ(e->AsPassive(), dynamic_cast<const Effects::Passive*>(e));
    EXPECT_EQ(e->AsStatusAilment(), dynamic_cast<const Effects::StatusAilment*>(e));
    EXPECT_EQ(e->AsParameter(), dynamic_cast<const Effects::Parameter*>(e));
    EXPECT_EQ(effect->AsActorSkillEffect(), dynamic_cast<ActorSkillEffect*>(effect.get()));
    passives += e->AsPassive() != nullptr;
    ailments += e->AsStatusAilment() != nullptr;
    parameters += e->AsParameter() != nullptr;
  }
  // Passive and its two subclasses; StatusAilment and one; Buff, Debuff, BaseUp, BaseDown and one.
  EXPECT_EQ(passives, 3);
  EXPECT_EQ(ailments, 2);
  EXPECT_EQ(parameters, 5);
}

// A target over plain objects whose update chooses the listed ones.
class ChosenTarget : public SkillTarget<engine::Object> {
 public:
  void Update(engine::Object&) override { SetObjectsOf(chosen); }
  std::vector<Actor*> Targets(engine::Object&) override { return {}; }
  void Aim(std::vector<engine::Object*> objects) { SetObjectsOf(objects); }
  std::vector<engine::Object*> chosen;
};

TEST_F(EffectKindsTest, EveryTargetClassAnswersWhetherItIsAnActorTargetAsTheCastWould) {
  struct Made {
    std::string name;
    std::shared_ptr<ISkillTarget> target;
  };
  std::vector<Made> made;
  ActorSkillBuilder builder(Hero());
  for (int32_t type = 0; type <= static_cast<int32_t>(SkillEffectTargetType::SkillTarget); ++type) {
    SkillTargetArgs args;
    args.type = static_cast<SkillEffectTargetType>(type);
    // The builder's base makes the class; the actor builder keeps only actor targets.
    if (auto target = builder.ActorSkillBuilderBase::CreateSkillEffectTarget(args.type, args))
      made.push_back({"type " + std::to_string(type), std::move(target)});
  }
  ASSERT_GE(made.size(), 5u);
  made.push_back({"chosen", std::make_shared<ChosenTarget>()});
  made.push_back({"fixed", std::make_shared<FixedTarget>()});
  int actorTargets = 0;
  for (const auto& [name, target] : made) {
    SCOPED_TRACE(name);
    EXPECT_EQ(target->AsActorSkillTarget(), dynamic_cast<ActorSkillTarget*>(target.get()));
    actorTargets += target->AsActorSkillTarget() != nullptr;
  }
  EXPECT_EQ(actorTargets, static_cast<int>(made.size()) - 2);
}

// Re-aims its target at the first object it lands on, as an effect that moves the skill's aim.
class ReaimingEffect : public RecordingEffect {
 public:
  void Apply(engine::Object* owner, engine::Object* target, float weight) override {
    RecordingEffect::Apply(owner, target, weight);
    if (aim && applied.size() == 1) aim->Aim({});
  }
  ChosenTarget* aim = nullptr;
};

class InvokerTargetsTest : public engine::testing::EngineTest {
 protected:
  std::vector<std::unique_ptr<engine::Object>> MakeObjects(int count) {
    std::vector<std::unique_ptr<engine::Object>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<engine::Object>("o" + std::to_string(i)));
    return objects;
  }
  engine::Object owner{"owner"};
};

TEST_F(InvokerTargetsTest, EveryAimedObjectIsReachedEvenWhenTheFirstApplicationReaims) {
  // Around the room the invoker keeps on the stack (16), and none at all.
  for (int count : {0, 1, 3, 15, 16, 17, 40}) {
    SCOPED_TRACE(count);
    auto objects = MakeObjects(count);
    std::vector<engine::Object*> raw;
    for (auto& o : objects) raw.push_back(o.get());

    for (bool throughConditionTarget : {false, true}) {
      SCOPED_TRACE(throughConditionTarget);
      auto target = std::make_shared<ChosenTarget>();
      target->chosen = raw;
      auto effect = std::make_shared<ReaimingEffect>();
      effect->aim = target.get();
      auto condition = std::make_shared<TableCondition>();
      std::shared_ptr<ChosenTarget> conditionTarget;
      if (throughConditionTarget) {
        // The conditions see every object of the condition target, then the effect lands.
        conditionTarget = std::make_shared<ChosenTarget>();
        conditionTarget->chosen = raw;
      }
      SkillEffectInvoker invoker(effect, target, {condition}, conditionTarget);

      EXPECT_EQ(invoker.Invoke(&owner, 1.0f), count > 0);
      std::vector<engine::Object*> landed;
      for (const auto& a : effect->applied) landed.push_back(a.target);
      EXPECT_EQ(landed, raw);
      std::vector<engine::Object*> judged;
      for (const auto& s : condition->seen) judged.push_back(s.target);
      if (throughConditionTarget) {
        // Once per landing, each time over the whole condition target.
        EXPECT_EQ(judged.size(), raw.size() * raw.size());
      } else {
        EXPECT_EQ(judged, raw);
      }
    }
  }
}

TEST_F(InvokerTargetsTest, ADestroyedObjectStillCountsAsNullInTheCopy) {
  auto objects = MakeObjects(20);
  ChosenTarget target;
  for (auto& o : objects) target.chosen.push_back(o.get());
  target.Update(owner);
  objects[2].reset();
  objects[18].reset();
  const std::vector<engine::Object*> listed = target.objects();
  for (std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{19}, std::size_t{20}, std::size_t{32}}) {
    SCOPED_TRACE(room);
    std::vector<engine::Object*> out(room, &owner);
    EXPECT_EQ(target.CopyObjects(out), listed.size());
    for (std::size_t i = 0; i < room; ++i) EXPECT_EQ(out[i], i < listed.size() ? listed[i] : &owner);
  }
  EXPECT_EQ(listed[2], nullptr);
  EXPECT_EQ(listed[18], nullptr);
}

}  // namespace
}  // namespace Battle::Skill::testing
