#include "battle/actors/PassiveSkillUpParameters.h"

#include <limits>

namespace Battle {

PassiveSkillUpParameters::PassiveSkillUpParameters() = default;

PassiveSkillUpParameters::~PassiveSkillUpParameters() {
  if (made_ == 0) return;
  // Last slot first, as the members' own order would end them.
  for (std::size_t i = parameters_.size(); i-- > 0;) delete parameters_[i];
}

FloatActorParameter* PassiveSkillUpParameters::operator[](ActorParameterType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kKindCount) return nullptr;
  FloatActorParameter*& slot = parameters_[static_cast<std::size_t>(i)];
  if (slot) return slot;
  // Made as it is first asked for: until then it stands at its initial value with no operator,
  // which is all a parameter made with the set would be.
  slot = new FloatActorParameter(ParameterInitializeValue, 0.0f, std::numeric_limits<float>::max(), type,
                                 ParameterOperateMode::Add, true);
  ++made_;
  FloatActorParameter* p = slot;
  auto* targets = &effectTargets_;
  p->onAddParameter = [targets](ActorParameter* target, EffectId id) {
    // The first kind an effect touches wins.
    if (!targets->Contains(id)) targets->Add(id, target->parameterType());
  };
  p->onRemoveParameter = [targets](ActorParameter*, EffectId id) { targets->Remove(id); };
  return p;
}

float PassiveSkillUpParameters::ValueOf(ActorParameterType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kKindCount) return ParameterInitializeValue;
  const FloatActorParameter* slot = parameters_[static_cast<std::size_t>(i)];
  return slot ? slot->value() : ParameterInitializeValue;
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
