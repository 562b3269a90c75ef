#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "ui/OutlineBurstEffectParams.h"

namespace BaseSystem::UI {

// An outline glow: rings of shifted, tinted copies of the element's geometry beneath it. The
// rings come as named looks from the shared asset, so a screen switches looks by name.
class OutlineBurst : public engine::BaseMeshEffect {
 public:
  using EffectParam = OutlineBurstEffectParam;

  // Takes the look stored under `key`; none (the element drawn plain) when the asset lacks it.
  void SetEffectParams(std::string_view key);
  // Marks the graphic's geometry for rebuilding.
  void UpdateMesh();

  void ModifyMesh(engine::VertexHelper& vh) override;

  std::vector<EffectParam> effectParam{EffectParam{}};
  std::string paramName;

  static void DescribeFields(auto& f) {
    f.Field("effectParam", &OutlineBurst::effectParam);
    f.Field("paramName", &OutlineBurst::paramName);
  }
};

}  // namespace BaseSystem::UI
