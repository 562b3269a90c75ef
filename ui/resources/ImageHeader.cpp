/*
 * Finds a picture's width and height by walking its leading bytes, without decoding pixels. The
 * first two bytes choose the PNG or JPEG reader, and both pass their result through one range
 * check. Lengths are tested before the bytes they cover are read, so cut-off input gives no size.
 */
#include "ui/resources/ImageHeader.h"

#include <array>
#include <cstring>

namespace QoUI {
namespace {

// Each byte is widened before the shift, since a plain int would overflow when the top byte is
// 0x80 or more.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint16_t Be16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

std::optional<ImageSize> Checked(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return std::nullopt;
  // Compared while still unsigned: 0xFFFFFFFF is refused here instead of turning into -1 in the
  // cast.
  if (width > static_cast<std::uint32_t>(ImageHeader::kMaxDimension) ||
      height > static_cast<std::uint32_t>(ImageHeader::kMaxDimension))
    return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<ImageSize> ImageHeader::Parse(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P') return ParsePng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) return ParseJpeg(bytes);
  return std::nullopt;
}

std::optional<ImageSize> ImageHeader::ParsePng(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Signature, then the first chunk, which must be a 13-byte IHDR.
  if (bytes.size() < 8 + 8 + 13) return std::nullopt;
  if (std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
  const std::uint8_t* chunk = bytes.data() + 8;
  if (Be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return std::nullopt;
  // The chunk starts with four bytes of length and four of type, so width is at 8 and height at
  // 12.
  return Checked(Be32(chunk + 8), Be32(chunk + 12));
}

std::optional<ImageSize> ImageHeader::ParseJpeg(std::span<const std::uint8_t> bytes) {
  std::size_t at = 2;
  while (at < bytes.size()) {
    // Markers may be padded with any number of 0xFF bytes.
    if (bytes[at] != 0xFF) return std::nullopt;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t marker = bytes[at++];
    // Markers without a length.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
    if (bytes.size() - at < 2) return std::nullopt;
    const std::uint16_t length = Be16(bytes.data() + at);
    if (length < 2 || bytes.size() - at < length) return std::nullopt;
    // C4, C8 and CC lie within the frame range but do not start a frame, so they are skipped like
    // other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Length, precision, height, width.
      if (length < 8) return std::nullopt;
      const std::uint8_t* f = bytes.data() + at;
      // Height comes before width in a JPEG frame, the reverse of PNG.
      return Checked(Be16(f + 5), Be16(f + 3));
    }
    // The length counts its own two bytes, so adding it from here lands on the next marker.
    at += length;
  }
  return std::nullopt;
}

}  // namespace QoUI
