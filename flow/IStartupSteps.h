#pragma once
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace app {

// The subsystems the start-up routine drives, one call per step. The routine owns the order,
// the early ends and the rerun after a connection error; each step only does its own work.
class IStartupSteps {
 public:
  virtual ~IStartupSteps() = default;

  // Creates the managers on the start-up object, once per process, before the first reset.
  virtual void InitializeGameComponent(engine::SceneObject* /*startupObject*/) {}
  // The reset step run at first boot and at every restart (clock, lobby routines, input
  // blocking, built-in texts, help dialog, image cache).
  virtual void ResetForRestart() {}
  // The loading overlay's SHOW_STARTUP status bit.
  virtual void OpenLoading() = 0;
  virtual void CloseLoading() = 0;
  virtual void LoadSystemSE() = 0;
  // Asks for the advertising identifier; `done` runs with the identifier (empty when tracking
  // is off) once the platform answers, or at once when it refuses the request.
  virtual void RequestAdvertisingID(std::function<void(std::string id, bool trackingEnabled)> done) = 0;
  // The API and version step; sets *ok.
  virtual engine::Routine InitializeApiCore(std::shared_ptr<bool> ok) = 0;
  // The bundle, shader and master-data step; sets *ok.
  virtual engine::Routine InitializeAssetBundle(std::shared_ptr<bool> ok) = 0;
  virtual engine::Routine Login() = 0;
  virtual bool ResourcesLoaded() = 0;
  virtual void CreateStatusBar() = 0;
  // The OK dialog of "e_boot_connection_error"; `onOk` runs when the player presses OK.
  virtual void ShowConnectionError(std::function<void()> onOk) = 0;
};

}  // namespace app
