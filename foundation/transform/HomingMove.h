#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Behaviour;
}

namespace Utility {

// Moves one transform towards another: each step it faces the target at once and advances along
// its facing by speed x step time, until it is within the finish range. Range events fire once
// per run when the distance first drops below their range. Poses are read and written local to
// each transform's parent, so the mover and the target should share one parent space.
// The owner steps it (frame time, or a scaled game clock).
class HomingMove {
 public:
  using Callback = std::function<void()>;

  struct CheckRangeInfo {
    bool _passed = false;
    float _sqrRange = 0;
    Callback _event;
  };

  bool isHoming() const { return _isHoming; }
  engine::Transform* target() const { return _target.Get(); }
  // Changing the target during a run retargets the run.
  void SetTarget(engine::Transform* target) { _target = target; }
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  // The behaviour whose Update steps this move: it may leave the frame's calls while no run is
  // in progress, and every StartHoming calls it again.
  void SetStepper(engine::Behaviour* stepper);

  // Starts a run and drops the range events of the previous one. A negative finish range never
  // completes. With movableY false the mover turns about the vertical axis only and the
  // distance is measured over x and z. The maximum angular velocity is kept; the turn is
  // immediate.
  void StartHoming(engine::Transform* self, engine::Transform* target, float moveSpeed, float finishRange,
                   bool movableY, Callback onFinish, float maxAngularVelocity);
  // Belongs to the current run: add after StartHoming.
  void AddCheckRangeEvent(float range, Callback onRangeCallback);
  // One step when a run is in progress. A step while the mover or the target is gone does
  // nothing; the run waits for a new target.
  void Run(float deltaTime);
  // Ends a run in progress, firing the finish event when asked.
  void Stop(bool invokeFinish);

 private:
  bool _isHoming = false;
  engine::Ref<engine::Behaviour> stepper_;
  engine::Ref<engine::Transform> _self;
  engine::Ref<engine::Transform> _target;
  float _moveSpeed = 0;
  float _maxAngularVelocity = 0;
  float _sqrFinishRange = 0;
  Callback _onFinishEvent;
  bool _movableY = true;
  std::optional<std::vector<CheckRangeInfo>> _CheckRangeInfos;
  // Lets a step notice that one of its events started a new run or stopped this one.
  uint64_t runId_ = 0;

  void FireRangeEvents(float sqrDistance);
};

}  // namespace Utility
