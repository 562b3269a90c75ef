#pragma once

namespace Kp {

// Maps a linear progress (normally 0..1) onto an eased one.
class EasingBase {
 public:
  virtual ~EasingBase() = default;
  virtual float Calculate(float iPos) = 0;
};

}  // namespace Kp
