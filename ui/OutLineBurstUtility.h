#pragma once
#include <string_view>

#include "engine/Transform.h"

namespace foundation {

// Applies named outline looks to the outline effects of text labels.
class OutLineBurstUtility {
 public:
  static constexpr const char* TabOff = "TabOff";
  static constexpr const char* TabOn = "TabOn";

  // On the transform's own outline effect; nothing without one.
  static void SetTextEffectColorInSelf(engine::Transform* transfrom, std::string_view key);
  // On the first outline effect of the transform or its active descendants.
  static void SetTextEffectColorInChildren(engine::Transform* transfrom, std::string_view key);
};

}  // namespace foundation
