#pragma once
// Typed base of skill targets: keeps the objects chosen by the last update; owners of another
// type are ignored.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "battle/skill/ISkillTarget.h"
#include "battle/skill/ObjectCast.h"
#include "engine/Object.h"

namespace Battle::Skill {

template <class TOwner>
class SkillTarget : public ISkillTarget {
 public:
  std::vector<engine::Object*> objects() const override {
    std::vector<engine::Object*> result;
    result.reserve(objects_.size());
    for (const auto& ref : objects_) result.push_back(ref.Get());
    return result;
  }
  std::size_t CopyObjects(std::span<engine::Object*> out) const override {
    const std::size_t count = std::min(objects_.size(), out.size());
    for (std::size_t i = 0; i < count; ++i) out[i] = objects_[i].Get();
    return objects_.size();
  }
  void SetObjects(const std::vector<engine::Object*>& objects) override { SetObjectsOf(objects); }
  void Update(engine::Object* owner) override {
    if (auto* typed = ObjectAs<TOwner>(owner)) Update(*typed);
  }
  std::optional<std::vector<Actor*>> Targets(engine::Object* owner) override {
    if (auto* typed = ObjectAs<TOwner>(owner)) return Targets(*typed);
    return std::nullopt;
  }
  virtual void Update(TOwner& owner) = 0;
  virtual std::vector<Actor*> Targets(TOwner& owner) = 0;

 protected:
  // The same live objects again, as most updates choose, leave the kept list as it is instead of
  // dropping and taking every reference anew.
  template <class T>
  void SetObjectsOf(const std::vector<T*>& objects) {
    if (Holds(objects)) return;
    objects_.assign(objects.begin(), objects.end());
  }
  // One object, or none for null: the kept list takes it without a list made for the call.
  void SetObjectOf(engine::Object* object) {
    if (object && objects_.size() == 1 && objects_.front().Get() == object) return;
    objects_.clear();
    if (object) objects_.emplace_back(object);
  }

 private:
  // Compared through the references, so a destroyed object never passes for a new one in its memory.
  template <class T>
  bool Holds(const std::vector<T*>& objects) const {
    if (objects.size() != objects_.size()) return false;
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (!objects[i] || objects_[i].Get() != static_cast<engine::Object*>(objects[i])) return false;
    return true;
  }

  std::vector<engine::Ref<engine::Object>> objects_;
};

}  // namespace Battle::Skill
