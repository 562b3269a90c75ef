#pragma once
// One step of a skill: refreshes its target and applies its effect to what passes.
namespace engine {
class Object;
}

namespace Battle::Skill {

class ISkillEffect;

class ISkillEffectInvoker {
 public:
  virtual ~ISkillEffectInvoker() = default;
  virtual ISkillEffect* effect() const = 0;
  virtual bool Invoke(engine::Object* owner, float weight) = 0;
};

}  // namespace Battle::Skill
