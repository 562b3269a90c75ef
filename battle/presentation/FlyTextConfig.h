#pragma once
// The fly-text colours and font sizes: a built-in data asset, copied once into a plain record that
// the effect manager reads.
#include <cstdint>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace Battle::Effect {

namespace detail {
constexpr engine::Color Rgba8(int r, int g, int b, int a = 255) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       static_cast<float>(a) / 255.0f);
}
}  // namespace detail

// The fourteen values, in the asset's order, with the values a new asset has.
struct FlyTextValues {
  engine::Color damageInlineColor{1, 1, 1, 1};
  engine::Color damageOutlineColor = detail::Rgba8(153, 0, 51);
  engine::Color invalidDamageInlineColor{1, 1, 1, 1};
  engine::Color invalidDamageOutlineColor = detail::Rgba8(255, 235, 4);
  engine::Color healInlineColor{1, 1, 1, 1};
  engine::Color healOutlineColor = detail::Rgba8(0, 166, 17);
  engine::Color missInlineColor = detail::Rgba8(130, 130, 130);
  engine::Color missOutlineColor{1, 1, 1, 1};
  engine::Color effectApplyInlineColor{1, 1, 1, 1};
  engine::Color goodEffectApplyOutlineColor = detail::Rgba8(240, 150, 0);
  engine::Color badEffectApplyOutlineColor = detail::Rgba8(0, 160, 255);
  int32_t defaultFontSize = 42;
  int32_t statusAilmentFontSize = 30;
  // Carried, read by no fly text.
  int32_t attackSituationFontSize = 16;
};

class FlyTextConfig : public engine::Object, public FlyTextValues {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.FlyTextConfig";
  static constexpr const char* kResourcePath = "DataAssets/Battle/FlyTextConfig";

  static void DescribeFields(auto& f) {
    f.Field("damageInlineColor", &FlyTextConfig::damageInlineColor);
    f.Field("damageOutlineColor", &FlyTextConfig::damageOutlineColor);
    f.Field("invalidDamageInlineColor", &FlyTextConfig::invalidDamageInlineColor);
    f.Field("invalidDamageOutlineColor", &FlyTextConfig::invalidDamageOutlineColor);
    f.Field("healInlineColor", &FlyTextConfig::healInlineColor);
    f.Field("healOutlineColor", &FlyTextConfig::healOutlineColor);
    f.Field("missInlineColor", &FlyTextConfig::missInlineColor);
    f.Field("missOutlineColor", &FlyTextConfig::missOutlineColor);
    f.Field("effectApplyInlineColor", &FlyTextConfig::effectApplyInlineColor);
    f.Field("goodEffectApplyOutlineColor", &FlyTextConfig::goodEffectApplyOutlineColor);
    f.Field("badEffectApplyOutlineColor", &FlyTextConfig::badEffectApplyOutlineColor);
    f.Field("defaultFontSize", &FlyTextConfig::defaultFontSize);
    f.Field("statusAilmentFontSize", &FlyTextConfig::statusAilmentFontSize);
    f.Field("attackSituationFontSize", &FlyTextConfig::attackSituationFontSize);
  }
};

// The manager's copy; a missing asset leaves the new-asset values.
struct FlyTextConfigData : FlyTextValues {
  FlyTextConfigData() = default;
  explicit FlyTextConfigData(const FlyTextConfig& asset) : FlyTextValues(asset) {}
};

}  // namespace Battle::Effect
