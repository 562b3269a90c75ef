#pragma once
// Takes the travel of the model's move-offset node, which the clips' root motion drives, into
// the actor's own position while absorption is on. After it is switched on one frame is
// skipped and the next records the node's base position, so a clip's first pose never jumps
// the actor.
#include <memory>

#include "battle/resources/ActorModel.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Battle {

class AbsorbMotionOffset : public engine::Behaviour {
 public:
  static constexpr int WAIT_FRAME = 1;

  void Initialize(engine::Transform* actorTransform, std::shared_ptr<ActorModel> actorModel) {
    actorTransform_ = actorTransform;
    actorModel_ = std::move(actorModel);
  }
  engine::Transform* actorTransform() const { return actorTransform_.Get(); }
  const std::shared_ptr<ActorModel>& actorModel() const { return actorModel_; }

  // Either way a running absorption first takes the travel still pending; on restarts the wait.
  void SetActive(bool active);
  void ActiveAbsorbPosition() { SetActive(true); }
  void DeactiveAbsorbPosition() { SetActive(false); }
  bool active() const { return active_; }
  // One step: the node's travel since it was last seen moves the actor, turned by the actor's
  // local rotation.
  void AbsorbPosition();
  const engine::Vector3& motionPosition() const { return motionPosition_; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  engine::Transform* moveOffset() const;

  engine::Ref<engine::Transform> actorTransform_;
  std::shared_ptr<ActorModel> actorModel_;
  bool active_ = false;
  engine::Vector3 motionPosition_ = engine::Vector3::zero;
  int waitFrame_ = 0;
};

}  // namespace Battle
