#pragma once
// One number that describes an actor in battle: a base value, limits, and the operators that
// skills place on it. Operators without an owner are permanent; the others belong to the
// identity of the skill effect that placed them and come and go with it. Every change of
// operators recomputes the value from the base; the resonance factor is applied last.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/actors/ActorParameterOperator.h"
#include "data/battle/ActorParameterType.h"
#include "battle/actors/ReusingOrderedMap.h"

namespace Battle::Skill {
class SkillEffectSchedule;
}

namespace Battle {

// A skill effect as the parameters know it: compared by identity only, never dereferenced.
using EffectId = const void*;

class ActorParameter {
 public:
  using OnParameterChanged = std::function<void(ActorParameter* target, EffectId id)>;
  using OperatorPtr = std::shared_ptr<ActorParameterOperator>;
  using OperatorList = std::vector<OperatorPtr>;
  using ScheduleList = std::vector<Skill::SkillEffectSchedule*>;
  // The two layers of one recomputation: the permanent operators, then the effects' operators.
  using OperatorsSet = std::array<std::vector<const ActorParameterOperator*>, 2>;

  virtual ~ActorParameter() = default;
  ActorParameter(const ActorParameter&) = delete;
  ActorParameter& operator=(const ActorParameter&) = delete;

  OnParameterChanged onAddParameter;
  OnParameterChanged onRemoveParameter;
  // The owner's plain hook, told of each effect placed (added) or removed ahead of the callbacks
  // above: a set of dozens of parameters wires them all without a callable each. Null for none.
  using EffectWatcher = void (*)(void* context, ActorParameter* target, EffectId id, bool added);
  void WatchEffects(EffectWatcher watcher, void* context) {
    effectWatcher_ = watcher;
    effectWatcherContext_ = context;
  }

  // True while the parameter holds nothing outside itself: no callback, operator, effect or
  // scratch. Its destructor would then only find that out, so its owner may skip it.
  bool OwnsNothing() const { return !madeAny_ && !onAddParameter && !onRemoveParameter; }

  bool positive() const { return positive_; }
  ActorParameterType parameterType() const { return parameterType_; }
  ParameterOperateMode operateMode() const { return operateMode_; }
  const OperatorList& permanentOperators() const { return permanentOperators_; }
  const ReusingOrderedMap<EffectId, OperatorList>& volatileOperators() const {
    return effects_ ? effects_->operators : NoEffects().operators;
  }
  const ReusingOrderedMap<EffectId, ScheduleList>& volatileSchedules() const {
    return effects_ ? effects_->schedules : NoEffects().schedules;
  }

  // --- placing operators ---------------------------------------------------
  virtual bool Set(EffectId id, int32_t value);
  virtual bool Set(EffectId id, float value);
  virtual bool Add(EffectId id, int32_t value);
  virtual bool Add(EffectId id, float value, bool useAgainstSpecial);
  bool Correct(EffectId id, float value, bool useAgainstSpecial);
  // True also for a refused operator; false when the operator joined an effect already present.
  bool AddOperator(EffectId id, OperatorPtr op);
  // Whether this parameter's mode takes the operator at all.
  bool IsAddedOperator(const ActorParameterOperator& op) const;
  // The caller adds the schedule right after the operator, so both lists stay parallel.
  void AddSchedule(EffectId id, Skill::SkillEffectSchedule* schedule);

  // --- removing and resetting ----------------------------------------------
  bool RemoveOperators(EffectId id, bool refresh, Skill::SkillEffectSchedule* schedule);
  bool Remove(EffectId id, Skill::SkillEffectSchedule* schedule) { return RemoveOperators(id, true, schedule); }
  // Drops every effect's operators and schedules, without callbacks; permanent ones stay.
  // Inline: most parameters never meet an effect, and with no operator anywhere the layers are
  // empty, so there is nothing to drop or gather (each actor resets dozens of them as it is made);
  // a caller holding the typed form calls its recomputation directly.
  void Reset() {
    if (HoldsNoOperator()) {
      RefreshWithoutOperators();
      return;
    }
    ResetOperators();
  }

  // --- reading -------------------------------------------------------------
  void Refresh();
  float GetSpecialValue();
  std::vector<EffectId> GetEffects(ParameterEffectType type) const;
  EffectId GetLastEffect(ParameterEffectType type, int& effectIndex) const;
  static void GetValidOperators(const std::vector<const ActorParameterOperator*>& layer,
                                std::vector<const ActorParameterOperator*>& valid);

  virtual int CompareToBaseValue() const = 0;
  virtual int32_t intValue() const = 0;
  virtual void SetIntValue(int32_t value) = 0;
  virtual float floatValue() const = 0;
  virtual void SetFloatValue(float value) = 0;
  virtual int32_t intBaseValue() const = 0;
  virtual float floatBaseValue() const = 0;
  virtual bool HasParameterEffect(bool positive) const = 0;
  virtual int Test(const ActorParameterOperator& op) const = 0;

 protected:
  ActorParameter(ActorParameterType type, ParameterOperateMode mode, bool positive)
      : positive_(positive), parameterType_(type), operateMode_(mode) {}

  virtual void Refresh(const OperatorsSet& operatorsSet) = 0;
  // What Refresh gives for two empty layers, without walking them: every actor resets dozens of
  // parameters that hold no operator.
  virtual void RefreshWithoutOperators() = 0;
  virtual float GetSpecialValue(const OperatorsSet& operatorsSet) = 0;
  virtual void ApplyResonance() = 0;
  // The typed forms' buffer for the operators that count against the special value.
  std::vector<const ActorParameterOperator*>& specialScratch() { return scratch().special; }
  // No operator in either layer, so a reset only recomputes.
  bool HoldsNoOperator() const {
    return permanentOperators_.empty() && (!effects_ || (effects_->operators.Unused() && effects_->schedules.Unused()));
  }

 private:
  // The effects' operators and schedules, made with the first effect: most parameters never
  // meet one, and an actor is made with dozens of parameters.
  struct Effects {
    ReusingOrderedMap<EffectId, OperatorList> operators;
    ReusingOrderedMap<EffectId, ScheduleList> schedules;
  };
  static const Effects& NoEffects();
  Effects& effects();
  // Kept between recomputations so that a refresh allocates nothing once warmed up; made with
  // the first operator, as most of an actor's parameters never hold one.
  struct Scratch {
    std::vector<const ActorParameterOperator*> gathered;
    std::vector<const ActorParameterOperator*> permanentRaw;
    OperatorsSet layers;
    std::vector<const ActorParameterOperator*> special;
  };
  Scratch& scratch();

  const OperatorsSet& BuildLayers();
  // Reset with an operator somewhere.
  void ResetOperators();

  bool positive_;
  // Set as the first permanent operator, the effects or the scratch is made: a set ends dozens of
  // parameters at once, and one flag is read faster than the three it stands for.
  bool madeAny_ = false;
  ActorParameterType parameterType_;
  ParameterOperateMode operateMode_;
  OperatorList permanentOperators_;
  std::unique_ptr<Effects> effects_;
  std::unique_ptr<Scratch> scratch_;
  EffectWatcher effectWatcher_ = nullptr;
  void* effectWatcherContext_ = nullptr;
};

}  // namespace Battle
