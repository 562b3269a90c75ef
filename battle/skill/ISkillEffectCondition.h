#pragma once
// A gate or weight correction tested on one object; it may raise the weight it is handed.
namespace engine {
class Object;
}

namespace Battle::Skill {

class ISkillEffectCondition {
 public:
  virtual ~ISkillEffectCondition() = default;
  // Over a condition target's objects: one passing object suffices (true) or all must pass.
  virtual bool any() const = 0;
  virtual bool Evaluate(engine::Object* owner, engine::Object* target, float& weight) = 0;
};

}  // namespace Battle::Skill
