#pragma once
// One state of a state machine: a data asset whose hooks the machine calls. The machine runs a
// private copy of the configured asset, so machines sharing one asset keep separate state.
#include <any>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "battle/flow/WaitBattleTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Battle {

template <class T>
class StateMachine;

template <class T>
class StateBehaviour : public engine::Object {
 public:
  void Initialize(engine::SceneObject* owner, StateMachine<T>* machine) {
    sceneObject_ = owner;
    stateMachine_ = machine;
  }

  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
  // The default has no per-frame work: its machine rests until it serves another state, and
  // need not wake when it serves this copy again. An override must not call it.
  virtual void OnStateUpdate();

  engine::SceneObject* sceneObject() const { return sceneObject_.Get(); }
  StateMachine<T>* stateMachine() const { return stateMachine_.Get(); }

  bool SetState(const T& state);

  // Routines run on the owning machine component: a state change does not stop them.
  engine::RoutineHandle StartRoutine(engine::Routine routine);
  engine::RoutineHandle StartRoutine(std::string_view methodName);
  engine::RoutineHandle StartRoutine(std::string_view methodName, std::any value);
  void StopRoutine(const engine::RoutineHandle& handle);

  // Switches after `delay` seconds of battle time, whatever the state is by then.
  void SetStateDelay(T state, float delay);
  void CallActionDelay(std::function<void()> action, float delay);
  static engine::Routine CallDelay(float delay, std::function<void()> action) {
    co_await WaitBattleTime(delay);
    if (action) action();
  }

  // CallDelay's course for a state change, with the machine and state in the routine's own frame
  // rather than in a function object of their own.
  static engine::Routine SetStateAfter(float delay, engine::Ref<StateMachine<T>> machine, T state) {
    co_await WaitBattleTime(delay);
    if (machine) machine->SetState(state);
  }

  // Called by the machine when it destroys the copy.
  void Detach() {
    sceneObject_.Reset();
    stateMachine_.Reset();
  }

 protected:
  // For the constructor of a kind without per-frame work, naming itself: its machine then rests
  // from the moment it serves a copy, rather than after calling it once. Only that very kind is
  // taken as quiet, not one made from it.
  template <class Kind>
  void DeclareNoFrameWork() {
    static_assert(std::is_same_v<decltype(&Kind::OnStateUpdate), void (StateBehaviour::*)()>,
                  "a kind with a per-frame hook of its own has per-frame work");
    quietKind_ = &typeid(Kind);
  }

 private:
  friend class StateMachine<T>;
  bool HasNoFrameWork() const { return noFrameWork_ || (quietKind_ && typeid(*this) == *quietKind_); }

  engine::Ref<engine::SceneObject> sceneObject_;
  engine::Ref<StateMachine<T>> stateMachine_;
  // Set once the default per-frame hook has run: this copy's kind has no per-frame work.
  bool noFrameWork_ = false;
  const std::type_info* quietKind_ = nullptr;
};

}  // namespace Battle

#include "battle/flow/StateMachine.h"

namespace Battle {

template <class T>
bool StateBehaviour<T>::SetState(const T& state) {
  StateMachine<T>* machine = stateMachine();
  return machine ? machine->SetState(state) : false;
}

template <class T>
engine::RoutineHandle StateBehaviour<T>::StartRoutine(engine::Routine routine) {
  StateMachine<T>* machine = stateMachine();
  return machine ? machine->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

template <class T>
engine::RoutineHandle StateBehaviour<T>::StartRoutine(std::string_view methodName) {
  StateMachine<T>* machine = stateMachine();
  return machine ? machine->StartRoutine(methodName) : engine::RoutineHandle{};
}

template <class T>
engine::RoutineHandle StateBehaviour<T>::StartRoutine(std::string_view methodName, std::any value) {
  StateMachine<T>* machine = stateMachine();
  return machine ? machine->StartRoutine(methodName, std::move(value)) : engine::RoutineHandle{};
}

template <class T>
void StateBehaviour<T>::StopRoutine(const engine::RoutineHandle& handle) {
  if (StateMachine<T>* machine = stateMachine()) machine->StopRoutine(handle);
}

template <class T>
void StateBehaviour<T>::SetStateDelay(T state, float delay) {
  StateMachine<T>* machine = stateMachine();
  if (!machine) return;
  machine->StartRoutine(SetStateAfter(delay, engine::Ref<StateMachine<T>>(machine), std::move(state)));
}

template <class T>
void StateBehaviour<T>::OnStateUpdate() {
  noFrameWork_ = true;
  if (StateMachine<T>* machine = stateMachine()) machine->RestWhileServing(*this);
}

template <class T>
void StateBehaviour<T>::CallActionDelay(std::function<void()> action, float delay) {
  if (StateMachine<T>* machine = stateMachine()) machine->StartRoutine(CallDelay(delay, std::move(action)));
}

}  // namespace Battle
