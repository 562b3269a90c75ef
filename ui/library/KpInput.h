#pragma once
#include "engine/input/Input.h"
#include "ui/library/KpComponentSingleton.h"

namespace Kp {

// Key triggers that a counter switches off, so nested screens can silence keys and restore
// them in order.
class KpInput : public KpComponentSingleton<KpInput> {
 public:
  // True when no silencing is in force and the key went down during this frame.
  bool IsTrgKey(engine::KeyCode iKeyCode) const;
  void PushDisnable() { ++mDisnableCount; }
  void PopDisnable() {
    if (mDisnableCount > 0) --mDisnableCount;
  }
  int DisnableCount() const { return mDisnableCount; }

 private:
  int mDisnableCount = 0;
};

}  // namespace Kp
