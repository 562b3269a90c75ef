// Date-time and time-span patterns applied to any date-time and span.
//
// Input: eight bytes of ticks, one byte of kind, two of offset minutes, eight bytes of span
// ticks, the rest is the pattern.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "platform/text/DateTimeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 19) return 0;
  std::int64_t ticks = 0, spanTicks = 0;
  std::int16_t offset = 0;
  std::memcpy(&ticks, data, 8);
  std::memcpy(&offset, data + 9, 2);
  std::memcpy(&spanTicks, data + 11, 8);
  const auto kind = static_cast<platform::DateTimeKind>(data[8] % 3);
  const platform::DateTime when(ticks, kind, offset);
  const platform::TimeSpan span(spanTicks);
  const std::string_view format = fuzz::AsText(data + 19, size - 19);

  const auto date = platform::text::FormatDateTime(when, format);
  const auto spanText = platform::text::FormatTimeSpan(span, format);
  // Each pattern letter writes a few characters at most.
  FUZZ_REQUIRE(!date || date->size() <= 64 + 16 * format.size());
  FUZZ_REQUIRE(!spanText || spanText->size() <= 64 + 32 * format.size());
  return 0;
}
