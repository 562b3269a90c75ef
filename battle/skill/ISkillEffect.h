#pragma once
// A skill effect as the actors' registries see it: an identity with the value limits it
// passes on to the ailments it adds.
namespace Battle::Skill {

class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  virtual float valueLowerLimit() const = 0;
  virtual float valueUpperLimit() const = 0;
};

}  // namespace Battle::Skill
