#pragma once
#include "engine/Component.h"

namespace engine {

// Base of the collider kinds; enabled and trigger flags only until physics needs more.
class Collider : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  static void DescribeFields(auto& f) {
    f.Field("enabled", &Collider::enabled_);
    f.Field("isTrigger", &Collider::isTrigger_);
  }

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
};

}  // namespace engine
