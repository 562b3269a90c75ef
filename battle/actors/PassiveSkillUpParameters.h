#pragma once
// The parameter changes of passive skills, kept apart from the actor's main parameters:
// one float parameter per kind, Any included, each starting at 1.
#include <array>
#include <optional>

#include "battle/actors/FloatActorParameter.h"

namespace Battle {

class PassiveSkillUpParameters {
 public:
  static constexpr float ParameterInitializeValue = 1.0f;
  static constexpr int kKindCount = static_cast<int>(ActorParameterType::Any) + 1;

  PassiveSkillUpParameters();
  PassiveSkillUpParameters(const PassiveSkillUpParameters&) = delete;
  PassiveSkillUpParameters& operator=(const PassiveSkillUpParameters&) = delete;

  // The parameter of the kind, or null for a value outside the kinds.
  FloatActorParameter* operator[](ActorParameterType type) const;
  // The kind an effect first placed an operator on.
  bool TryGetEffectTarget(EffectId id, ActorParameterType& type) const;

  int Count() const { return kKindCount; }
  const ReusingOrderedMap<EffectId, ActorParameterType>& effectTargets() const { return effectTargets_; }

 private:
  // In place, and each made on first use: most actors never take a passive skill-up. Handed out
  // for change even from a const set, as they always were.
  mutable std::array<std::optional<FloatActorParameter>, kKindCount> parameters_;
  mutable ReusingOrderedMap<EffectId, ActorParameterType> effectTargets_;
};

}  // namespace Battle
