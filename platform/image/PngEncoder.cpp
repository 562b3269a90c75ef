/*
 * Checks the size against the pixels, then runs libpng's simplified writer twice, once to learn
 * the file's size and once to fill a buffer of that size.
 */
#include "platform/image/PngEncoder.h"

#include <png.h>

#include <cstring>

namespace platform::image {

std::optional<std::vector<std::uint8_t>> EncodePng(int width, int height, std::span<const engine::Color32> pixels) {
  static_assert(sizeof(engine::Color32) == 4);
  if (width <= 0 || height <= 0) return std::nullopt;
  // Both factors are widened before multiplying, since the product of two ints could overflow.
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return std::nullopt;
  png_image image;
  // libpng expects the control structure's opaque pointer to be null before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride makes libpng walk the rows from the last one: bottom-up input, top-down file.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  // With a null buffer nothing is stored; `size` receives the bytes needed.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // The second call sets `size` to the bytes actually written, so the vector ends with the file.
  bytes.resize(size);
  return bytes;
}

}  // namespace platform::image
