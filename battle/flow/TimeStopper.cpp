/*
 * Slows battle time for a set length while listed objects keep their pace. StopOn sets the scale
 * and the flags, Update counts down, and StopOff undoes both and clears the list, so objects must
 * be added again for the next stop.
 */
#include "battle/flow/TimeStopper.h"

#include "battle/flow/BattleTime.h"

namespace Battle {

void TimeStopper::Awake() { Create(false, GetSceneObject()); }

void TimeStopper::StopOn(float time) {
  _remainTime = time;
  _stop = true;
  BattleTime::SetTimeScale(kStopTimeScale);
  SetIgnore(true);
}

void TimeStopper::StopOff() {
  _remainTime = 0;
  _stop = false;
  BattleTime::SetTimeScale(1);
  SetIgnore(false);
  _ignoreStopList.clear();
}

void TimeStopper::AddIgnoreStop(ITimeObject* obj) {
  if (!obj) return;
  // An object outside the engine's hierarchy gives null here and counts as alive, so it must
  // outlive its entry.
  auto* object = dynamic_cast<engine::Object*>(obj);
  _ignoreStopList.push_back({obj, engine::Ref<engine::Object>(object), object != nullptr});
  // An object added during a stop has missed StopOn's pass over the list.
  if (_stop) obj->SetIgnoreTimeScale(true);
}

void TimeStopper::Update() {
  if (!_stop) return;
  // The fixed step is not slowed by the time scale, so the stop ends on time.
  _remainTime -= BattleTime::fixedDeltaTime();
  if (_remainTime < 0) StopOff();
}

void TimeStopper::SetIgnore(bool ignore) {
  for (const Ignored& entry : _ignoreStopList)
    if (entry.Alive()) entry.object->SetIgnoreTimeScale(ignore);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::TimeStopper> stopperType;
}  // namespace
