#pragma once
#include <cstdint>

namespace QoUI {

// What an icon reads of an acquisition result to show its "new" mark.
class IAcquireResult {
 public:
  virtual ~IAcquireResult() = default;
  virtual bool IsNewCharacter(int32_t id) const = 0;
  virtual bool IsNewBuddy(int32_t id) const = 0;
  // Whether the weapon's group is among the newly collected ones.
  virtual bool IsNewWeapon(int32_t id) const = 0;
};

}  // namespace QoUI
