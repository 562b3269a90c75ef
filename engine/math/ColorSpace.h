#pragma once
// Gamma (sRGB) and linear colour spaces.
#include <cmath>

#include "engine/math/Color.h"

namespace engine {

// The sRGB transfer curve, gamma space to linear; values above 1 follow the same power curve.
inline float GammaToLinearSpace(float value) {
  if (value <= 0.04045F) return value / 12.92F;
  return static_cast<float>(std::pow((static_cast<double>(value) + 0.055) / 1.055, 2.4));
}

// Red, green and blue converted from gamma to linear space; alpha unchanged.
inline Color GammaToLinear(const Color& color) {
  return {GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a};
}

}  // namespace engine
