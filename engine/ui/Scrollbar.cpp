/*
 * Clamps value and size writes to 0..1; listeners run after the value is stored, and setting 1.5
 * on a bar already at 1 stays silent.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

void Scrollbar::SetValue(float value) {
  value = std::clamp(value, 0.0F, 1.0F);
  if (value == value_) return;
  value_ = value;
  onValueChanged_.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) { value_ = std::clamp(value, 0.0F, 1.0F); }

void Scrollbar::SetSize(float size) { size_ = std::clamp(size, 0.0F, 1.0F); }

ENGINE_REGISTER_TYPE(Scrollbar);

}  // namespace engine
