#pragma once
// Applying one look (sprite or text, and colour) to an image or a text of a button or toggle.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kp::detail {

// White space as the platform's trimming counts it (the Unicode spaces, ideographic space
// included, and the ASCII controls tab to carriage return).
bool IsWhiteSpace(char32_t c);
// The UTF-8 text without white space at either end.
std::string TrimWhiteSpace(const std::string& text);

// Sets the sprite even when the look has none, which clears it.
void ApplyImageLook(engine::Image& image, engine::Sprite* sprite, const engine::Color& color);
// A text that reads "IGNORE" (any case, white space around) leaves the shown text alone; the
// colour is applied in every case.
void ApplyTextLook(engine::Text& text, const std::string& value, const engine::Color& color);

}  // namespace Kp::detail
