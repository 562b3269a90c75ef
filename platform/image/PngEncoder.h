#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace platform::image {

// A PNG file (8-bit RGBA) of pixels given bottom row first, as textures keep them; none when
// the size is not positive or does not match the pixels, or the encoder fails.
std::optional<std::vector<std::uint8_t>> EncodePng(int width, int height, std::span<const engine::Color32> pixels);

}  // namespace platform::image
