#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/library/EasingBase.h"

namespace Kp {

// Picks a curve by family and direction and names (or makes) the curve class.
class Easing {
 public:
  enum class EasingTypeKind : int32_t {
    EASING_TYPE_LINEAR = 0,
    EASING_TYPE_SINE = 1,
    EASING_TYPE_QUAD = 2,
    EASING_TYPE_CUBIC = 3,
    EASING_TYPE_QUART = 4,
    EASING_TYPE_QUINT = 5,
    EASING_TYPE_EXPO = 6,
    EASING_TYPE_CIRCLE = 7,
    EASING_TYPE_BACK = 8,
    EASING_TYPE_ELASTIC = 9,
    EASING_TYPE_BOUNCE = 10,
  };
  enum class EasingInOutTypeKind : int32_t {
    EASING_INOUT_TYPE_IN = 0,
    EASING_INOUT_TYPE_OUT = 1,
    EASING_INOUT_TYPE_INOUT = 2,
  };

  static constexpr int EasingTypeVal = 11;
  static constexpr int EasingInOutTypeVal = 3;
  static const std::array<std::string_view, 10> TypeNameList;
  static const std::array<std::string_view, 3> InOutTypeNameList;

  Easing() = default;
  Easing(EasingTypeKind iType, EasingInOutTypeKind iInOutType) : EasingType(iType), EasingInOutType(iInOutType) {}
  // An unknown family falls back to linear. A known family with an unknown direction takes
  // "In", so the selector always names a real class.
  Easing(std::string_view iTypeName, std::string_view iInOutTypeName);

  // "Linear", or "Ease" + direction + family ("EaseOutCirc").
  std::string GetClassName() const;

  // A new curve object of the class this selector names.
  std::unique_ptr<EasingBase> CreateCurve() const;
  // A new curve object from a class name; null for a name that is not a curve class.
  static std::unique_ptr<EasingBase> CreateCurve(std::string_view iClassName);

  EasingTypeKind EasingType = EasingTypeKind::EASING_TYPE_LINEAR;
  EasingInOutTypeKind EasingInOutType = EasingInOutTypeKind::EASING_INOUT_TYPE_IN;
};

}  // namespace Kp
