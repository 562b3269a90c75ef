/*
 * Builds the operators and works out what each does to a running value. Set replaces it, Add
 * shifts it, and Correct shifts it by a share of the base, not of the running value. CompareTo
 * tells which way the operator moves the parameter, and Evaluate applies it.
 */
#include "battle/actors/ActorParameterOperator.h"

#include "battle/actors/ParameterMath.h"

namespace Battle {

namespace {
template <class T>
int ThreeWay(T a, T b) {
  // Equal values give 0, and so does a NaN on either side.
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Zero counts as a rise.
int Sign(float v) { return v < 0.0f ? -1 : 1; }
int Sign(int32_t v) { return v < 0 ? -1 : 1; }
}  // namespace

std::shared_ptr<ActorParameterOperator> ActorParameterOperator::Set(int32_t value) {
  return std::make_shared<SetOperator>(value);
}
std::shared_ptr<ActorParameterOperator> ActorParameterOperator::Set(float value) {
  return std::make_shared<SetOperator>(value);
}
std::shared_ptr<ActorParameterOperator> ActorParameterOperator::Add(int32_t value) {
  return std::make_shared<AddOperator>(value, false);
}
std::shared_ptr<ActorParameterOperator> ActorParameterOperator::Add(float value, bool useAgainstSpecial) {
  return std::make_shared<AddOperator>(value, useAgainstSpecial);
}
std::shared_ptr<ActorParameterOperator> ActorParameterOperator::Correct(float value, bool useAgainstSpecial) {
  return std::make_shared<CorrectOperator>(value, useAgainstSpecial);
}

int SetOperator::CompareTo(int32_t baseValue) const { return ThreeWay(intValue(), baseValue); }
int SetOperator::CompareTo(float baseValue) const { return ThreeWay(floatValue(), baseValue); }
void SetOperator::Evaluate(int32_t, int32_t& value) const { value = intValue(); }
void SetOperator::Evaluate(float, float& value) const { value = floatValue(); }

// One of the two numbers is left at 0 by the constructor, so the nonzero one decides: Add(-5)
// gives -1, while Add(0) falls through to 0.0 and gives 1.
int AddOperator::CompareTo(int32_t) const { return intValue() != 0 ? Sign(intValue()) : Sign(floatValue()); }
int AddOperator::CompareTo(float) const { return intValue() != 0 ? Sign(intValue()) : Sign(floatValue()); }
void AddOperator::Evaluate(int32_t, int32_t& value) const { value = ParameterMath::WrapAdd(value, intValue()); }
void AddOperator::Evaluate(float, float& value) const { value += floatValue(); }

int CorrectOperator::CompareTo(int32_t) const { return Sign(floatValue()); }
int CorrectOperator::CompareTo(float) const { return Sign(floatValue()); }
void CorrectOperator::Evaluate(int32_t baseValue, int32_t& value) const {
  // With base 200 and a rate of 0.15 the product is 30, so a running 250 becomes 280. Rates
  // therefore add up: 0.1 and 0.2 on base 200 give 20 + 40, not a compounded 64.
  const float product = static_cast<float>(baseValue) * floatValue();
  value = ParameterMath::WrapAdd(value, ParameterMath::Nearest(product));
}
void CorrectOperator::Evaluate(float baseValue, float& value) const { value += floatValue() * baseValue; }

}  // namespace Battle
