/*
 * Holds the state colours and fade settings of a UI control as plain values and converts them to
 * and from JSON. Reading fills a fresh block of defaults and overwrites the members it finds, so a
 * partial object is enough; writing emits the full set under the same keys.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace engine {

// The tints of a selectable's states, times a multiplier, faded over a duration.
struct ColorBlock {
  Color normalColor = Color(1, 1, 1, 1);
  // The F suffix keeps the division in floating point: 245.0F / 255 is about 0.961, while the
  // integer division 245 / 255 would give 0.
  Color highlightedColor = Color(245.0F / 255, 245.0F / 255, 245.0F / 255, 1);
  Color pressedColor = Color(200.0F / 255, 200.0F / 255, 200.0F / 255, 1);
  Color selectedColor = Color(245.0F / 255, 245.0F / 255, 245.0F / 255, 1);
  // The same grey as the pressed tint, but with an alpha of 128 / 255, about half opaque.
  Color disabledColor = Color(200.0F / 255, 200.0F / 255, 200.0F / 255, 128.0F / 255);
  float colorMultiplier = 1;
  float fadeDuration = 0.1F;

  static ColorBlock DefaultColorBlock() { return ColorBlock(); }
};

// JSON: an object with any of the seven members; the others keep their defaults.
inline void from_json(const nlohmann::json& j, ColorBlock& c) {
  // Null, arrays and plain values throw here instead of counting as an empty object; 302 is the
  // library's own id for a wrong-type error.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "ColorBlock must be an object", &j);
  // Members are read into a local block, so a member of the wrong type throws before the caller's
  // block is touched. It also means that absent members end up at their defaults, not at what the
  // caller's block held before.
  ColorBlock r;
  if (j.contains("normalColor")) r.normalColor = j["normalColor"].get<Color>();
  if (j.contains("highlightedColor")) r.highlightedColor = j["highlightedColor"].get<Color>();
  if (j.contains("pressedColor")) r.pressedColor = j["pressedColor"].get<Color>();
  if (j.contains("selectedColor")) r.selectedColor = j["selectedColor"].get<Color>();
  if (j.contains("disabledColor")) r.disabledColor = j["disabledColor"].get<Color>();
  if (j.contains("colorMultiplier")) r.colorMultiplier = j["colorMultiplier"].get<float>();
  if (j.contains("fadeDuration")) r.fadeDuration = j["fadeDuration"].get<float>();
  c = r;
}
inline void to_json(nlohmann::json& j, const ColorBlock& c) {
  // The library turns a list of pairs that each start with a string into an object. The keys must
  // match those in from_json, which silently ignores a key it does not know.
  j = {{"normalColor", c.normalColor},       {"highlightedColor", c.highlightedColor},
       {"pressedColor", c.pressedColor},     {"selectedColor", c.selectedColor},
       {"disabledColor", c.disabledColor},   {"colorMultiplier", c.colorMultiplier},
       {"fadeDuration", c.fadeDuration}};
}

}  // namespace engine
