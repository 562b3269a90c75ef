#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// HTML-style colour strings.
class ColorUtility {
 public:
  ColorUtility() = delete;

  // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha defaults
  // to opaque) and the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
  // fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua
  // and magenta (any case). On failure returns false and leaves `color` untouched.
  static bool TryParseHtmlString(std::string_view htmlString, Color& color);
  // Upper-case hex without '#', e.g. "FF8000"; channels clamped to 0..1 and rounded.
  static std::string ToHtmlStringRGB(const Color& color);
  static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
