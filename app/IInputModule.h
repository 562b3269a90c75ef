#pragma once

namespace engine {
class Behaviour;
}

namespace app {

// The pointer input module that the input block switches off while any block is outstanding,
// and whose component runs the expiries of the tap locks. The module installs itself through
// ServiceSlot.
class IInputModule {
 public:
  virtual ~IInputModule() = default;
  virtual void SetInputEnabled(bool enabled) = 0;
  // The module's component.
  virtual engine::Behaviour* RoutineHost() = 0;
};

}  // namespace app
