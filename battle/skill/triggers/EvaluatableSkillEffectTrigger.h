#pragma once
// A counting trigger that counts only the events whose argument passes its test: equality
// with `value`, or a predicate given at creation.
#include <cstdint>
#include <functional>
#include <utility>

#include "battle/skill/triggers/CountableSkillEffectTrigger.h"

namespace Battle::Skill::Triggers {

template <class T>
class EvaluatableSkillEffectTrigger : public CountableSkillEffectTrigger {
 public:
  using Predicate = std::function<bool(const T&)>;

  EvaluatableSkillEffectTrigger(T value, int32_t count, bool repeat)
      : CountableSkillEffectTrigger(count, repeat), value_(value), isValid_([value](const T& v) { return v == value; }) {}
  EvaluatableSkillEffectTrigger(Predicate isValid, int32_t count, bool repeat)
      : CountableSkillEffectTrigger(count, repeat), isValid_(std::move(isValid)) {}

  const T& value() const { return value_; }
  const Predicate& isValid() const { return isValid_; }

  using CountableSkillEffectTrigger::CountUp;
  void CountUp(const T& args) {
    if (isValid_ && isValid_(args)) CountUp();
  }

 private:
  T value_{};
  Predicate isValid_;
};

}  // namespace Battle::Skill::Triggers
