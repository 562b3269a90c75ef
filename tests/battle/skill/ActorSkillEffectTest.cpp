/*
 * Checks the typed layer that actor effects and triggers add on top of the general skill
 * interfaces. Calls that arrive with plain engine objects reach the typed Apply only when both
 * sides are actors, and the builder likewise passes on only effects and triggers of the actor
 * family. The creator tables are static and shared between tests, so a test that registers
 * creators copies the rows first and puts them back at the end. Doubles record the calls they
 * receive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/Skill.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill {
namespace {

// The using declarations bring in the base constructors and keep the other Apply overloads
// visible, which the override would otherwise hide.
class CountingEffect : public ActorSkillEffect {
 public:
  using ActorSkillEffect::ActorSkillEffect;
  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override { calls.push_back({&owner, &target, weight}); }
  struct Call {
    Actor* owner;
    Actor* target;
    float weight;
  };
  std::vector<Call> calls;
};

class CountingInvokeTrigger : public ActorSkillInvokeTrigger {
 public:
  void SetEnabled(bool value) override { enabled = value; }
  uint64_t AddOnEvent(std::function<void()> listener) override {
    listeners.push_back(std::move(listener));
    // The id is the listener's position counted from 1, so the first listener gets 1.
    return listeners.size();
  }
  bool enabled = false;
  std::vector<std::function<void()>> listeners;
};

class ActorSkillEffectTest : public testing::SkillActorFixture {};

TEST_F(ActorSkillEffectTest, AppliesOnlyBetweenActorsAndPassesTheWeight) {
  Actor* hero = Hero();
  Actor* slime = Enemy();
  CountingEffect effect(false);
  engine::Object stranger("not an actor");
  // Calling through the interface selects the overload that takes engine objects, which is the one
  // that checks for actors. The cases are a target that is no actor, an owner that is no actor,
  // and a null target; none may reach the recording override.
  ISkillEffect& untyped = effect;
  untyped.Apply(hero, &stranger, 1.0f);
  untyped.Apply(&stranger, slime, 1.0f);
  untyped.Apply(hero, nullptr, 1.0f);
  EXPECT_TRUE(effect.calls.empty());
  untyped.Apply(hero, slime, 2.5f);
  ASSERT_EQ(effect.calls.size(), 1u);
  EXPECT_EQ(effect.calls[0].target, slime);
  EXPECT_FLOAT_EQ(effect.calls[0].weight, 2.5f);
  EXPECT_FALSE(effect.CancelApply(*slime)) << "a living target is never skipped";
  EXPECT_FALSE(effect.IsFailedEffect(&stranger));
}

TEST_F(ActorSkillEffectTest, ABadEffectNeverFailsAndAFailureShowsTheMissOverTheTarget) {
  Actor* slime = Enemy();
  // The success odds are only 0.5, yet IsFailedEffect must still say false, because an effect
  // marked as bad is exempt from that check. FailedEffectAction is then called directly to see its
  // miss text.
  CountingEffect bad(0.5f, true, false);
  EXPECT_TRUE(bad.isGrantBadEffect);
  EXPECT_FLOAT_EQ(bad.applySuccessOdds(), 0.5f);
  EXPECT_FALSE(bad.IsFailedEffect(slime));
  bad.FailedEffectAction(slime);
  ASSERT_EQ(services->misses.size(), 1u);
  EXPECT_EQ(services->misses[0], slime);
}

TEST_F(ActorSkillEffectTest, AnInvokeTriggerListensOnlyWhenTheSkillHasOne) {
  auto trigger = std::make_shared<CountingInvokeTrigger>();
  Battle::Skill::Skill with(nullptr, nullptr, {}, trigger);
  int fired = 0;
  // One call must do two things, add the listener and enable the trigger. The listener is then run
  // by hand, since this trigger never fires by itself.
  with.SetInvokeTriggerEvent([&fired] { ++fired; });
  EXPECT_TRUE(trigger->enabled);
  ASSERT_EQ(trigger->listeners.size(), 1u);
  trigger->listeners[0]();
  EXPECT_EQ(fired, 1);
  // Without a trigger the same call has nothing to listen to and must simply return.
  Battle::Skill::Skill without(nullptr, nullptr, {}, nullptr);
  without.SetInvokeTriggerEvent([&fired] { ++fired; });
  EXPECT_TRUE(without.targetObjects().empty());
}

TEST_F(ActorSkillEffectTest, TheBuilderNarrowsEffectsAndFamiliesKeepTheDeclaredOrder) {
  auto& rows = ActorSkillBuilder::SkillEffectCreators().mutableRows();
  // A copy of the rows, not a reference, because the registrations below change the shared table
  // in place.
  const auto saved = rows;
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::ForceChangeSpecialState,
                                      [](const SkillEffectArgs&) { return std::make_shared<CountingEffect>(false); });
  // A group is a valid ISkillEffect but not an actor effect, so the creator itself succeeds and it
  // is the builder that must turn the result into null.
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::PoisonDamage, [](const SkillEffectArgs&) -> std::shared_ptr<ISkillEffect> {
    return std::make_shared<SkillEffectGroup>(std::vector<ISkillEffect*>{});
  });
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Heal,
                                      [](const SkillEffectArgs&) { return std::make_shared<CountingEffect>(false); });
  std::vector<SkillEffectType> order;
  for (const auto& [type, creator] : ActorSkillBuilder::SkillEffectCreators().rows()) order.push_back(type);
  auto at = [&order](SkillEffectType t) { return std::find(order.begin(), order.end(), t) - order.begin(); };
  // The creators were registered as ForceChangeSpecialState, PoisonDamage, Heal, but the rows must
  // come out as PoisonDamage, Heal, ForceChangeSpecialState. Position therefore does not depend on
  // when a creator was added.
  EXPECT_LT(at(SkillEffectType::PoisonDamage), at(SkillEffectType::Heal));
  EXPECT_LT(at(SkillEffectType::Heal), at(SkillEffectType::ForceChangeSpecialState));

  ActorSkillBuilder builder(Hero());
  EXPECT_NE(builder.CreateSkillEffect(SkillEffectType::Heal, {}), nullptr);
  EXPECT_EQ(builder.CreateSkillEffect(SkillEffectType::PoisonDamage, {}), nullptr)
      << "an effect outside the actor family is refused";
  // Must run so that other tests do not meet these creators. The checks above use EXPECT, which
  // carries on after a failure.
  rows = saved;
}

// Belongs to the actor family, so the builder accepts it. Apart from the event type it stores only
// the open effect it is given; the remaining overrides do nothing.
class FollowingTrigger : public ActorSkillEffectTrigger {
 public:
  bool enabled() const override { return false; }
  void SetEnabled(bool) override {}
  SkillEffectTrigger::EventType eventType() const override { return type; }
  void SetEventType(SkillEffectTrigger::EventType value) override { type = value; }
  uint64_t AddOnEvent(std::function<void()>) override { return 0; }
  void RemoveOnEvent(uint64_t) override {}
  void Clear() override {}
  void Reset() override {}
  void SetOpenEffect(ISkillEffect* effect) override { followed = effect; }
  SkillEffectTrigger::EventType type{};
  ISkillEffect* followed = nullptr;
};

TEST_F(ActorSkillEffectTest, TriggersAreBoundToTheOwnerTheirRecordAndTheOpenEffect) {
  auto& rows = ActorSkillBuilder::SkillEffectTriggerCreators().mutableRows();
  const auto saved = rows;
  ActorSkillBuilder::AddTriggerCreator(SkillEffectTriggerType::BurstEnd,
                                       [](const SkillEffectTriggerArgs&) { return std::make_shared<FollowingTrigger>(); });
  ActorSkillBuilder::AddTriggerCreator(SkillEffectTriggerType::BurstStart,
                                       [](const SkillEffectTriggerArgs&) { return std::make_shared<testing::FakeTrigger>(); });
  ActorSkillBuilder::AddTriggerCreator(SkillEffectTriggerType::RoundCount,
                                       [](const SkillEffectTriggerArgs&) { return std::make_shared<FollowingTrigger>(); });
  // Registering a creator for RoundCount leaves no entry behind, so the lookup gives null although
  // the call above was made.
  EXPECT_EQ(ActorSkillBuilder::SkillEffectTriggerCreators().Find(SkillEffectTriggerType::RoundCount), nullptr);

  Actor* hero = Hero();
  ActorSkillBuilder builder(hero);
  auto open = std::make_shared<CountingEffect>(false);
  // Opens the effect that triggers created next are tied to, so it has to come before
  // CreateSkillEffectTrigger. The first effect opened gets index 0.
  ASSERT_EQ(builder.BeginSkillEffect(open), 0);
  SkillEffectTriggerArgs args;
  args.type = SkillEffectTriggerType::BurstEnd;
  args.value = "2";
  auto made = builder.CreateSkillEffectTrigger(SkillEffectTriggerType::BurstEnd, args);
  auto* trigger = dynamic_cast<FollowingTrigger*>(made.get());
  ASSERT_NE(trigger, nullptr);
  // The creator ignores its arguments, so the record, the owner and the open effect found on the
  // trigger must all have been set by the builder.
  EXPECT_EQ(trigger->args.value, "2");
  EXPECT_EQ(trigger->actor.Get(), hero);
  EXPECT_EQ(trigger->followed, open.get());
  EXPECT_EQ(builder.CreateSkillEffectTrigger(SkillEffectTriggerType::BurstStart, args), nullptr)
      << "a trigger outside the actor family is refused";
  rows = saved;
}

}  // namespace
}  // namespace Battle::Skill
