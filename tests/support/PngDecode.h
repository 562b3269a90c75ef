#pragma once
// Reading a PNG back in tests, to compare what a writer produced with the pixels it was given.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine::testing {

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // bottom row first, as textures keep them
};

inline std::optional<DecodedPng> DecodePng(const std::vector<std::uint8_t>& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  DecodedPng decoded{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  decoded.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), stride, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return decoded;
}

}  // namespace engine::testing
