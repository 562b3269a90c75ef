#pragma once
// What a receiver of action scripts implements: the plain interface for the script
// notifications, and one typed interface per argument type it handles. The dispatcher on the
// same object finds both when it is created.
#include "battle/presentation/ActionEvents.h"

namespace Battle {

class ActionScript;

class IActionEventReceiver {
 public:
  virtual ~IActionEventReceiver() = default;
  virtual void OnStartScript(ActionScript* script) = 0;
  virtual void OnFinishScript(ActionScript* script) = 0;
  virtual void OnCancelScript(ActionScript* script) = 0;
};

template <class TArgs>
class IActionEventReceiverOf {
 public:
  virtual ~IActionEventReceiverOf() = default;
  virtual void OnReceiveEvent(ActionScript* script, TArgs& e, const IActionEvent& ae, float time) = 0;
};

}  // namespace Battle
