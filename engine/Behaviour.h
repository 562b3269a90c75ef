#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

namespace detail {
class UpdateLists;
class Scheduler;
template <class T>
struct HookProbe;
}  // namespace detail

// A component with an enabled flag and the life-cycle calls, which the engine alone makes:
// Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy,
// OnApplicationPause and OnApplicationQuit. Only types that override Update, LateUpdate or
// FixedUpdate are called for them, and only while started, enabled and active; any other
// behaviour costs nothing per frame.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  // Runs OnEnable or OnDisable at once when the behaviour's object is active.
  void SetEnabled(bool enabled);
  // Enabled, woken and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return activeAndEnabled_; }

  // --- routines -----------------------------------------------------------------------------
  // Runs the routine at once up to its first wait, then as its waits end. Fails (logged, empty
  // handle) when the object is inactive or being destroyed. Deactivating or destroying the
  // object stops it; disabling the behaviour does not.
  RoutineHandle StartRoutine(Routine routine);
  // A method registered by name (see RoutineMethods.h), without or with one argument; an
  // unknown name or an argument of the wrong type is logged and starts nothing.
  RoutineHandle StartRoutine(std::string_view methodName);
  RoutineHandle StartRoutine(std::string_view methodName, std::any value);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  size_t RunningRoutineCount() const { return routines_.size(); }

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A behaviour may make its start a routine; it is started right after Start.
  virtual Routine StartAsync() { return {}; }
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class detail::Lifecycle;
  friend class detail::UpdateLists;
  friend class detail::Scheduler;
  template <class T>
  friend struct detail::HookProbe;

  // How far the behaviour has come; it only moves forward, except that a queued start that
  // finds the behaviour disabled goes back to Awoken.
  enum class Stage : uint8_t { New, Awoken, StartQueued, Started };

  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  Stage stage_ = Stage::New;
  uint64_t order_ = 0;                  // creation order: the order of every per-frame call
  int32_t updateSlot_[3] = {-1, -1, -1};  // places in the update lists (see UpdateLists.h)
  int32_t startSlot_ = -1;              // place in the start queue
  std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
};

namespace detail {
enum HookBit : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4 };

// Which per-frame hooks a behaviour type overrides, decided once per type at compile time: the
// type of `&Probe::Update` names the class that declares the Update found, which is Behaviour
// itself when nothing below it overrides. Looked up from a class derived from T so protected
// overrides are visible; an override that cannot be seen (private, or a final type's
// non-public one) counts as overriding, which costs a call but never skips one. A class that
// re-exposes an inherited hook must name the class that overrides it (`using Mover::Update`),
// never `using Behaviour::Update`, which reads as no override.
template <class T>
struct HookProbe : T {
  template <class P>
  static constexpr uint8_t Mask() {
    uint8_t mask = 0;
    if constexpr (requires { &P::Update; }) {
      if constexpr (!std::is_same_v<decltype(&P::Update), void (Behaviour::*)()>) mask |= kUpdateHook;
    } else {
      mask |= kUpdateHook;
    }
    if constexpr (requires { &P::LateUpdate; }) {
      if constexpr (!std::is_same_v<decltype(&P::LateUpdate), void (Behaviour::*)()>) mask |= kLateUpdateHook;
    } else {
      mask |= kLateUpdateHook;
    }
    if constexpr (requires { &P::FixedUpdate; }) {
      if constexpr (!std::is_same_v<decltype(&P::FixedUpdate), void (Behaviour::*)()>) mask |= kFixedUpdateHook;
    } else {
      mask |= kFixedUpdateHook;
    }
    return mask;
  }
};

template <class T>
constexpr uint8_t HookMask() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else if constexpr (std::is_final_v<T>) {
    return HookProbe<Behaviour>::template Mask<T>();
  } else {
    return HookProbe<T>::template Mask<HookProbe<T>>();
  }
}
}  // namespace detail

}  // namespace engine
