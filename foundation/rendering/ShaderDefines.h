#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace foundation {

// Global shader values set by table: each member's name is the shader property it stands for.
class ShaderDefines {
 public:
  enum class FloatID { _HiLightPower = 0, _RimPower = 1, _IndirectPower = 2, _Length = 3 };
  enum class ColorID { _BaseCol = 0, _HiLightCol = 1, _IndirectCol = 2, _Length = 3 };
  enum class VectorID { _Length = 0 };

  static void SetGlobalFloat(FloatID id, float value);
  static void SetGlobalColor(ColorID id, const engine::Color& value);
  // The vector table is empty: every id is out of it and is ignored.
  static void SetGlobalVector(VectorID id, const engine::Vector4& value);

  static const std::vector<int>& _floatIDs();
  static const std::vector<int>& _colorIDs();
  static const std::vector<int>& _vectorIDs();
};

}  // namespace foundation
