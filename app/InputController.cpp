/*
 * Keeps two separate input guards in one shared state: a count of outstanding blocks that switches
 * the whole input module off, and a list of timed tap locks held per object. Disable and Enable
 * move the count and pass the outcome to the module, so calls must be paired. Lock records an
 * entry and starts a routine that later removes it by id.
 */
#include "app/InputController.h"

#include <algorithm>
#include <vector>

#include "app/IInputModule.h"
#include "app/ServiceSlot.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace app {
namespace {

struct LockEntry {
  engine::Ref<engine::SceneObject> locker;
  uint64_t id;
};

struct ControllerState {
  int _counter = 0;
  std::vector<LockEntry> _lockers;
  uint64_t lastLockId = 0;
};

ControllerState& S() {
  static ControllerState state;
  static engine::ResetHookRegistration reset([] { state = ControllerState{}; });
  return state;
}

// Ends one lock; a lock cleared by ForceReset and taken again meanwhile is a new one and stays.
engine::Routine ReleaseLock(uint64_t id, float time) {
  // Counts real time, so a paused or slowed game clock does not stretch the lock.
  co_await engine::WaitForSecondsRealtime{time};
  std::erase_if(S()._lockers, [id](const LockEntry& e) { return e.id == id; });
}

}  // namespace

// Input is on only at exactly 0: two Disable calls and one Enable leave 1, still off. Without a
// module the count changes but nothing is switched.
void InputController::Apply() {
  if (IInputModule* module = ServiceSlot<IInputModule>::Get()) module->SetInputEnabled(S()._counter == 0);
}

void InputController::Disable() {
  ++S()._counter;
  Apply();
}

void InputController::Enable() {
  --S()._counter;
  Apply();
}

bool InputController::IsEnable() { return S()._counter == 0; }

int InputController::Counter() { return S()._counter; }

void InputController::ForceEnable() {
  S()._counter = 0;
  Apply();
}

void InputController::ForceReset() {
  S()._lockers.clear();
  ForceEnable();
}

bool InputController::IsLocked(const engine::SceneObject* locker) {
  if (!engine::IsAlive(locker)) return false;
  for (const LockEntry& e : S()._lockers)
    if (e.locker.Get() == locker) return true;
  return false;
}

bool InputController::Lock(engine::SceneObject* locker, float time) {
  if (!engine::IsAlive(locker)) return false;
  ControllerState& s = S();
  std::erase_if(s._lockers, [](const LockEntry& e) { return !e.locker; });
  if (IsLocked(locker)) return false;
  IInputModule* module = ServiceSlot<IInputModule>::Get();
  engine::Behaviour* host = module ? module->RoutineHost() : nullptr;
  if (!host) {
    // Without the module there is no host for the expiry; the tap goes through unlocked.
    engine::Debug::LogError("InputController.Lock: the extended input module does not exist");
    return true;
  }
  // ForceReset keeps this number running: if lock 1 is cleared and its object locked again as 2,
  // the first routine finds no id 1 and leaves lock 2 alone.
  uint64_t id = ++s.lastLockId;
  s._lockers.push_back({locker, id});
  host->StartRoutine(ReleaseLock(id, time));
  return true;
}

}  // namespace app
