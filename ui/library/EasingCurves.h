#pragma once
// The curve classes: the Penner equations with start 0, change 1 and duration 1, in single
// precision.
#include "ui/library/EasingBase.h"

namespace Kp {

class Linear final : public EasingBase {
 public:
  float Calculate(float iPos) override;
};

#define KP_DECLARE_CURVE(Name)             \
  class Name final : public EasingBase {   \
   public:                                 \
    float Calculate(float iPos) override;  \
  }

KP_DECLARE_CURVE(EaseInSine);
KP_DECLARE_CURVE(EaseOutSine);
KP_DECLARE_CURVE(EaseInOutSine);
KP_DECLARE_CURVE(EaseInQuad);
KP_DECLARE_CURVE(EaseOutQuad);
KP_DECLARE_CURVE(EaseInOutQuad);
KP_DECLARE_CURVE(EaseInCubic);
KP_DECLARE_CURVE(EaseOutCubic);
KP_DECLARE_CURVE(EaseInOutCubic);
KP_DECLARE_CURVE(EaseInQuart);
KP_DECLARE_CURVE(EaseOutQuart);
KP_DECLARE_CURVE(EaseInOutQuart);
KP_DECLARE_CURVE(EaseInQuint);
KP_DECLARE_CURVE(EaseOutQuint);
KP_DECLARE_CURVE(EaseInOutQuint);
KP_DECLARE_CURVE(EaseInExpo);
KP_DECLARE_CURVE(EaseOutExpo);
KP_DECLARE_CURVE(EaseInOutExpo);
KP_DECLARE_CURVE(EaseInCirc);
KP_DECLARE_CURVE(EaseOutCirc);
KP_DECLARE_CURVE(EaseInOutCirc);
KP_DECLARE_CURVE(EaseInBounce);
KP_DECLARE_CURVE(EaseOutBounce);
KP_DECLARE_CURVE(EaseInOutBounce);

#undef KP_DECLARE_CURVE

// Back curves: `CollectionValue` is the overshoot.
class EaseInBack final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float CollectionValue = 1.70158F;
};
class EaseOutBack final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float CollectionValue = 1.70158F;
};
class EaseInOutBack final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float CollectionValue = 1.70158F;
};

// Elastic curves: `A` (amplitude) and `P` (period) of 0 select the defaults, which the first
// call away from the ends stores back.
class EaseInElastic final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float A = 0;
  float P = 0;
};
class EaseOutElastic final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float A = 0;
  float P = 0;
};
class EaseInOutElastic final : public EasingBase {
 public:
  float Calculate(float iPos) override;
  float A = 0;
  float P = 0;
};

}  // namespace Kp
