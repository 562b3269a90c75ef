#pragma once
// One effect of a skill. Owners and targets travel as plain engine objects; every effect of
// the battle works on actors and ignores anything else.
namespace engine {
class Object;
}

namespace Battle::Skill {

class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  virtual void Apply(engine::Object* /*owner*/, engine::Object* /*target*/, float /*weight*/) {}
  virtual bool IsFailedEffect(engine::Object* /*owner*/) { return false; }
  virtual void FailedEffectAction(engine::Object* /*owner*/) {}
  virtual float valueLowerLimit() const = 0;
  virtual float valueUpperLimit() const = 0;
};

}  // namespace Battle::Skill
