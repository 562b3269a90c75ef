// The trigger rows of the actor skill builder's tables: every recipe trigger kind with its class,
// and the one invoke-trigger kind.
#include "battle/actors/SpecialState.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/triggers/ChargeAttackEnd.h"
#include "battle/skill/triggers/OnAttack.h"
#include "battle/skill/triggers/OnBurstChargeEnd.h"
#include "battle/skill/triggers/OnBurstState.h"
#include "battle/skill/triggers/OnChangedSpecialState.h"
#include "battle/skill/triggers/OnInvoke.h"
#include "battle/skill/triggers/OnLinkAid.h"
#include "battle/skill/triggers/OnSkill.h"
#include "battle/skill/triggers/OnSomeday.h"
#include "battle/skill/triggers/OnTime.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "battle/skill/triggers/OnTurnSequence.h"

namespace Battle::Skill {
namespace {

using K = SkillEffectTriggerType;
using A = const SkillEffectTriggerArgs&;
using Made = std::shared_ptr<ISkillEffectTrigger>;
namespace T = Triggers;

// Each creator makes a new trigger per call and takes from its arguments at most `value`,
// converted to the type its class needs. Creators with an unnamed argument ignore whatever value
// the recipe holds.
const ActorSkillCreatorRegistration kTriggers([] {
  auto add = [](K kind, auto creator) { ActorSkillBuilder::AddTriggerCreator(kind, creator); };
  add(K::Never, [](A) -> Made { return std::make_shared<T::OnSomeday>(); });
  add(K::Invoke, [](A) -> Made { return std::make_shared<T::OnInvoke>(); });
  // The value is the interval in seconds: 5 gives a trigger that fires every 5 seconds of battle
  // time.
  add(K::Time, [](A a) -> Made { return std::make_shared<T::OnTime>(ChangeType<float>(a.value)); });
  // This kind has no class of its own: it is OnSkill built with a fixed 1.
  add(K::OneTime, [](A) -> Made { return std::make_shared<T::OnSkill>(1); });
  // With a value of 3 the trigger fires at every third turn that is not instant.
  add(K::TurnCount, [](A a) -> Made { return std::make_shared<T::OnTurnCount>(ChangeType<int32_t>(a.value)); });
  // The value is read as a phase of the turn, not as a number of turns.
  add(K::TurnSequence,
      [](A a) -> Made { return std::make_shared<T::OnTurnSequence>(ChangeType<TurnActionOrder>(a.value)); });
  // Start and end kinds share one class here and in the pairs below: true is passed for the start,
  // false for the end.
  add(K::AttackStart, [](A) -> Made { return std::make_shared<T::OnAttack>(true); });
  add(K::AttackEnd, [](A) -> Made { return std::make_shared<T::OnAttack>(false); });
  add(K::BurstStart, [](A) -> Made { return std::make_shared<T::OnBurstState>(true); });
  add(K::BurstEnd, [](A) -> Made { return std::make_shared<T::OnBurstState>(false); });
  add(K::LinkAidStart, [](A) -> Made { return std::make_shared<T::OnLinkAid>(true); });
  add(K::LinkAidEnd, [](A) -> Made { return std::make_shared<T::OnLinkAid>(false); });
  // Unlike the burst and link aid pairs, these two also need the value, which tells the special
  // state to watch.
  add(K::OnStartSpecialState,
      [](A a) -> Made { return std::make_shared<T::OnChangedSpecialState>(ChangeType<SpecialState>(a.value), true); });
  add(K::OnEndSpecialState,
      [](A a) -> Made { return std::make_shared<T::OnChangedSpecialState>(ChangeType<SpecialState>(a.value), false); });
  add(K::ChargeAttackEnd, [](A) -> Made { return std::make_shared<T::ChargeAttackEnd>(); });

  // Invoke triggers have their own kind enum, argument type and base class, so they cannot go
  // through `add`.
  ActorSkillBuilder::AddInvokeTriggerCreator(
      SkillInvokeTriggerType::OnBurstChargeEnd,
      [](const SkillInvokeTriggerArgs&) -> std::shared_ptr<ActorSkillInvokeTrigger> {
        return std::make_shared<T::OnBurstChargeEnd>();
      });
});

}  // namespace
}  // namespace Battle::Skill
