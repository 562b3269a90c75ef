#pragma once
// A built runtime skill: its owner, main target and effects, fired with a weight.
#include <vector>

#include "battle/skill/ISkillEffect.h"

namespace engine {
class Object;
}

namespace Battle::Skill {

class ISkillTarget;

class ISkill {
 public:
  virtual ~ISkill() = default;
  virtual engine::Object* owner() const { return nullptr; }
  virtual ISkillTarget* target() const { return nullptr; }
  // The skill's own effects, one per invoker: effect i of an action script is invoker i.
  virtual std::vector<ISkillEffect*> effects() const = 0;
  // Runs the invokers in order up to the first that applies nothing; the number that did.
  virtual int Invoke(float weight) = 0;
  virtual bool Invoke(int effectIndex, float weight) = 0;
};

}  // namespace Battle::Skill
