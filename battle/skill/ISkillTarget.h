#pragma once
// Where a skill's effects land: the objects chosen by the last update, and the candidates.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Object;
}

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillTarget;

class ISkillTarget {
 public:
  virtual ~ISkillTarget() = default;
  // Destroyed objects read as null.
  virtual std::vector<engine::Object*> objects() const = 0;
  // The same objects written into `out` as far as it reaches; answers how many there are, so a
  // caller whose room took them all needs no list of its own.
  virtual std::size_t CopyObjects(std::span<engine::Object*> out) const {
    const std::vector<engine::Object*> all = objects();
    std::copy_n(all.begin(), std::min(all.size(), out.size()), out.begin());
    return all.size();
  }
  virtual void SetObjects(const std::vector<engine::Object*>& objects) = 0;
  virtual void Update(engine::Object* owner) = 0;
  // None for an owner of another type.
  virtual std::optional<std::vector<Actor*>> Targets(engine::Object* owner) = 0;
  // This target as an actor target, as a dynamic_cast would answer.
  virtual ActorSkillTarget* AsActorSkillTarget() { return nullptr; }
};

}  // namespace Battle::Skill
