#pragma once
// One effect of a skill. Owners and targets travel as plain engine objects; every effect of
// the battle works on actors and ignores anything else.
namespace engine {
class Object;
}

namespace Battle::Skill {

class ActorSkillEffect;
namespace Effects {
class Parameter;
class Passive;
class StatusAilment;
}  // namespace Effects

class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  virtual void Apply(engine::Object* /*owner*/, engine::Object* /*target*/, float /*weight*/) {}
  virtual bool IsFailedEffect(engine::Object* /*owner*/) { return false; }
  virtual void FailedEffectAction(engine::Object* /*owner*/) {}
  virtual float valueLowerLimit() const = 0;
  virtual float valueUpperLimit() const = 0;

  // The kinds the actor's status and the builder single out, answered as a dynamic_cast would
  // but without its search: each kind answers for itself and its subclasses.
  virtual ActorSkillEffect* AsActorSkillEffect() { return nullptr; }
  virtual const Effects::Passive* AsPassive() const { return nullptr; }
  virtual const Effects::StatusAilment* AsStatusAilment() const { return nullptr; }
  virtual const Effects::Parameter* AsParameter() const { return nullptr; }
};

}  // namespace Battle::Skill
