// Number formats (standard and custom patterns) applied to integers of every width and to
// floating-point values, special ones included.
//
// Input: eight bytes of value, one byte picking the integer width, the rest is the format.
#include <charconv>
#include <cmath>
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "platform/text/NumberFormat.h"

namespace {

// Digits, separators and literals the pattern asks for, and little more.
bool Bounded(const std::optional<std::string>& text, std::string_view format) {
  return !text || text->size() <= 1024 + 16 * format.size();
}

bool IsRoundTrip(std::string_view format) { return format == "R" || format == "r"; }

template <class F>
bool ReadsBack(const std::optional<std::string>& text, F value) {
  if (!text || !std::isfinite(value)) return true;
  F back{};
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), back);
  return error == std::errc() && end == text->data() + text->size() && back == value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  std::uint64_t raw = 0;
  std::memcpy(&raw, data, 8);
  const int bits = 8 << (data[8] & 3);
  const std::string_view format = fuzz::AsText(data + 9, size - 9);

  // Values of the width named, as the formatter's callers pass them.
  const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
  const std::uint64_t unsignedValue = raw & mask;
  const std::int64_t signedValue =
      bits == 64 ? static_cast<std::int64_t>(raw)
                 : static_cast<std::int64_t>(unsignedValue ^ (std::uint64_t{1} << (bits - 1))) -
                       static_cast<std::int64_t>(std::uint64_t{1} << (bits - 1));
  double d = 0;
  std::memcpy(&d, &raw, 8);
  float f = 0;
  std::memcpy(&f, &raw, 4);

  FUZZ_REQUIRE(Bounded(platform::text::FormatInteger(signedValue, format, bits), format));
  FUZZ_REQUIRE(Bounded(platform::text::FormatUnsigned(unsignedValue, format, bits), format));
  const auto doubleText = platform::text::FormatDouble(d, format);
  const auto floatText = platform::text::FormatFloat(f, format);
  FUZZ_REQUIRE(Bounded(doubleText, format));
  FUZZ_REQUIRE(Bounded(floatText, format));
  if (IsRoundTrip(format)) {
    FUZZ_REQUIRE(ReadsBack(doubleText, d));
    FUZZ_REQUIRE(ReadsBack(floatText, f));
  }
  return 0;
}
