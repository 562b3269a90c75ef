#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

// A component with an enabled flag and the life-cycle calls, which the engine alone makes:
// Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy,
// OnApplicationPause and OnApplicationQuit. A behaviour that does not override Update,
// LateUpdate or FixedUpdate costs nothing per frame for it.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  // Runs OnEnable or OnDisable at once when the behaviour's object is active.
  void SetEnabled(bool enabled);
  // Enabled, woken and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return activeAndEnabled_; }

  // --- routines -----------------------------------------------------------------------------
  // Runs the routine at once up to its first wait, then each time its wait is over. Fails
  // (logged, empty handle) when the object is inactive. Deactivating or destroying the object
  // stops it; disabling the behaviour does not.
  RoutineHandle StartRoutine(Routine routine);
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
  virtual void Update() { overrides_ &= ~kUpdate; }
  virtual void LateUpdate() { overrides_ &= ~kLateUpdate; }
  virtual void FixedUpdate() { overrides_ &= ~kFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class detail::Runtime;
  friend class detail::Scheduler;

  static constexpr uint8_t kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4;

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool activeAndEnabled_ = false;
  bool destroyed_ = false;
  uint8_t overrides_ = kUpdate | kLateUpdate | kFixedUpdate;
  int32_t dispatchIndex_[3] = {-1, -1, -1};  // slots in the update, late-update and fixed lists
  std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
};

}  // namespace engine
