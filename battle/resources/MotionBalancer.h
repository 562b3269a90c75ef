#pragma once
// Decides per motion whether the skeleton follows the animated move-joint root on every axis or
// whether the root's vertical travel lifts the whole actor (AbsorbRoot), and holds the ground
// clamp. After a change to Normal or ZeroGravity the root stays flat for a short lock.
#include <cstdint>
#include <memory>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/MotionState.h"
#include "battle/presentation/Gravity.h"
#include "battle/resources/ActorModel.h"
#include "foundation/utility/CountedInBeing.h"

namespace Battle {

class AbsorbMotionOffset;

class MotionBalancer : public ActorBehaviour, public foundation::CountedInBeing<MotionBalancer> {
 public:
  static constexpr const char* kTypeName = "Battle.MotionBalancer";
  using Mode = BalancerMode;
  static constexpr float BACK_LOCK_TIME = 0.15f;

  // ResetNormal is a request only: it clamps to the ground and ends in Normal. A value outside
  // the modes is ignored.
  void SetMode(BalancerMode mode);
  BalancerMode mode() const { return mode_; }
  // Starts root absorption: records the root's height and lets the skeleton copy X and Z only.
  void Initialize();

  // The model whose move-joint root is read; without one set, the model the actor's offset
  // absorber was given.
  void SetActorModel(std::shared_ptr<ActorModel> model) { actorModel_ = std::move(model); }
  ActorModel* actorModel();
  ActorParts::Gravity& gravity() { return gravity_; }
  bool isFalling() const { return false; }
  float timeInMode() const { return timeInMode_; }
  float startHeight() const { return startHeight_; }

  static void DescribeFields(auto&) {}

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void MimicAll(bool all);

  BalancerMode mode_ = BalancerMode::Normal;
  float moveJointHeight_ = 0.0f;
  float startHeight_ = 0.0f;
  float timeInMode_ = 0.0f;
  ActorParts::Gravity gravity_;
  std::shared_ptr<ActorModel> actorModel_;
  // The absorber found on this object, good while the object's subtree version is the one seen.
  const AbsorbMotionOffset* absorb_ = nullptr;
  uint64_t absorbSeen_ = ~uint64_t{0};
};

namespace ActorParts {
using Battle::MotionBalancer;
}

}  // namespace Battle
