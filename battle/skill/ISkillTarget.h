#pragma once
// Where a skill's effects land: the objects chosen by the last update, and the candidates.
#include <optional>
#include <vector>

namespace engine {
class Object;
}

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ISkillTarget {
 public:
  virtual ~ISkillTarget() = default;
  // Destroyed objects read as null.
  virtual std::vector<engine::Object*> objects() const = 0;
  virtual void SetObjects(const std::vector<engine::Object*>& objects) = 0;
  virtual void Update(engine::Object* owner) = 0;
  // None for an owner of another type.
  virtual std::optional<std::vector<Actor*>> Targets(engine::Object* owner) = 0;
};

}  // namespace Battle::Skill
