#pragma once
// Applying one look (sprite or text, and colour) to an image or a text of a button or toggle.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kp::detail {

// Sets the sprite even when the look has none, which clears it.
void ApplyImageLook(engine::Image& image, engine::Sprite* sprite, const engine::Color& color);
// A text that reads "IGNORE" (any case, white space around) leaves the shown text alone; the
// colour is applied in every case.
void ApplyTextLook(engine::Text& text, const std::string& value, const engine::Color& color);

}  // namespace Kp::detail
