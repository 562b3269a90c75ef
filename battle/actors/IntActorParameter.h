#pragma once
// An actor parameter held as a 32-bit integer (hit points, attack, defence, element resistances).
#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/TypedActorParameter.h"

namespace Battle {

class IntActorParameter final : public TypedActorParameter<int32_t> {
 public:
  IntActorParameter(ActorParameterType parameterType, ParameterOperateMode operateMode, bool positive);
  IntActorParameter(int32_t baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                    bool positive);
  // As above with the kind's limit entry already looked up.
  IntActorParameter(int32_t baseValue, ActorParameterType parameterType, ParameterOperateMode operateMode,
                    bool positive, const ParamterVariationLimitData& limit);

  using ActorParameter::Add;
  using ActorParameter::Set;
  using ActorParameter::Refresh;
  using ActorParameter::GetSpecialValue;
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

  // Every operator is evaluated against the same input; their differences add up.
  static int32_t Calculate(int32_t input, int32_t minValue, int32_t maxValue,
                           const std::vector<const ActorParameterOperator*>& operators);

 protected:
  void Refresh(const OperatorsSet& operatorsSet) override;
  void RefreshWithoutOperators() override;
  float GetSpecialValue(const OperatorsSet& operatorsSet) override;
  void ApplyResonance() override;
  void InitParameterLimit(int32_t& minValue, int32_t& maxValue) override;

 private:
  static void LimitsOf(const ParamterVariationLimitData& limit, int32_t baseValue, int32_t& minValue,
                       int32_t& maxValue);
};

}  // namespace Battle
