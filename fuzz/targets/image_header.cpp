// Downloaded banner and icon bytes: the header reader gives a size within the limits or none,
// and never reads past the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ui/resources/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input, so a read past its end is seen.
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto parsed = QoUI::ImageHeader::Parse(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
  if (parsed) {
    FUZZ_REQUIRE(parsed->width > 0 && parsed->width <= QoUI::ImageHeader::kMaxDimension);
    FUZZ_REQUIRE(parsed->height > 0 && parsed->height <= QoUI::ImageHeader::kMaxDimension);
  }
  return 0;
}
