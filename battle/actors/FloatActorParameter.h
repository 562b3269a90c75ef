#pragma once
// An actor parameter held as a single-precision float (rates, odds, resistances to ailments).
#include <cmath>

#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/TypedActorParameter.h"

namespace Battle {

class FloatActorParameter final : public TypedActorParameter<float> {
 public:
  FloatActorParameter(ActorParameterType parameterType, ParameterOperateMode operateMode, bool positive);
  FloatActorParameter(float baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                      bool positive);
  // As above with the kind's limit entry already looked up. Inline, with its limit arithmetic:
  // a parameter set makes dozens of them in one go.
  FloatActorParameter(float baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                      bool positive, const ParamterVariationLimitData& limit)
      : TypedActorParameter(parameterType, operateMode, positive, baseValue) {
    LimitsOf(limit, _baseValue, _minValue, _maxValue);
    _value = _baseValue = Clamp(_baseValue, _minValue, _maxValue);
    // Known here at little cost, so that the set's first factors and reset need not recompute:
    // within limits that do not cross, the factor (1, or +0 added) keeps the value, except -0 + 0.
    fresh_ = _minValue <= _value && _value <= _maxValue &&
             (operateMode == ParameterOperateMode::Correct || !(_value == 0.0f && std::signbit(_value)));
  }
  // Explicit limits: no limit lookup, no clamping, resonance factor 0.
  FloatActorParameter(float baseValue, float minValue, float maxValue, ActorParameterType parameterType,
                      ParameterOperateMode operateMode, bool positive);

  using ActorParameter::Add;
  using ActorParameter::Set;
  using ActorParameter::Refresh;
  using ActorParameter::GetSpecialValue;
  // The shared reset with the recomputation called directly instead of through the table: a
  // revived actor's set resets dozens of parameters that hold no operator.
  [[gnu::always_inline]] void Reset() {
    if (HoldsNoOperator()) RefreshWithoutOperators();
    else ActorParameter::Reset();
  }
  // A float parameter holds float operators only.
  bool Set(EffectId id, int32_t value) override;
  bool Add(EffectId id, int32_t value) override;

  int32_t intValue() const override;
  void SetIntValue(int32_t value) override;
  float floatValue() const override { return _value; }
  void SetFloatValue(float value) override;
  int32_t intBaseValue() const override;
  float floatBaseValue() const override { return _baseValue; }
  bool HasParameterEffect(bool positive) const override;
  int Test(const ActorParameterOperator& op) const override { return op.CompareTo(_baseValue); }
  void ResetValue(float baseValue) override { TypedActorParameter::ResetValue(baseValue); }

  // As the integer form, except that in Correct mode an input of exactly 0 is evaluated as 1,
  // so a rate placed on a zero base contributes the rate itself.
  float Calculate(float input, float minValue, float maxValue,
                  const std::vector<const ActorParameterOperator*>& operators) const;

 protected:
  void Refresh(const OperatorsSet& operatorsSet) override;
  void RefreshWithoutOperators() override {
    if (fresh_) return Told();
    // Each empty layer clamps once; twice differs from once when the limits cross.
    _value = Clamp(Clamp(_baseValue, _minValue, _maxValue), _minValue, _maxValue);
    Resonate();
    // Before telling: a watcher that writes ends it.
    fresh_ = true;
    Told();
  }
  float GetSpecialValue(const OperatorsSet& operatorsSet) override;
  void ApplyResonance() override {
    Resonate();
    Wrote();
  }
  // The factor applied to the value, within the limits; written, not yet told.
  void Resonate() {
    if (operateMode() == ParameterOperateMode::Correct) {
      _value = _value * _resonance;
    } else {
      _value = _value + _resonance;
    }
    _value = Clamp(_value, _minValue, _maxValue);
  }
  void InitParameterLimit(float& minValue, float& maxValue) override;

 private:
  static void LimitsOf(const ParamterVariationLimitData& limit, float baseValue, float& minValue, float& maxValue) {
    const float down = limit.parameterDownRateLimit;
    const float up = limit.parameterUpRateLimit;
    switch (limit.limitCalculationMode) {
      case LimitCalculationMode::Fixed:
        minValue = down / 100.0f;
        maxValue = up / 100.0f;
        break;
      case LimitCalculationMode::HealRate:
        minValue = baseValue + (down - 100.0f) / 100.0f;
        maxValue = baseValue + (up - 100.0f) / 100.0f;
        break;
      case LimitCalculationMode::Hate:
        minValue = baseValue + (down - 100.0f);
        maxValue = baseValue + (up - 100.0f);
        break;
      default:
        minValue = baseValue * down / 100.0f;
        maxValue = baseValue * up / 100.0f;
        break;
    }
  }
};

}  // namespace Battle
