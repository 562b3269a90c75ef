/*
 * Builds challenge conditions from four parts: a target that supplies actors or a battle result, a
 * getter that reads one value from it, an expression that compares the value, and an aggregation
 * over the targets. The getters come first, then the factories that combine them. The actor
 * factories all end in one shared function, which answers null when a condition cannot be built.
 * The battle result factory throws instead, so callers have to handle the two differently.
 */
#include "outgame/mission/ChallengeConditions.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleResult.h"

namespace Battle::Challenge::Values {

// Passes a null actor on as a null component, so the getters below need just one check for both
// cases.
template <class T>
T* ActorValues::GetActorComponent(const Battle::Actor* actor) {
  return actor ? actor->GetComponent<T>() : nullptr;
}

// The getter is a function-local static, built on first use and kept until the program ends, so
// the returned reference stays valid for any condition made from it. The other getters follow the
// same pattern. A null actor reads as id 0.
const BattleConditionValue<Battle::Actor*, int32_t>& ActorValues::CharacterId() {
  static const BattleConditionValue<Battle::Actor*, int32_t> f = [](Battle::Actor* const& a) {
    return a ? a->CharacterId() : 0;
  };
  return f;
}

const BattleConditionValue<Battle::Actor*, int32_t>& ActorValues::Hp() {
  static const BattleConditionValue<Battle::Actor*, int32_t> f = [](Battle::Actor* const& a) {
    const auto* status = GetActorComponent<Battle::ActorStatus>(a);
    return status ? status->hp() : 0;
  };
  return f;
}

// The value is a fraction, not a number up to 100: 30 of 120 HP gives 0.25, so the expression's
// arguments must use the same scale. Both operands are cast to float first, because integer
// division would give 0 here.
const BattleConditionValue<Battle::Actor*, float>& ActorValues::HpPercent() {
  static const BattleConditionValue<Battle::Actor*, float> f = [](Battle::Actor* const& a) {
    const auto* status = GetActorComponent<Battle::ActorStatus>(a);
    // Guards the division: a missing status or a maximum of 0 or less reads as 0.
    if (!status || status->maxHp() <= 0) return 0.0f;
    return static_cast<float>(status->hp()) / static_cast<float>(status->maxHp());
  };
  return f;
}

// A missing result reads as 0, as it does in the two getters below, so a comparison cannot tell it
// from a real zero.
const BattleConditionValue<const Battle::BattleResult*, int32_t>& BattleResultValues::MemberCount() {
  static const BattleConditionValue<const Battle::BattleResult*, int32_t> f = [](const Battle::BattleResult* const& r) {
    return r ? r->MemberCount() : 0;
  };
  return f;
}

const BattleConditionValue<const Battle::BattleResult*, int32_t>& BattleResultValues::DeadCount() {
  static const BattleConditionValue<const Battle::BattleResult*, int32_t> f = [](const Battle::BattleResult* const& r) {
    return r ? r->DeadCount() : 0;
  };
  return f;
}

const BattleConditionValue<const Battle::BattleResult*, float>& BattleResultValues::ClearTime() {
  static const BattleConditionValue<const Battle::BattleResult*, float> f = [](const Battle::BattleResult* const& r) {
    return r ? r->ClearTime() : 0.0f;
  };
  return f;
}

}  // namespace Battle::Challenge::Values

namespace Battle::Challenge {

namespace {

using Battle::Skill::Expressions;
using ActorSource = std::shared_ptr<IBattleConditionTarget<Battle::Actor*>>;

// Serves the error text only. A value outside the enum reaches the final null, which KindName
// replaces with the number, so code 42 is reported as "42".
const char* ActorValueName(ActorValueType type) {
  switch (type) {
    case ActorValueType::Unknown: return "Unknown";
    case ActorValueType::Hp: return "Hp";
    case ActorValueType::HpPercent: return "HpPercent";
    case ActorValueType::State: return "State";
    case ActorValueType::Alive: return "Alive";
    case ActorValueType::InvokeAttack: return "InvokeAttack";
    case ActorValueType::InvokeAttackSkill: return "InvokeAttackSkill";
    case ActorValueType::InvokeHealSkill: return "InvokeHealSkill";
    case ActorValueType::CharacterId: return "CharacterId";
  }
  return nullptr;
}

std::string KindName(const char* name, int32_t code) { return name ? std::string(name) : std::to_string(code); }

}  // namespace

// The actor factories below all end here. The chosen value fixes the compared type: Hp and
// CharacterId use int32_t, HpPercent uses float. Condition, getter and expression must share that
// type, so a new value needs a case where all three agree. Ownership of the target moves into the
// condition.
std::shared_ptr<IBattleCondition> ChallengeUtility::CreateActorCondition(ActorSource target, ActorValueType value,
                                                                        ExpressionType expression, const Args& args,
                                                                        AggregationType aggregation) {
  using Values::ActorValues;
  // A condition that cannot be built from its data is left out, whatever the reason.
  try {
    switch (value) {
      case ActorValueType::Hp:
        return std::make_shared<BattleCondition<Battle::Actor*, int32_t>>(
            std::move(target), ActorValues::Hp(), Expressions::GetExpression<int32_t>(expression, args), aggregation);
      case ActorValueType::HpPercent:
        return std::make_shared<BattleCondition<Battle::Actor*, float>>(
            std::move(target), ActorValues::HpPercent(), Expressions::GetExpression<float>(expression, args), aggregation);
      case ActorValueType::CharacterId:
        return std::make_shared<BattleCondition<Battle::Actor*, int32_t>>(
            std::move(target), ActorValues::CharacterId(), Expressions::GetExpression<int32_t>(expression, args),
            aggregation);
      default:
        // This is caught a few lines below, so the caller sees null and not the message. Values
        // such as State or Alive end up here, since just three have a case.
        throw std::invalid_argument("No Supported ActorValueType: " +
                                    KindName(ActorValueName(value), static_cast<int32_t>(value)));
    }
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Picks the factory for the kind of target. Player drops the actor argument, the other two pass it
// on. A target outside the three cases gives null, matching the result of a condition that cannot
// be built.
std::shared_ptr<IBattleCondition> ChallengeUtility::CreateActorCondition(Battle::Actor* actor, ActorTargetType target,
                                                                        ActorValueType value, ExpressionType expression,
                                                                        const Args& args) {
  switch (target) {
    case ActorTargetType::Player: return CreatePlayerCondition(value, expression, args);
    case ActorTargetType::ActorSelf: return CreateActorCondition(actor, value, expression, args);
    case ActorTargetType::ActorTarget: return CreateActorTargetCondition(actor, value, expression, args);
  }
  return nullptr;
}

std::shared_ptr<IBattleCondition> ChallengeUtility::CreatePlayerCondition(ActorValueType value, ExpressionType expression,
                                                                         const Args& args) {
  // The cast gives the null pointer the type Actor*, because a bare nullptr would also fit the
  // shared_ptr target of another overload.
  return CreateActorCondition(static_cast<Battle::Actor*>(nullptr), value, expression, args);
}

std::shared_ptr<IBattleCondition> ChallengeUtility::CreateActorCondition(Battle::Actor* actor, ActorValueType value,
                                                                        ExpressionType expression, const Args& args) {
  // With a single actor there is nothing to combine, so All comes down to that actor's own
  // comparison.
  return CreateActorCondition(std::make_shared<BattleConditionTarget<Battle::Actor*>>(actor), value, expression, args,
                              AggregationType::All);
}

std::shared_ptr<IBattleCondition> ChallengeUtility::CreateActorTargetCondition(Battle::Actor* actor, ActorValueType value,
                                                                              ExpressionType expression, const Args& args) {
  // Differs from the single-actor version in its source alone: a delegate gets the actor together
  // with a function that wraps whichever actor it is handed in a new target.
  auto source = std::make_shared<BattleConditionTargetDelegate<Battle::Actor*>>(
      actor, [](Battle::Actor* const& entity) { return std::make_shared<BattleConditionTarget<Battle::Actor*>>(entity); });
  return CreateActorCondition(std::move(source), value, expression, args, AggregationType::All);
}

// The one actor factory here that lets the caller choose the aggregation. With All, HP values of 0
// and 50 compared as "above 0" fail as a group, because the first one fails. The vector is moved
// into the target, but it holds plain pointers and does not keep the actors alive.
std::shared_ptr<IBattleCondition> ChallengeUtility::CreateActorGroupCondition(std::vector<Battle::Actor*> actors,
                                                                             AggregationType aggregation,
                                                                             ActorValueType value,
                                                                             ExpressionType expression, const Args& args) {
  return CreateActorCondition(std::make_shared<BattleConditionTargetGroup<Battle::Actor*>>(std::move(actors)), value,
                              expression, args, aggregation);
}

// Works like the shared actor function, with float for the clear time and int32_t for the two
// counts, but has no try block. An exception from GetExpression therefore reaches the caller, as
// does the one for an unsupported value.
std::shared_ptr<IBattleCondition> ChallengeUtility::CreateBattleResultCondition(const Battle::BattleResult* battleResult,
                                                                               BattleResultValueType value,
                                                                               ExpressionType expression,
                                                                               const Args& args) {
  using Values::BattleResultValues;
  using Target = const Battle::BattleResult*;
  auto source = std::make_shared<BattleConditionTarget<Target>>(battleResult);
  switch (value) {
    case BattleResultValueType::ClearTime:
      return std::make_shared<BattleCondition<Target, float>>(
          source, BattleResultValues::ClearTime(), Expressions::GetExpression<float>(expression, args), AggregationType::All);
    case BattleResultValueType::DeadCount:
      return std::make_shared<BattleCondition<Target, int32_t>>(
          source, BattleResultValues::DeadCount(), Expressions::GetExpression<int32_t>(expression, args),
          AggregationType::All);
    case BattleResultValueType::MemberCount:
      return std::make_shared<BattleCondition<Target, int32_t>>(
          source, BattleResultValues::MemberCount(), Expressions::GetExpression<int32_t>(expression, args),
          AggregationType::All);
    default: break;
  }
  // Reached through the default case only, since each supported value returns above. The message
  // carries the numeric code.
  throw std::invalid_argument("No Supported BattleResultValueType: " + std::to_string(static_cast<int32_t>(value)));
}

}  // namespace Battle::Challenge
