#pragma once
// An actor parameter held as a 32-bit integer (hit points, attack, defence, element resistances).
#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/ParameterMath.h"
#include "battle/actors/TypedActorParameter.h"

namespace Battle {

class IntActorParameter final : public TypedActorParameter<int32_t> {
 public:
  IntActorParameter(ActorParameterType parameterType, ParameterOperateMode operateMode, bool positive);
  IntActorParameter(int32_t baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                    bool positive);
  // As above with the kind's limit entry already looked up; inline, as in the float form.
  IntActorParameter(int32_t baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                    bool positive, const ParamterVariationLimitData& limit)
      : TypedActorParameter(parameterType, operateMode, positive, baseValue) {
    LimitsOf(limit, _baseValue, _minValue, _maxValue);
    _value = _baseValue = Clamp(_baseValue, _minValue, _maxValue);
    // As in the float form; the factor 1 goes through a float, exact up to 2^24.
    fresh_ = _minValue <= _value && _value <= _maxValue &&
             (operateMode != ParameterOperateMode::Correct || (_value >= -(1 << 24) && _value <= (1 << 24)));
  }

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
  // An integer parameter holds integer operators only.
  bool Set(EffectId id, float value) override;
  bool Add(EffectId id, float value, bool useAgainstSpecial) override;

  int32_t intValue() const override { return _value; }
  void SetIntValue(int32_t value) override;
  float floatValue() const override { return static_cast<float>(_value); }
  void SetFloatValue(float value) override;
  int32_t intBaseValue() const override { return _baseValue; }
  float floatBaseValue() const override { return static_cast<float>(_baseValue); }
  bool HasParameterEffect(bool positive) const override;
  int Test(const ActorParameterOperator& op) const override { return op.CompareTo(_baseValue); }
  void ResetValue(int32_t baseValue) override { TypedActorParameter::ResetValue(baseValue); }
  // As above with the kind's limit entry already looked up (the one the set that made it holds),
  // so that no lookup is made again through the installed limits.
  void ResetValue(int32_t baseValue, const ParamterVariationLimitData& limit) {
    LimitsOf(limit, baseValue, _minValue, _maxValue);
    _value = _baseValue = Clamp(baseValue, _minValue, _maxValue);
    Wrote();
  }

  // Every operator is evaluated against the same input; their differences add up.
  static int32_t Calculate(int32_t input, int32_t minValue, int32_t maxValue,
                           const std::vector<const ActorParameterOperator*>& operators);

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
      _value = ParameterMath::Nearest(static_cast<float>(_value) * _resonance);
    } else {
      _value = ParameterMath::WrapAdd(_value, ParameterMath::Trunc(_resonance));
    }
    _value = Clamp(_value, _minValue, _maxValue);
  }
  void InitParameterLimit(int32_t& minValue, int32_t& maxValue) override;

 private:
  static void LimitsOf(const ParamterVariationLimitData& limit, int32_t baseValue, int32_t& minValue,
                       int32_t& maxValue) {
    using ParameterMath::Trunc;
    using ParameterMath::WrapAdd;
    using ParameterMath::WrapSub;
    const float down = limit.parameterDownRateLimit;
    const float up = limit.parameterUpRateLimit;
    switch (limit.limitCalculationMode) {
      case LimitCalculationMode::Fixed:
        minValue = Trunc(down) / 100;
        maxValue = Trunc(up) / 100;
        break;
      case LimitCalculationMode::HealRate:
        minValue = WrapAdd(baseValue, WrapSub(Trunc(down), 100) / 100);
        maxValue = WrapAdd(baseValue, WrapSub(Trunc(up), 100) / 100);
        break;
      case LimitCalculationMode::Hate:
        minValue = WrapSub(WrapAdd(baseValue, Trunc(down)), 100);
        maxValue = WrapSub(WrapAdd(baseValue, Trunc(up)), 100);
        break;
      default: {
        const float base = static_cast<float>(baseValue);
        minValue = Trunc(base * (down / 100.0f));
        maxValue = Trunc(base * (up / 100.0f));
        break;
      }
    }
  }
};

}  // namespace Battle
