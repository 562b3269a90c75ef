#pragma once
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/detail/Guarded.h"

namespace engine {

// An operation the engine finishes over later frames (scene loads, unloads, bundle requests).
// Routines await it; others read IsDone or listen to Completed.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // A scene load with activation held stops its progress at 0.9 until this turns true.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  // Set when the operation failed; it is done then as well.
  const std::optional<std::string>& Error() const { return error_; }
  bool KeepWaiting() const { return !done_; }
  Event<AsyncOperation&> Completed;

  // --- for the engine and the stand-ins that finish operations -------------------------------
  void SetProgress(float progress) { progress_ = progress; }
  void Finish(std::optional<std::string> error = std::nullopt) {
    if (done_) return;
    error_ = std::move(error);
    progress_ = 1.0f;
    done_ = true;
    // The engine calls them (the frame's scene step among others): one that throws is logged,
    // and the others, and whatever finishes next, still run.
    detail::GuardedInvoke(Completed, *this);
  }

 private:
  bool done_ = false;
  bool allowSceneActivation_ = true;
  float progress_ = 0;
  std::optional<std::string> error_;
};

}  // namespace engine
