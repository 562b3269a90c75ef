#pragma once
#include "engine/ui/CanvasGroup.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace app {

// The full-screen element that swallows touches by raycast while its counter is not zero
// (the scene changer holds one block per change). Until the lobby creates it, it does not
// exist and the static calls do nothing.
class TouchBlocker : public foundation::ComponentSingleton<TouchBlocker> {
 public:
  // +1 / -1; afterwards touches are swallowed exactly when the counter is not 0 (below zero
  // blocks too).
  static void Disable();
  static void Enable();
  static bool IsEnable();
  static void CounterReset();
  static int Counter();

  engine::CanvasGroup* selfCanvasGroup() const { return selfCanvasGroup_.Get(); }

 protected:
  void Start() override;

 private:
  static void Change(int delta);
  void Apply();

  engine::Ref<engine::CanvasGroup> selfCanvasGroup_;
  int _counter = 0;
};

}  // namespace app
