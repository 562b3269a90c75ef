/*
 * Funnels value changes through Set, which clamps, compares, stores and then notifies. Changing a
 * bound or the rounding mode sends the current value through it again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // The minimum first: with the bounds crossed, the minimum wins.
  if (std::isnan(value) || value < minValue_) {
    value = minValue_;
  } else if (value > maxValue_) {
    value = maxValue_;
  }
  // Half-way values go to the even neighbour, as the engine's own rounding does.
  if (wholeNumbers_) value = std::nearbyint(value);
  return value;
}

void Slider::Set(float value, bool notify) {
  value = ClampValue(value);
  if (value == value_) return;
  value_ = value;
  // Runs after the store, so a listener that reads Value sees the new one.
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  // With the value at 2, raising the minimum to 3 moves it to 3 and notifies.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // Avoids dividing by zero.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float value) {
  value = std::clamp(value, 0.0F, 1.0F);
  // Between 10 and 20, 0.25 gives 12.5, or 12 with whole numbers.
  Set(minValue_ + (maxValue_ - minValue_) * value, true);
}

ENGINE_REGISTER_TYPE(Slider);

}  // namespace engine
