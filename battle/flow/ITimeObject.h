#pragma once

namespace Battle {

// An object that advances by the fixed step instead of the frame time while its flag is set,
// so a hit stop does not slow it.
class ITimeObject {
 public:
  virtual ~ITimeObject() = default;
  virtual void SetIgnoreTimeScale(bool ignore) = 0;
};

}  // namespace Battle
