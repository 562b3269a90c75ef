#pragma once
#include <cstdint>
#include <functional>

#include "foundation/behaviours/ComponentSingleton.h"

namespace app {

// The back key (Escape) with a single callback slot that the current screen or dialog fills.
// An accepted release calls the callback and arms a re-arm delay: 1.5 s when it met a help
// dialog or a window, else 0.5 s; releases inside it are ignored, as are releases while the
// loading overlay is shown.
class EscapeButtonObserver : public foundation::ComponentSingleton<EscapeButtonObserver> {
 public:
  static constexpr float TIME_SNAP = 0.5F;
  static constexpr float TIME_SNAP_WINDOW = 1.5F;

  // Replaces the callback; an empty one turns the back key off.
  static void SetCallback(std::function<void()> callback);
  // The callback now set (empty without an observer), and a number that changes with every
  // SetCallback, so a caller can tell whether someone replaced its callback since.
  static std::function<void()> Callback();
  static uint64_t CallbackVersion();

  float timeSnap = 0;
  bool inputReception = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::function<void()> _onEscape;
  uint64_t _callbackVersion = 0;
};

}  // namespace app
