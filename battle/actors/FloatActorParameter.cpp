/*
 * Computes a float parameter's current value from its base and its layers of effect operators.
 * Operators in one layer read the same input and their changes add up, while the next layer starts
 * from that clamped result, so layers compound. Refresh stores the outcome and applies resonance;
 * GetSpecialValue runs the same chain over a subset and leaves the stored value alone.
 */
#include "battle/actors/FloatActorParameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/ParameterMath.h"

namespace Battle {

using ParameterMath::Trunc;

FloatActorParameter::FloatActorParameter(ActorParameterType parameterType, ParameterOperateMode operateMode,
                                         bool positive)
    : TypedActorParameter(parameterType, operateMode, positive, 0.0f) {
  InitLimitsAndClamp(false);
}

FloatActorParameter::FloatActorParameter(float baseValue, ActorParameterType parameterType,
                                         ParameterOperateMode operateMode, bool positive)
    : TypedActorParameter(parameterType, operateMode, positive, baseValue) {
  InitLimitsAndClamp(true);
}

FloatActorParameter::FloatActorParameter(float baseValue, float minValue, float maxValue,
                                         ActorParameterType parameterType, ParameterOperateMode operateMode,
                                         bool positive)
    : TypedActorParameter(parameterType, operateMode, positive, baseValue) {
  SetLimits(minValue, maxValue);
  // While the factor stays 0, Resonate adds nothing outside Correct mode, but in Correct mode it
  // multiplies the value to 0 before clamping.
  SetResonanceRaw(0.0f);
}

bool FloatActorParameter::Set(EffectId id, int32_t value) { return ActorParameter::Set(id, static_cast<float>(value)); }

bool FloatActorParameter::Add(EffectId id, int32_t value) {
  return ActorParameter::Add(id, static_cast<float>(value), false);
}

int32_t FloatActorParameter::intValue() const { return Trunc(_value); }
int32_t FloatActorParameter::intBaseValue() const { return Trunc(_baseValue); }

void FloatActorParameter::SetIntValue(int32_t value) { SetFloatValue(static_cast<float>(value)); }

void FloatActorParameter::SetFloatValue(float value) {
  if (value == _value) return;
  // Reset can recompute the value from the base, so the new value must be written after it. It is
  // stored without clamping.
  Reset();
  _value = value;
  Wrote();
}

bool FloatActorParameter::HasParameterEffect(bool wantFavourable) const {
  const float a = std::fabs(_value);
  const float b = std::fabs(_baseValue);
  // The tolerance scales with the larger magnitude; the tiny floor keeps it above zero, so 0
  // against 0 still counts as unchanged.
  const float tolerance = std::max(0.000001f * std::max(a, b), 8.0f * std::numeric_limits<float>::denorm_min());
  if (std::fabs(_value - _baseValue) < tolerance) return false;
  const bool rose = _value > _baseValue;
  // For a parameter that is not positive, a drop is the favourable change.
  const bool favourable = rose == positive();
  return wantFavourable ? favourable : !favourable;
}

float FloatActorParameter::Calculate(float input, float minValue, float maxValue,
                                     const std::vector<const ActorParameterOperator*>& operators) const {
  const float against = (input == 0.0f && operateMode() == ParameterOperateMode::Correct) ? 1.0f : input;
  float result = input;
  for (const auto* op : operators) {
    float v = input;
    op->Evaluate(against, v);
    // Only the change is added: input 0.5 with operators giving 0.6 and 0.75 yields 0.5 + 0.1 +
    // 0.25 = 0.85 before clamping.
    result += v - input;
  }
  return Clamp(result, minValue, maxValue);
}

void FloatActorParameter::Refresh(const OperatorsSet& operatorsSet) {
  float v = _baseValue;
  for (const auto& layer : operatorsSet) v = Calculate(v, _minValue, _maxValue, layer);
  _value = v;
  ApplyResonance();
}

float FloatActorParameter::GetSpecialValue(const OperatorsSet& operatorsSet) {
  float s = _baseValue;
  std::vector<const ActorParameterOperator*>& special = specialScratch();
  for (const auto& layer : operatorsSet) {
    // The scratch list is reused, so it is emptied for each layer. A layer with no matching
    // operator still clamps.
    special.clear();
    for (const auto* op : layer) {
      if (op->useAgainstSpecial()) special.push_back(op);
    }
    s = Calculate(s, _minValue, _maxValue, special);
  }
  return s;
}

void FloatActorParameter::InitParameterLimit(float& minValue, float& maxValue) {
  LimitsOf(GetParameterVariationLimit(parameterType()), _baseValue, minValue, maxValue);
}

}  // namespace Battle
