#pragma once
// Moves the actor by the travel of its model's move-offset node while absorption is on, turned
// by the actor's own rotation, so the root motion of a clip walks the actor itself. After
// switching on, one frame is skipped and the next one records the node's base position.
#include <memory>

#include "battle/resources/ActorModel.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/utility/CountedInBeing.h"

namespace Battle {

class AbsorbMotionOffset : public engine::Behaviour, public foundation::CountedInBeing<AbsorbMotionOffset> {
 public:
  static constexpr int WAIT_FRAME = 1;

  void Initialize(engine::Transform* actorTransform, std::shared_ptr<ActorModel> actorModel) {
    actorTransform_ = actorTransform;
    actorModel_ = std::move(actorModel);
  }
  engine::Transform* actorTransform() const { return actorTransform_.Get(); }
  const std::shared_ptr<ActorModel>& actorModel() const { return actorModel_; }

  // Either way the travel pending since the last frame is taken first; switching on restarts
  // the wait.
  void SetActive(bool active);
  void ActiveAbsorbPosition() { SetActive(true); }
  void DeactiveAbsorbPosition() { SetActive(false); }
  bool active() const { return active_; }
  // One step: the node's travel since the base goes to the actor, and the base moves on. Nothing
  // while the base of the current run is not recorded yet.
  void AbsorbPosition();
  const engine::Vector3& motionPosition() const { return motionPosition_; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  engine::Transform* MoveOffset() const;

  engine::Ref<engine::Transform> actorTransform_;
  std::shared_ptr<ActorModel> actorModel_;
  bool active_ = false;
  engine::Vector3 motionPosition_;
  int waitFrame_ = 0;
};

namespace ActorParts {
using Battle::AbsorbMotionOffset;
}

}  // namespace Battle
