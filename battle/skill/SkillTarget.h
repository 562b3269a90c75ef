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
  void SetObjects(const std::vector<engine::Object*>& objects) override {
    objects_.assign(objects.begin(), objects.end());
  }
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
  template <class T>
  void SetObjectsOf(const std::vector<T*>& objects) {
    objects_.assign(objects.begin(), objects.end());
  }
  // One object, or none for null: the kept list takes it without a list made for the call.
  void SetObjectOf(engine::Object* object) {
    objects_.clear();
    if (object) objects_.emplace_back(object);
  }

 private:
  std::vector<engine::Ref<engine::Object>> objects_;
};

}  // namespace Battle::Skill
