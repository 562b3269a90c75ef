#pragma once
// Makes a character look at a point or an object the way a person does: the eyes jump to the
// target, while the head follows a smoothed look point that starts only when the target has
// drifted far enough, accelerates up to a top speed, is damped, and stops once the target has
// stayed close for a while. A target behind the neck is lost: the remembered point keeps its
// horizontal place at the look pivot's height. Feeds the IKHeadLook and EyeLookNew beside it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"

namespace Corvel {

class IKHeadLook;
class EyeLookNew;

class LookAtController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.LookAtController";

  enum class LookState : std::int32_t { Idle = 0, Targetting = 1 };

  // The motion's fixed sub-step and the most sub-steps one frame takes.
  static constexpr float kStepSeconds = 1.0f / 120.0f;
  static constexpr int kMaxStepsPerFrame = 10;

  float targettingWeight = 0;
  engine::Vector3 lookTargetPosition;
  engine::Ref<engine::Transform> lookTarget;
  engine::Ref<engine::Transform> lookPivot;
  engine::Ref<engine::Transform> neckPivot;
  float startTargettingDelay = 0.5f;
  float stopTargettingDelay = 0.5f;
  float startThreshold = 0.3f;
  float stopThreshold = 1;
  float maxSpeed = 3;
  float acceleration = 6;
  float damping = -1;
  float targetLostBehindThreshold = -0.5f;

  LookState lookState = LookState::Idle;
  engine::Ref<IKHeadLook> headLookController;
  engine::Ref<EyeLookNew> eyeLookController;
  engine::Vector3 currentVelocity;
  engine::Vector3 currentLookPosition;
  bool isAccelerating = false;
  float timeRemaining = 0;

  // --- properties ---------------------------------------------------------------------------
  bool IsTargetLost() const { return isTargetLost_; }
  void SetIsTargetLost(bool lost) { isTargetLost_ = lost; }
  const engine::Vector3& LastKnownTargetPosition() const { return lastKnownTargetPosition_; }
  void SetLastKnownTargetPosition(const engine::Vector3& p) { lastKnownTargetPosition_ = p; }
  float LostTargetTime() const { return lostTargetTime_; }
  void SetLostTargetTime(float time) { lostTargetTime_ = time; }

  // --- targets ------------------------------------------------------------------------------
  void LookAt(const engine::Vector3& position, float weight);
  void LookAt(engine::Transform* transform, float weight);
  void ClearLookTarget();
  // A "Look Pivot" under the head bone, placed at the mean centre of the eyes; false without a
  // head bone.
  bool CreateLookPivot();

  // --- steps --------------------------------------------------------------------------------
  // The remembered target's offset from the look point, without its part along the pivot's forward.
  engine::Vector3 GetProjectedCurrentToActual() const;
  static engine::Vector3 GetOrthogonalProjection(const engine::Vector3& vector, const engine::Vector3& axis);
  bool DoesTargetExceedThreshold(float threshold) const;
  static engine::Vector3 MaintainMinimumDistance(const engine::Vector3& origin, const engine::Vector3& target,
                                                 float minimumLength);
  void UpdateIdle(float dt);
  void UpdateTargetting(float dt);
  void UpdateMotion(float dt);
  void UpdateVelocity(float dt);
  void ApplyAcceleration(float dt);
  void ApplyDamping(float dt);
  void UpdateLastKnownTargetPosition();
  // Runs the fixed sub-steps for one frame of `frameTime` seconds; how many it ran.
  int StepFrame(float frameTime);

  static void DescribeFields(auto& f) {
    f.Field("targettingWeight", &LookAtController::targettingWeight);
    f.Field("lookTargetPosition", &LookAtController::lookTargetPosition);
    f.Field("lookTarget", &LookAtController::lookTarget);
    f.Field("lookPivot", &LookAtController::lookPivot);
    f.Field("neckPivot", &LookAtController::neckPivot);
    f.Field("startTargettingDelay", &LookAtController::startTargettingDelay);
    f.Field("stopTargettingDelay", &LookAtController::stopTargettingDelay);
    f.Field("startThreshold", &LookAtController::startThreshold);
    f.Field("stopThreshold", &LookAtController::stopThreshold);
    f.Field("maxSpeed", &LookAtController::maxSpeed);
    f.Field("acceleration", &LookAtController::acceleration);
    f.Field("damping", &LookAtController::damping);
    f.Field("targetLostBehindThreshold", &LookAtController::targetLostBehindThreshold);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool isTargetLost_ = false;
  engine::Vector3 lastKnownTargetPosition_;
  float lostTargetTime_ = 0;
};

}  // namespace Corvel
