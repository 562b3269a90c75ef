#pragma once
// The parameter changes of passive skills, kept apart from the actor's main parameters:
// one float parameter per kind, Any included, each starting at 1.
#include <array>
#include <memory>

#include "battle/actors/FloatActorParameter.h"

namespace Battle {

class PassiveSkillUpParameters {
 public:
  static constexpr float ParameterInitializeValue = 1.0f;
  static constexpr int kKindCount = static_cast<int>(ActorParameterType::Any) + 1;

  PassiveSkillUpParameters();
  ~PassiveSkillUpParameters();
  PassiveSkillUpParameters(const PassiveSkillUpParameters&) = delete;
  PassiveSkillUpParameters& operator=(const PassiveSkillUpParameters&) = delete;

  // The parameter of the kind, or null for a value outside the kinds.
  FloatActorParameter* operator[](ActorParameterType type) const;
  // The kind's current value, without making its parameter: one never asked for stands at
  // ParameterInitializeValue. The damage steps read two kinds of every actor at each hit.
  float ValueOf(ActorParameterType type) const;
  // The kind an effect first placed an operator on.
  bool TryGetEffectTarget(EffectId id, ActorParameterType& type) const;

  int Count() const { return kKindCount; }
  const ReusingOrderedMap<EffectId, ActorParameterType>& effectTargets() const { return effectTargets_; }

 private:
  // Each made on first use: most actors never take a passive skill-up, and a slot left empty
  // costs a pointer rather than a whole parameter. Handed out for change even from a const set,
  // as they always were. Owned here, and counted, so that a set that made none ends without
  // visiting every slot (each actor's set ends with dozens of them empty).
  mutable std::array<FloatActorParameter*, kKindCount> parameters_{};
  mutable int made_ = 0;
  mutable ReusingOrderedMap<EffectId, ActorParameterType> effectTargets_;
};

}  // namespace Battle
