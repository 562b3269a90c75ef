/*
 * Turns skill records into skill objects through shared tables that map a kind to a creator
 * function. Creating a builder makes sure the target, condition and selector tables are filled,
 * while effect and trigger rows arrive through the Add functions. Initialize clears the builder
 * and passes each record to AddSkillEffect, which begins the effect, sets its target, adds
 * conditions and triggers, and then finishes it. The Create overrides let the base make the
 * object, drop it if it is not of the actor family, and otherwise complete it with its args, apart
 * from effects, which pass through as made.
 */
#include "battle/skill/ActorSkillBuilder.h"

#include <algorithm>
#include <array>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectCondition.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/ActorSkillTarget.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/conditions/ActorIdentity.h"
#include "battle/skill/conditions/BurstLevel.h"
#include "battle/skill/conditions/HpRate.h"
#include "battle/skill/conditions/Parameter.h"
#include "battle/skill/conditions/ParameterEffect.h"
#include "battle/skill/conditions/ParameterEffectCount.h"
#include "battle/skill/conditions/Random.h"
#include "battle/skill/conditions/StatusAilment.h"
#include "battle/skill/conditions/StatusAilmentCount.h"
#include "battle/skill/targets/ActorSelf.h"
#include "battle/skill/targets/ActorSkillTargetReference.h"
#include "battle/skill/targets/selectors/ActorParameter.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "battle/skill/targets/selectors/FirstAlly.h"
#include "battle/skill/targets/selectors/StatusAilment.h"
#include "battle/skill/targets/selectors/UISelect.h"

namespace Battle::Skill {

namespace {

using E = SkillEffectType;
// A kind's position here is its sort rank, so moving an entry changes the row order of the effect
// table. A new kind left out of the list still works but sorts after these.
constexpr std::array kEffectOrder{
    E::Damage, E::PoisonDamage, E::Heal, E::HealForward, E::HealBackward, E::Revive, E::Drain, E::LinkAid,
    E::Regenerate, E::BurstCharge, E::BurstLevel, E::BurstKeepTurnCharge, E::Buff, E::Debuff, E::StatusAilment,
    E::BaseUp, E::BaseDown, E::Shield, E::DamageTaken, E::RemoveBuff, E::RemoveAllBuffs, E::RemoveDebuff,
    E::RemoveAllDebuffs, E::RemoveParameterEffect, E::RemoveAllParameterEffects, E::RemoveBadStatusAilment,
    E::RemoveBadAllStatusAilments, E::RemoveAllDebuffsAndBadStatusAilments, E::Scapegoat, E::AbilityCharge,
    E::LinkSupportCharge, E::ChargeGaugeCharge, E::HateCharge, E::ChargeGaugeReset, E::ChargeGaugeMaxChange,
    E::ActionDisable, E::ActiveSkillDisable, E::BuddySkillDisable, E::BurstSkillDisable, E::AttackRandom,
    E::DebuffDisable, E::BadStatusAilmentsDisable, E::DebuffAndBadStatusAilmentsDisable,
    E::AbilityFailOddsVariation, E::Passive, E::HpCost, E::InvokeEnemy, E::MakeAllActive, E::RecoverEnemyFromDown,
    E::ForceChangeSpecialState};

using T = SkillEffectTriggerType;
// RoundCount is absent, in step with AddTriggerCreator, which refuses a row for it.
constexpr std::array kTriggerOrder{T::Never,        T::Invoke,     T::Time,          T::OneTime,
                                   T::TurnCount,    T::TurnSequence, T::AttackStart, T::AttackEnd,
                                   T::BurstStart,   T::BurstEnd,   T::LinkAidStart,  T::LinkAidEnd,
                                   T::OnStartSpecialState, T::OnEndSpecialState, T::ChargeAttackEnd};

// Keeps a table's rows in the declared order of its kinds; unlisted kinds go last.
template <class Table, class Kind, size_t N>
void SortRows(Table& table, const std::array<Kind, N>& order) {
  // The rank is the index in the order array. A kind that is not found gives end, and so N: among
  // the 15 trigger kinds Never ranks 0, Invoke ranks 1 and an unlisted kind ranks 15.
  auto rank = [&order](Kind kind) {
    const auto it = std::find(order.begin(), order.end(), kind);
    return static_cast<size_t>(it - order.begin());
  };
  // The sort is stable, so rows of equal rank, such as two unlisted kinds, keep the order they
  // were added in.
  std::stable_sort(table.mutableRows().begin(), table.mutableRows().end(),
                   [&rank](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
}

// Wraps a status getter as a function of the actor. An actor without a status reads as zero, so
// callers need no null check of their own.
template <class V>
std::function<V(Actor&)> StatusValue(V (ActorStatus::*read)() const) {
  return [read](Actor& actor) {
    ActorStatus* status = actor.status();
    return status ? (status->*read)() : V{};
  };
}

void AddParameterSelectors() {
  auto& table = ActorSkillBuilder::ActorParameterSelectors();
  using P = ActorParameterType;
  using Sel = Targets::ActorGroup::IActorSelector;
  // The row stores a creator rather than a selector, because the selection order is known only
  // when a target is made. The getter is captured by value since the row outlives this call. Only
  // Higher passes true; any other order passes false.
  auto intRow = [&table](P type, int32_t (ActorStatus::*read)() const) {
    auto value = StatusValue(read);
    table.Add(type, [value](SkillEffectTargetSelectionOrder order) -> std::shared_ptr<Sel> {
      return std::make_shared<Targets::Selectors::ActorParameter<int32_t>>(value,
                                                                          order == SkillEffectTargetSelectionOrder::Higher);
    });
  };
  // A twin of intRow is needed because the getter's return type decides which ActorParameter is
  // made; reading a rate through an int would cut 0.25 to 0.
  auto floatRow = [&table](P type, float (ActorStatus::*read)() const) {
    auto value = StatusValue(read);
    table.Add(type, [value](SkillEffectTargetSelectionOrder order) -> std::shared_ptr<Sel> {
      return std::make_shared<Targets::Selectors::ActorParameter<float>>(value,
                                                                        order == SkillEffectTargetSelectionOrder::Higher);
    });
  };
  intRow(P::Hp, &ActorStatus::hp);
  intRow(P::Attack, &ActorStatus::attack);
  intRow(P::Defense, &ActorStatus::defense);
  floatRow(P::CriticalPower, &ActorStatus::criticalPower);
  floatRow(P::CriticalProbability, &ActorStatus::criticalRate);
  intRow(P::ResistFire, &ActorStatus::resistFire);
  intRow(P::ResistIce, &ActorStatus::resistIce);
  intRow(P::ResistThunder, &ActorStatus::resistThunder);
  intRow(P::ResistGod, &ActorStatus::resistGod);
}

void AddTargets() {
  auto& table = ActorSkillBuilder::SkillEffectTargetCreators();
  using K = SkillEffectTargetType;
  table.Add(K::Self, [](const SkillTargetArgs&) { return std::make_shared<Targets::ActorSelf>(); });
  table.Add(K::Target, [](const SkillTargetArgs&) { return std::make_shared<Targets::ActorTarget>(); });
  // One creator serves the three group kinds, since a.type itself is handed on to the group. The
  // args must therefore carry the same type as the row they are looked up under, as they do in
  // AddSkillEffect.
  auto group = [](const SkillTargetArgs& a) -> std::shared_ptr<ISkillTarget> {
    return std::make_shared<Targets::ActorGroup>(a.type, a.count, a.excludeSelf, a.allAttack,
                                                 ActorSkillBuilder::CreateActorSelector(a));
  };
  table.Add(K::Allies, group);
  table.Add(K::Opponents, group);
  table.Add(K::All, group);
  table.Add(K::SkillTarget, [](const SkillTargetArgs&) { return std::make_shared<Targets::ActorSkillTargetReference>(); });
}

void AddConditions() {
  namespace C = Conditions;
  // A record carries a single value for its condition, and each row converts it to the type its
  // class takes, such as a float for a rate, int32_t for a count or an enum for a kind. A new row
  // must pick the conversion that fits its class.
  auto& table = ActorSkillBuilder::SkillEffectConditionCreators();
  using K = SkillEffectConditionType;
  using Made = std::shared_ptr<ISkillEffectCondition>;
  using A = const SkillEffectConditionArgs&;
  table.Add(K::Random, [](A a) -> Made { return std::make_shared<C::Random>(ChangeType<float>(a.value)); });
  // An expression outside the known ones makes nothing rather than failing the build.
  table.Add(K::Parameter, [](A a) -> Made {
    // The null made here travels on through CreateSkillEffectCondition, which also returns null
    // for it.
    if (!Expressions::IsSupported(a.expression)) return nullptr;
    return std::make_shared<C::Parameter>(a.parameter, a.expression, ChangeType<float>(a.value));
  });
  table.Add(K::HpRate, [](A a) -> Made {
    if (!Expressions::IsSupported(a.expression)) return nullptr;
    return std::make_shared<C::HpRate>(a.expression, ChangeType<float>(a.value));
  });
  // Buff and debuff rows share their classes, and the last argument tells them apart: true for
  // buffs, false for debuffs.
  table.Add(K::Buff, [](A a) -> Made { return std::make_shared<C::ParameterEffect>(ChangeType<ActorParameterType>(a.value), true); });
  table.Add(K::BuffCount, [](A a) -> Made { return std::make_shared<C::ParameterEffectCount>(ChangeType<int32_t>(a.value), true); });
  table.Add(K::Debuff, [](A a) -> Made { return std::make_shared<C::ParameterEffect>(ChangeType<ActorParameterType>(a.value), false); });
  table.Add(K::DebuffCount, [](A a) -> Made { return std::make_shared<C::ParameterEffectCount>(ChangeType<int32_t>(a.value), false); });
  table.Add(K::StatusAilment, [](A a) -> Made { return std::make_shared<C::StatusAilment>(ChangeType<StatusAilments>(a.value)); });
  using F = C::StatusAilmentCount::StatusAilmentsType;
  // The three ailment counts share one class too; the filter decides which ailments are counted.
  table.Add(K::StatusAilmentCount, [](A a) -> Made { return std::make_shared<C::StatusAilmentCount>(ChangeType<int32_t>(a.value), F::All); });
  table.Add(K::BadStatusAilmentCount, [](A a) -> Made { return std::make_shared<C::StatusAilmentCount>(ChangeType<int32_t>(a.value), F::Bad); });
  table.Add(K::GoodStatusAilmentCount, [](A a) -> Made { return std::make_shared<C::StatusAilmentCount>(ChangeType<int32_t>(a.value), F::Good); });
  table.Add(K::BurstLevel, [](A a) -> Made { return std::make_shared<C::BurstLevel>(ChangeType<int32_t>(a.value)); });
  table.Add(K::WeaponCategory, [](A a) -> Made {
    return std::make_shared<C::WeaponCategory>(ChangeType<GameDefine::PhysicsElementType>(a.value));
  });
  table.Add(K::WeaponType, [](A a) -> Made { return std::make_shared<C::WeaponType>(ChangeType<GameDefine::SoulbrandType>(a.value)); });
  table.Add(K::WeaponElementType, [](A a) -> Made {
    return std::make_shared<C::WeaponElementType>(ChangeType<GameDefine::ElementType>(a.value));
  });
  table.Add(K::Gender, [](A a) -> Made { return std::make_shared<C::Gender>(ChangeType<GameDefine::GenderType>(a.value)); });
  table.Add(K::Burst, [](A a) -> Made { return std::make_shared<C::Burst>(ChangeType<bool>(a.value)); });
  table.Add(K::EnemyId, [](A a) -> Made { return std::make_shared<C::EnemyId>(ChangeType<int64_t>(a.value)); });
  table.Add(K::EnemyActivation, [](A a) -> Made { return std::make_shared<C::Activation>(ChangeType<bool>(a.value)); });
}

}  // namespace

void ActorSkillBuilder::EnsureTables() {
  // The language runs this initializer once and makes other threads wait for it. Nothing in the
  // three fill functions may call EnsureTables or create a builder, because re-entering it is
  // undefined behaviour. The group creator does reach EnsureTables, but only when it is run later,
  // not while it is being added.
  static const bool filled = [] {
    AddParameterSelectors();
    AddTargets();
    AddConditions();
    return true;
  }();
  (void)filled;
}

ActorSkillBuilder::InvokeTriggerTable& ActorSkillBuilder::SkillInvokeTriggerCreators() {
  // A static inside the function is built on first use, so a registration that runs during static
  // set-up in another source finds the table ready.
  static InvokeTriggerTable table;
  return table;
}

ActorSkillBuilder::ParameterSelectorTable& ActorSkillBuilder::ActorParameterSelectors() {
  static ParameterSelectorTable table;
  return table;
}

void ActorSkillBuilder::AddEffectCreator(SkillEffectType type, EffectTable::ObjectCreator creator) {
  SkillEffectCreators().Add(type, std::move(creator));
  // Sorting after each insertion keeps the table in order at any time, so families need no closing
  // call once they are all loaded.
  SortRows(SkillEffectCreators(), kEffectOrder);
}

void ActorSkillBuilder::AddTriggerCreator(SkillEffectTriggerType type, TriggerTable::ObjectCreator creator) {
  // RoundCount has no trigger: a row for it would give a kind that no recipe may use.
  if (type == SkillEffectTriggerType::RoundCount) return;
  SkillEffectTriggerCreators().Add(type, std::move(creator));
  SortRows(SkillEffectTriggerCreators(), kTriggerOrder);
}

void ActorSkillBuilder::AddInvokeTriggerCreator(SkillInvokeTriggerType type, InvokeTriggerTable::ObjectCreator creator) {
  // These rows are not sorted, so their order here does not follow a declared list.
  SkillInvokeTriggerCreators().Add(type, std::move(creator));
}

ActorSkillBuilder::ActorSkillBuilder(Actor* owner) : ActorSkillBuilderBase(owner) { EnsureTables(); }

ActorSkillBuilder::ActorSkillBuilder(Actor* owner, const std::vector<std::shared_ptr<SkillEffectData>>& effects)
    : ActorSkillBuilder(owner) {
  // The delegated constructor has already filled the tables that this needs. While constructing,
  // virtual calls resolve to this class's overrides, not to those of a subclass.
  Initialize(effects);
}

std::shared_ptr<ISkillEffect> ActorSkillBuilder::CreateSkillEffect(SkillEffectType type, const SkillEffectArgs& args) {
  auto effect = ActorSkillBuilderBase::CreateSkillEffect(type, args);
  // A creator may yield an effect of another family; it is turned into null here, so callers have
  // one failure to check.
  return effect && effect->AsActorSkillEffect() ? effect : nullptr;
}

std::shared_ptr<ISkillTarget> ActorSkillBuilder::CreateSkillEffectTarget(SkillEffectTargetType type,
                                                                         const SkillTargetArgs& args) {
  auto target = ActorSkillBuilderBase::CreateSkillEffectTarget(type, args);
  ActorSkillTarget* actorTarget = target ? target->AsActorSkillTarget() : nullptr;
  if (!actorTarget) return nullptr;
  // The Self, Target and SkillTarget creators ignore their args, so this copy is what gives those
  // targets their record.
  actorTarget->args = args;
  return target;
}

std::shared_ptr<ISkillEffectCondition> ActorSkillBuilder::CreateSkillEffectCondition(SkillEffectConditionType type,
                                                                                   const SkillEffectConditionArgs& args) {
  auto condition = ActorSkillBuilderBase::CreateSkillEffectCondition(type, args);
  // A dynamic_cast of null is null, so a failed creation and an object of the wrong class leave by
  // the same return.
  auto* actorCondition = dynamic_cast<ActorSkillEffectCondition*>(condition.get());
  if (!actorCondition) return nullptr;
  actorCondition->args = args;
  return condition;
}

std::shared_ptr<ISkillEffectTrigger> ActorSkillBuilder::CreateSkillEffectTrigger(SkillEffectTriggerType type,
                                                                                const SkillEffectTriggerArgs& args) {
  auto trigger = ActorSkillBuilderBase::CreateSkillEffectTrigger(type, args);
  auto* actorTrigger = dynamic_cast<ActorSkillEffectTrigger*>(trigger.get());
  if (!actorTrigger) return nullptr;
  actorTrigger->args = args;
  // This becomes null when the owner is not an Actor; the trigger is still returned.
  actorTrigger->actor = dynamic_cast<Actor*>(owner());
  // The effect comes from the builder's current state, so create triggers while their effect is
  // open, as AddSkillEffect does.
  actorTrigger->SetOpenEffect(effect());
  return trigger;
}

std::shared_ptr<ActorSkillInvokeTrigger> ActorSkillBuilder::CreateSkillInvokeTrigger(SkillInvokeTriggerType type,
                                                                                    const SkillInvokeTriggerArgs& args) {
  std::shared_ptr<ActorSkillInvokeTrigger> trigger;
  // Both checks are needed: a creator can be found and still hand back null.
  if (!TryCreateObject(SkillInvokeTriggerCreators(), type, args, trigger) || !trigger) return nullptr;
  trigger->actor = dynamic_cast<Actor*>(owner());
  trigger->args = args;
  return trigger;
}

void ActorSkillBuilder::SetSkillInvokeTrigger(SkillInvokeTriggerType type, const SkillInvokeTriggerArgs& args) {
  // Replaces the earlier trigger even when creation fails, which leaves null in its place.
  skillInvokeTrigger_ = CreateSkillInvokeTrigger(type, args);
}

std::shared_ptr<Skill> ActorSkillBuilder::Build(const std::vector<std::shared_ptr<SkillEffectData>>& effects) {
  // Initialize starts with Clear, so to add to effects already in the builder, call AddSkillEffect
  // and then Build without arguments.
  Initialize(effects);
  return Build();
}

void ActorSkillBuilder::Initialize(const std::vector<std::shared_ptr<SkillEffectData>>& effects) {
  Clear();
  // Null records are skipped and the rest are added in list order.
  for (const auto& data : effects)
    if (data) AddSkillEffect(*data);
}

void ActorSkillBuilder::AddSkillEffect(const SkillEffectData& data) {
  static const SkillEffectArgs kNoEffect;
  static const SkillTargetArgs kNoTarget;
  const SkillEffectArgs& effect = data.effect ? *data.effect : kNoEffect;
  // Without an effect, or with a negative result from BeginSkillEffect, the whole record is
  // dropped. Leaving before the target is set keeps its parts from landing on another effect, and
  // FinishSkillEffect is not called for something that never began.
  if (!data.effect || BeginSkillEffect(effect.type, effect) < 0) return;
  const SkillTargetArgs& target = data.target ? *data.target : kNoTarget;
  // A record without a target still sets one, using default args, so this call happens for each
  // effect that began.
  SetTarget(target.type, target);
  for (const auto& condition : data.conditions)
    if (condition) AddCondition(condition->type, *condition);
  // The role says which slot of the effect the trigger fills and has to travel with it, since the
  // trigger's own type does not tell.
  for (const auto& [role, trigger] : data.triggers())
    if (trigger) AddTrigger(trigger->type, *trigger, role);
  FinishSkillEffect();
}

std::shared_ptr<Targets::ActorGroup::IActorSelector> ActorSkillBuilder::CreateActorSelector(const SkillTargetArgs& args) {
  // The function is static and may be called before any builder exists, so it cannot count on the
  // constructor having filled the selector table.
  EnsureTables();
  using M = SkillEffectTargetSelectionMode;
  switch (args.mode) {
    case M::All: return Targets::ActorGroup::AllSelector();
    case M::Random: return Targets::ActorGroup::RandomSelector();
    case M::Parameter: {
      std::shared_ptr<Targets::ActorGroup::IActorSelector> selector;
      // Hp with the order Higher finds the Hp row and gives an ActorParameter<int32_t> made with
      // true. A parameter without a row falls back to a random pick instead of null.
      if (TryCreateObject(ActorParameterSelectors(), args.parameter, args.order, selector) && selector) return selector;
      return Targets::ActorGroup::RandomSelector();
    }
    case M::StatusAilment: return std::make_shared<Targets::Selectors::StatusAilment>(args.statusAilment);
    // First and Second share a class; the flag is false for the first and true for the second.
    case M::First: return std::make_shared<Targets::Selectors::FirstAlly>(false);
    case M::Second: return std::make_shared<Targets::Selectors::FirstAlly>(true);
    case M::Cycle: return std::make_shared<Targets::Selectors::Cycle>();
    case M::UI: return std::make_shared<Targets::Selectors::UISelect>();
  }
  // Reached only when the mode holds a value outside the cases above.
  return nullptr;
}

}  // namespace Battle::Skill
