#pragma once
// The size of a downloaded picture, read from its header alone: PNG and baseline or
// progressive JPEG. Nothing else of the picture is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace QoUI {

struct ImageSize {
  int width = 0;
  int height = 0;
};

class ImageHeader {
 public:
  // Larger pictures are refused: no banner or icon comes near.
  static constexpr int kMaxDimension = 8192;

  // The picture's size; none for anything that is not a well-formed PNG or JPEG header, or
  // whose size is zero or above the limit.
  static std::optional<ImageSize> Parse(std::span<const std::uint8_t> bytes);

 private:
  static std::optional<ImageSize> ParsePng(std::span<const std::uint8_t> bytes);
  static std::optional<ImageSize> ParseJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace QoUI
