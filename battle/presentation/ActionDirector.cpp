/*
 * Drives one play record from start to end. Action sorts the events and finds the first one due,
 * Update walks on from that index and then advances the time, and the end is reported as a finish
 * by Update or as a cancel by Cut. Handlers can reach the same record while Update is in its loop,
 * so its state is read again after each event.
 */
#include "battle/presentation/ActionDirector.h"

#include <algorithm>

#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/math/Mathf.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActionDirector);

namespace {
uint16_t& Count() {
  static uint16_t count = 0;
  return count;
}
// A fresh world numbers its directors from 0 again.
const engine::ResetHookRegistration resetCount([] { Count() = 0; });
}  // namespace

uint16_t ActionDirector::directorCount() { return Count(); }
void ActionDirector::SetDirectorCount(uint16_t count) { Count() = count; }

// Lower priority values go first. An event is not before itself, as the sort's strict ordering
// requires.
bool ActionDirector::RunsBefore(const IActionEvent* a, const IActionEvent* b) {
  if (a == b) return false;
  if (a->key() != b->key()) return a->key() < b->key();
  if (a->priority() != b->priority()) return a->priority() < b->priority();
  return a->IsCameraEvent() && !b->IsCameraEvent();
}

void ActionDirector::Awake() {
  dispatcher_ = GetSceneObject()->GetComponent<ActionEventDispatcher>();
  if (!dispatcher_) dispatcher_ = GetSceneObject()->AddComponent<ActionEventDispatcher>();
  directorID_ = Count()++;
}

// Relies on the events being sorted by key. Keys 0, 0.5, 0.5, 1 and time 0.5 give index 1, so both
// events at 0.5 still run; a time past the last key gives the event count.
int ActionDirector::Seek(float time) const {
  const auto& events = playInfo_.events;
  auto it = std::lower_bound(events.begin(), events.end(), time,
                             [](const IActionEvent* e, float t) { return e->key() < t; });
  return static_cast<int>(it - events.begin());
}

void ActionDirector::Action(ActionScript* script, float time) {
  if (!script) return;
  playInfo_.directorID = directorID_;
  playInfo_.playNumber = nextPlayNumber_++;
  playInfo_.script = script;
  playInfo_.events = script->events();
  std::stable_sort(playInfo_.events.begin(), playInfo_.events.end(), RunsBefore);
  playInfo_.SetTime(time);
  // A start in the middle of the script skips the earlier events instead of replaying them.
  playInfo_.index = Seek(time);
  if (dispatcher_) dispatcher_->SendStartScript(script);
  activeCut = false;
}

void ActionDirector::Cut() {
  ActionScript* script = playInfo_.script.Get();
  if (!script) return;
  // Reported while the script is still held, so listeners can still find it in the play record.
  if (dispatcher_) dispatcher_->SendCancelScript(script);
  playInfo_.script.Reset();
  activeCut = false;
}

void ActionDirector::Update() {
  PlayScriptInfo& p = playInfo_;
  if (activeCut && !p.play) Cut();
  ActionScript* script = p.script.Get();
  if (!script || !p.play) return;
  if (p.time() >= script->duration()) {
    if (dispatcher_) dispatcher_->SendFinishScript(script);
    // The finished script stays held with play off, so a pending cut request drops it in the next
    // frame.
    p.play = false;
    return;
  }
  float t = p.time();
  while (p.index >= 0 && static_cast<size_t>(p.index) < p.events.size() &&
         t >= p.events[static_cast<size_t>(p.index)]->key()) {
    const IActionEvent* e = p.events[static_cast<size_t>(p.index)];
    ++p.index;
    if (dispatcher_) dispatcher_->HandleEvent(script, *e, t);
    // A handler may have cut, stopped or replaced the script, or moved its time.
    script = p.script.Get();
    if (!script || !p.play) return;
    // A handler that jumps from 1.0 back to 0.2 makes the loop resume at the first key of at least
    // 0.2, so events from there on can run again.
    if (p.time() != t) {
      t = p.time();
      p.index = Seek(t);
    }
  }
  p.SetTime(p.time() + BattleTime::deltaTime() * script->speed() + engine::Mathf::Epsilon);
}

}  // namespace Battle
