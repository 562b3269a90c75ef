/*
 * Computes an integer parameter by passing the base value through successive operator layers, then
 * applying resonance to the result. Float inputs are truncated on entry, so the arithmetic between
 * operators stays in integers. Limits come from the kind's entry and the base value.
 */
#include "battle/actors/IntActorParameter.h"

#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/ParameterMath.h"

namespace Battle {

using ParameterMath::Trunc;
using ParameterMath::WrapAdd;
using ParameterMath::WrapSub;

IntActorParameter::IntActorParameter(ActorParameterType parameterType, ParameterOperateMode operateMode, bool positive)
    : TypedActorParameter(parameterType, operateMode, positive, 0) {
  InitLimitsAndClamp(false);
}

IntActorParameter::IntActorParameter(int32_t baseValue, ActorParameterType parameterType,
                                     ParameterOperateMode operateMode, bool positive)
    : TypedActorParameter(parameterType, operateMode, positive, baseValue) {
  InitLimitsAndClamp(true);
}

bool IntActorParameter::Set(EffectId id, float value) { return ActorParameter::Set(id, Trunc(value)); }

bool IntActorParameter::Add(EffectId id, float value, bool useAgainstSpecial) {
  return AddOperator(id, std::make_shared<Battle::AddOperator>(Trunc(value), useAgainstSpecial));
}

void IntActorParameter::SetIntValue(int32_t value) {
  // An equal value returns before the reset, leaving the operators as they are.
  if (value == _value) return;
  // Must precede the write, since resetting recomputes the value from the base.
  Reset();
  _value = value;
  Wrote();
}

void IntActorParameter::SetFloatValue(float value) { SetIntValue(Trunc(value)); }

bool IntActorParameter::HasParameterEffect(bool wantFavourable) const {
  if (_value == _baseValue) return false;
  const bool rose = _value > _baseValue;
  // With positive() false, a drop from 10 to 8 counts as favourable.
  const bool favourable = rose == positive();
  return wantFavourable ? favourable : !favourable;
}

int32_t IntActorParameter::Calculate(int32_t input, int32_t minValue, int32_t maxValue,
                                     const std::vector<const ActorParameterOperator*>& operators) {
  int32_t result = input;
  for (const auto* op : operators) {
    // Starts at the input, so an operator that writes nothing adds no difference. Input 100 with
    // results 120 and 90 gives 100 + 20 - 10 = 110, clamped only after the sum.
    int32_t v = input;
    op->Evaluate(input, v);
    result = WrapAdd(result, WrapSub(v, input));
  }
  return Clamp(result, minValue, maxValue);
}

void IntActorParameter::Refresh(const OperatorsSet& operatorsSet) {
  int32_t v = _baseValue;
  // Each layer's clamped result is the next layer's input, so layer order matters.
  for (const auto& layer : operatorsSet) v = Calculate(v, _minValue, _maxValue, layer);
  _value = v;
  ApplyResonance();
}

float IntActorParameter::GetSpecialValue(const OperatorsSet& operatorsSet) {
  int32_t s = _baseValue;
  std::vector<const ActorParameterOperator*>& special = specialScratch();
  for (const auto& layer : operatorsSet) {
    special.clear();
    for (const auto* op : layer) {
      if (op->useAgainstSpecial()) special.push_back(op);
    }
    // A layer without special operators still clamps. Neither the stored value nor resonance takes
    // part.
    s = Calculate(s, _minValue, _maxValue, special);
  }
  return static_cast<float>(s);
}

void IntActorParameter::InitParameterLimit(int32_t& minValue, int32_t& maxValue) {
  // In Rate mode, base 200 with rates 50 and 150 gives limits 100 and 300.
  LimitsOf(GetParameterVariationLimit(parameterType()), _baseValue, minValue, maxValue);
}

}  // namespace Battle
