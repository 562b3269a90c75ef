#pragma once
// Keeps a figure's model from drifting away with the root motion of its clips; here only the
// figure and its model are kept.
#include <memory>

#include "battle/resources/ActorModel.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace Battle {

class AbsorbMotionOffset : public engine::Behaviour {
 public:
  void Initialize(engine::Transform* actorTransform, std::shared_ptr<ActorModel> actorModel) {
    actorTransform_ = actorTransform;
    actorModel_ = std::move(actorModel);
  }
  engine::Transform* actorTransform() const { return actorTransform_.Get(); }
  const std::shared_ptr<ActorModel>& actorModel() const { return actorModel_; }
  // Whether the clips' root offset is taken into the actor's position.
  void SetActive(bool active) { active_ = active; }
  bool active() const { return active_; }

  static void DescribeFields(auto&) {}

 private:
  engine::Ref<engine::Transform> actorTransform_;
  std::shared_ptr<ActorModel> actorModel_;
  bool active_ = false;
};

}  // namespace Battle
