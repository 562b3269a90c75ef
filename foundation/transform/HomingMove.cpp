/*
 * Steps a mover towards its target and reports progress through callbacks. StartHoming sets up a
 * run, AddCheckRangeEvent adds to it, and each Run turns, moves, fires range events and then
 * checks for the finish. Callbacks may start or stop runs themselves, so `runId_` changes on every
 * start and effective stop, and a step compares it after calling out. Distances are compared
 * squared, which avoids a square root.
 */
#include "foundation/transform/HomingMove.h"

#include <algorithm>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/UpdateHooks.h"
#include "foundation/geometry/VectorUtility.h"

namespace Utility {

void HomingMove::SetStepper(engine::Behaviour* stepper) { stepper_ = stepper; }

void HomingMove::StartHoming(engine::Transform* self, engine::Transform* target, float moveSpeed, float finishRange,
                             bool movableY, Callback onFinish, float maxAngularVelocity) {
  _self = self;
  _target = target;
  _moveSpeed = moveSpeed;
  _onFinishEvent = std::move(onFinish);
  _maxAngularVelocity = maxAngularVelocity;
  _isHoming = true;
  // |r| * r keeps the sign, so a negative range stays out of reach.
  _sqrFinishRange = (finishRange < 0 ? -finishRange : finishRange) * finishRange;
  _movableY = movableY;
  _CheckRangeInfos.reset();
  ++runId_;
  // An idle stepper may have left the frame's Update calls; without this the new run would not be
  // stepped by it.
  if (engine::Behaviour* stepper = stepper_.Get()) engine::ResumeUpdateHook(*stepper, engine::UpdateHook::Update);
}

void HomingMove::AddCheckRangeEvent(float range, Callback onRangeCallback) {
  if (!_CheckRangeInfos) _CheckRangeInfos.emplace();
  _CheckRangeInfos->push_back(CheckRangeInfo{false, range * range, std::move(onRangeCallback)});
}

void HomingMove::Run(float deltaTime) {
  if (!_isHoming) return;
  engine::Transform* self = _self.Get();
  engine::Transform* target = _target.Get();
  if (!self || !target) return;

  const engine::Vector3 from = self->LocalPosition();
  const engine::Vector3 to = target->LocalPosition();
  const engine::Quaternion rotation =
      _movableY ? VectorUtility::CalcLookAtRotation(from, to) : VectorUtility::CalcLookAtRotationY(from, to);
  self->SetLocalRotation(rotation);

  // Measured before the move; the rest of the step uses this distance.
  const engine::Vector3 offset = to - from;
  const float sqrDistance = _movableY ? offset.SqrMagnitude() : VectorUtility::sqrMagnitudeXZ(offset);

  // The move and the finish check share one distance, so a step either moves or finishes, not
  // both. At speed 3 a 0.5 s step advances 1.5 units.
  if (sqrDistance > _sqrFinishRange)
    self->SetLocalPosition(from + (rotation * engine::Vector3::forward) * _moveSpeed * deltaTime);

  const uint64_t run = runId_;
  FireRangeEvents(sqrDistance);
  // A range event may have replaced or ended the run; going on would apply the old distance to the
  // new run's finish range.
  if (run != runId_ || !_isHoming) return;

  if (sqrDistance <= _sqrFinishRange) {
    // Cleared before the callback so that the callback can start a new run without having it
    // switched off afterwards. The callback is copied because StartHoming replaces the stored one.
    _isHoming = false;
    if (Callback finish = _onFinishEvent) finish();
  }
}

void HomingMove::FireRangeEvents(float sqrDistance) {
  if (!_CheckRangeInfos) return;
  std::vector<size_t> due;
  for (size_t i = 0; i < _CheckRangeInfos->size(); ++i) {
    const CheckRangeInfo& info = (*_CheckRangeInfos)[i];
    if (!info._passed && info._sqrRange > sqrDistance) due.push_back(i);
  }
  // Wider ranges fire first, and equal ones in the order added: at distance 2, range 5 (25) comes
  // before range 3 (9).
  std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
    return (*_CheckRangeInfos)[a]._sqrRange > (*_CheckRangeInfos)[b]._sqrRange;
  });
  const uint64_t run = runId_;
  for (size_t index : due) {
    // Looked up by index each time, because an event that adds another range may reallocate the
    // list. Ranges added that way wait for the next step.
    CheckRangeInfo& info = (*_CheckRangeInfos)[index];
    info._passed = true;
    // A copy: the event may start a new run, which drops this list.
    if (Callback event = info._event) event();
    if (run != runId_ || !_isHoming) return;
  }
}

void HomingMove::Stop(bool invokeFinish) {
  if (!_isHoming) return;
  _isHoming = false;
  // Tells a step in progress that its run is over, even if the finish event starts another one at
  // once.
  ++runId_;
  if (invokeFinish)
    if (Callback finish = _onFinishEvent) finish();
}

}  // namespace Utility
