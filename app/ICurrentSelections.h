#pragma once

namespace app {

// What the UI reads of the choices one screen makes and a later one shows. The game manager
// installs itself through ServiceSlot.
class ICurrentSelections {
 public:
  virtual ~ICurrentSelections() = default;
  // The deck the deck editor works on.
  virtual int CurrentEditDeckNumber() const = 0;
};

}  // namespace app
