/*
 * Stores the operators placed on one parameter and prepares them for each recomputation. Placing
 * one runs Refresh and then tells the watcher and the callback; Refresh arranges what is stored
 * into two layers and hands them to the typed form's override. An effect's operators and schedules
 * sit in two lists matched by position, so AddOperator has to be followed by AddSchedule before
 * RemoveOperators can find the operator again.
 */
#include "battle/actors/ActorParameter.h"

#include <algorithm>

namespace Battle {

const ActorParameter::Effects& ActorParameter::NoEffects() {
  static const Effects none;
  return none;
}

ActorParameter::Effects& ActorParameter::effects() {
  if (!effects_) {
    effects_ = std::make_unique<Effects>();
    // Raised with the allocation: OwnsNothing would otherwise stay true, and an owner skipping the
    // destructor would leak the object.
    madeAny_ = true;
  }
  return *effects_;
}

ActorParameter::Scratch& ActorParameter::scratch() {
  if (!scratch_) {
    scratch_ = std::make_unique<Scratch>();
    madeAny_ = true;
  }
  return *scratch_;
}

namespace {
// Shared by parameters that hold nothing, so GetSpecialValue can ask for layers without making a
// scratch.
const ActorParameter::OperatorsSet kNoLayers{};
}  // namespace

bool ActorParameter::Set(EffectId id, int32_t value) { return AddOperator(id, ActorParameterOperator::Set(value)); }
bool ActorParameter::Set(EffectId id, float value) { return AddOperator(id, ActorParameterOperator::Set(value)); }
bool ActorParameter::Add(EffectId id, int32_t value) { return AddOperator(id, ActorParameterOperator::Add(value)); }
bool ActorParameter::Add(EffectId id, float value, bool useAgainstSpecial) {
  return AddOperator(id, ActorParameterOperator::Add(value, useAgainstSpecial));
}
bool ActorParameter::Correct(EffectId id, float value, bool useAgainstSpecial) {
  return AddOperator(id, ActorParameterOperator::Correct(value, useAgainstSpecial));
}

bool ActorParameter::IsAddedOperator(const ActorParameterOperator& op) const {
  if (operateMode_ == ParameterOperateMode::Add && op.kind() == ActorParameterOperator::Kind::Correct) return false;
  if (operateMode_ == ParameterOperateMode::Correct && op.kind() == ActorParameterOperator::Kind::Add) return false;
  return true;
}

bool ActorParameter::AddOperator(EffectId id, OperatorPtr op) {
  if (!op) return false;
  bool result = true;
  if (id == nullptr) {
    // Permanent operators skip the mode check below, so a Correct without an owner is kept even in
    // Add mode.
    permanentOperators_.push_back(std::move(op));
    madeAny_ = true;
  } else {
    // A refused operator is reported as placed; it simply has no effect on this mode.
    if (!IsAddedOperator(*op)) return true;
    auto& operators = effects().operators;
    if (OperatorList* list = operators.Find(id)) {
      list->push_back(std::move(op));
      result = false;
    } else {
      operators.Add(id, OperatorList{std::move(op)});
    }
  }
  // Runs before the notifications so that a listener already reads the new value.
  Refresh();
  if (id != nullptr) {
    if (effectWatcher_) effectWatcher_(effectWatcherContext_, this, id, true);
    if (onAddParameter) onAddParameter(this, id);
  }
  return result;
}

void ActorParameter::AddSchedule(EffectId id, Skill::SkillEffectSchedule* schedule) {
  auto& schedules = effects().schedules;
  if (ScheduleList* list = schedules.Find(id)) {
    list->push_back(schedule);
  } else {
    schedules.Add(id, ScheduleList{schedule});
  }
}

// Finds the operator through its schedule's position: with schedules {S1, S2} and operators {A,
// B}, removing S2 gives i = 1 and erases B. An unknown id, an unknown schedule or a position
// without an operator returns false with nothing changed.
bool ActorParameter::RemoveOperators(EffectId id, bool refresh, Skill::SkillEffectSchedule* schedule) {
  if (!effects_) return false;
  OperatorList* ops = effects_->operators.Find(id);
  ScheduleList* schedules = effects_->schedules.Find(id);
  if (!ops || !schedules) return false;
  auto it = std::find(schedules->begin(), schedules->end(), schedule);
  if (it == schedules->end()) return false;
  const auto i = static_cast<std::size_t>(it - schedules->begin());
  if (i >= ops->size()) return false;
  ops->erase(ops->begin() + static_cast<std::ptrdiff_t>(i));
  schedules->erase(it);
  if (schedules->empty()) effects_->schedules.Remove(id);
  if (ops->empty()) effects_->operators.Remove(id);
  // With refresh false the old value stands until a later Refresh, yet the notifications below
  // still go out.
  if (refresh) Refresh();
  if (id != nullptr) {
    if (effectWatcher_) effectWatcher_(effectWatcherContext_, this, id, false);
    if (onRemoveParameter) onRemoveParameter(this, id);
  }
  return true;
}

void ActorParameter::ResetOperators() {
  if (effects_) {
    effects_->operators.Clear();
    effects_->schedules.Clear();
  }
  Refresh();
}

// A Set silences the Adds and Corrects of its layer; without one, Adds come before Corrects.
// {Correct 0.1, Add 5, Add 3} becomes {Add 5, Add 3, Correct 0.1}, and a Set 50 anywhere leaves
// {Set 50}. The two vectors must differ, as valid is cleared first.
void ActorParameter::GetValidOperators(const std::vector<const ActorParameterOperator*>& layer,
                                       std::vector<const ActorParameterOperator*>& valid) {
  valid.clear();
  const bool hasSet = std::any_of(layer.begin(), layer.end(), [](const ActorParameterOperator* op) {
    return op->kind() == ActorParameterOperator::Kind::Set;
  });
  if (hasSet) {
    for (const auto* op : layer) {
      if (op->kind() == ActorParameterOperator::Kind::Set) valid.push_back(op);
    }
    return;
  }
  for (const auto* op : layer) {
    if (op->kind() == ActorParameterOperator::Kind::Add) valid.push_back(op);
  }
  for (const auto* op : layer) {
    if (op->kind() == ActorParameterOperator::Kind::Correct) valid.push_back(op);
  }
}

// The pointers are borrowed from the operator lists and the result lives in the scratch, so use it
// before the operators change or the next call refills it.
const ActorParameter::OperatorsSet& ActorParameter::BuildLayers() {
  if (permanentOperators_.empty() && !effects_) return kNoLayers;
  Scratch& s = scratch();
  s.permanentRaw.clear();
  for (const auto& op : permanentOperators_) s.permanentRaw.push_back(op.get());
  s.gathered.clear();
  if (effects_)
    effects_->operators.ForEach([&s](EffectId, const OperatorList& list) {
      for (const auto& op : list) s.gathered.push_back(op.get());
    });
  // Each layer is filtered alone, so a Set from an effect does not remove the permanent operators
  // from layer 0.
  GetValidOperators(s.permanentRaw, s.layers[0]);
  GetValidOperators(s.gathered, s.layers[1]);
  return s.layers;
}

void ActorParameter::Refresh() {
  if (permanentOperators_.empty() && !effects_) return RefreshWithoutOperators();
  Refresh(BuildLayers());
}

float ActorParameter::GetSpecialValue() { return GetSpecialValue(BuildLayers()); }

std::vector<EffectId> ActorParameter::GetEffects(ParameterEffectType type) const {
  std::vector<EffectId> effects;
  const int32_t b = intBaseValue();
  volatileOperators().ForEach([&](EffectId id, const OperatorList& list) {
    if (list.empty()) return;
    // Only the newest operator of an effect decides. Against a base of 100, Set 120 is a buff, Set
    // 80 a debuff, and Set 100 gives 0 and is listed only when type is neither.
    const int c = list.back()->CompareTo(b);
    if ((type == ParameterEffectType::Buff && c > 0) || (type == ParameterEffectType::Debuff && c < 0) ||
        (type != ParameterEffectType::Buff && type != ParameterEffectType::Debuff)) {
      effects.push_back(id);
    }
  });
  return effects;
}

EffectId ActorParameter::GetLastEffect(ParameterEffectType type, int& effectIndex) const {
  const auto effects = GetEffects(type);
  if (effects.empty()) {
    effectIndex = -1;
    return nullptr;
  }
  const EffectId last = effects.back();
  const OperatorList* ops = volatileOperators().Find(last);
  effectIndex = static_cast<int>(ops->size()) - 1;
  return last;
}

}  // namespace Battle
