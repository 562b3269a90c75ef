#include "battle/actors/PassiveSkillUpParameters.h"

#include <limits>

namespace Battle {

PassiveSkillUpParameters::PassiveSkillUpParameters() {
  for (int i = 0; i < kKindCount; ++i) {
    FloatActorParameter* p = &parameters_[static_cast<std::size_t>(i)].emplace(
        ParameterInitializeValue, 0.0f, std::numeric_limits<float>::max(), static_cast<ActorParameterType>(i),
        ParameterOperateMode::Add, true);
    p->onAddParameter = [this](ActorParameter* target, EffectId id) {
      // The first kind an effect touches wins.
      if (!effectTargets_.Contains(id)) effectTargets_.Add(id, target->parameterType());
    };
    p->onRemoveParameter = [this](ActorParameter*, EffectId id) { effectTargets_.Remove(id); };
  }
}

FloatActorParameter* PassiveSkillUpParameters::operator[](ActorParameterType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kKindCount) return nullptr;
  return &*parameters_[static_cast<std::size_t>(i)];
}

bool PassiveSkillUpParameters::TryGetEffectTarget(EffectId id, ActorParameterType& type) const {
  if (const ActorParameterType* found = effectTargets_.Find(id)) {
    type = *found;
    return true;
  }
  type = ActorParameterType::Hp;
  return false;
}

}  // namespace Battle
