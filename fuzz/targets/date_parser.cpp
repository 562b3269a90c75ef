// The date texts the client reads (ISO 8601 from replies, records and master data): what
// parses writes back to text that parses to the same value, and every value written reads back.
//
// The input is read as text; when long enough its first eleven bytes also make a value
// (ticks, kind, offset minutes) to write and read back.
#include <cstring>

#include "app/TimeManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/DateTimeFormat.h"

using platform::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  if (const auto parsed = DateTime::ParseIso8601(text)) {
    FUZZ_REQUIRE(DateTime::ParseIso8601(parsed->ToIso8601()) == parsed);
  }
  if (const auto parsed = platform::text::ParseIsoDateTime(text)) {
    const auto written = platform::text::FormatDateTime(*parsed, "o");
    FUZZ_REQUIRE(written && platform::text::ParseIsoDateTime(*written) == parsed);
    FUZZ_REQUIRE(DateTime::ParseIso8601(parsed->ToIso8601()) == parsed);
  }
  (void)app::TimeManager::TryParseOrDefault(text);

  if (size >= 11) {
    std::int64_t ticks = 0;
    std::int16_t offset = 0;
    std::memcpy(&ticks, data, 8);
    std::memcpy(&offset, data + 9, 2);
    const DateTime value(ticks, static_cast<platform::DateTimeKind>(data[8] % 3), offset);
    FUZZ_REQUIRE(DateTime::ParseIso8601(value.ToIso8601()) == value);
    const auto written = platform::text::FormatDateTime(value, "o");
    FUZZ_REQUIRE(written && platform::text::ParseIsoDateTime(*written) == value);
  }
  return 0;
}
