/*
 * Moves a rectangle along an eased path by counting the remaining time down each frame, and runs a
 * callback when it is used up.
 */
#include "outgame/basecamp/LoginBonusScrollMove.h"

#include <utility>

#include "engine/Time.h"
#include "sequencer/FMath.h"
#include "engine/SceneObject.h"

namespace OutGame {

void LoginBonusScrollMove::StartTween(engine::RectTransform* target, float time, const engine::Vector3& from,
                                      const engine::Vector3& to, std::function<void()> callback) {
  _target = target;
  _time = time;
  _timeCnt = time;
  _from = from;
  _to = to;
  _callback = std::move(callback);
}

void LoginBonusScrollMove::Update() {
  if (_timeCnt <= 0) return;
  // With a time of 0.5 and 0.2 left, the progress is 1 - 0.4 = 0.6.
  const float progress = _time > 0 ? 1 - _timeCnt / _time : 1;
  const engine::Vector3 at = sequencer::FMath::TweenVec3(sequencer::FTWEENTYPE::EASEOUT_QUAD, _from, _to, progress);
  if (engine::RectTransform* target = _target.Get()) target->SetAnchoredPosition(engine::Vector2{at.x, at.y});
  _timeCnt -= engine::Time::DeltaTime();
  if (_timeCnt <= 0) {
    // Taken out of the member before the call, so that a callback which starts the next tween does
    // not have its new callback wiped.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
  }
}

ENGINE_REGISTER_TYPE(LoginBonusScrollMove);

}  // namespace OutGame
