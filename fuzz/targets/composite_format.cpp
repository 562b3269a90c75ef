// Composite formats ("{0,-5:N2} ..."): the texts of the downloaded tables are formats, applied
// to values of every kind the client formats.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/text/CompositeFormat.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using platform::text::FormatArg;

// Whatever the format, the text it makes stays within a few MiB.
constexpr std::size_t kMostOutput = 4u << 20;

const std::vector<FormatArg>& Values() {
  static const std::string text = "\xE3\x81\x82 text";
  static const DateTime when = *DateTime::FromParts(2019, 3, 7, 15, 4, 9, 1'230'000, platform::DateTimeKind::Local, 540);
  static const std::vector<FormatArg> values = {
      FormatArg(std::int32_t{-42}),
      FormatArg(std::numeric_limits<std::uint64_t>::max()),
      FormatArg(std::int8_t{-1}),
      FormatArg(1234.5678),
      FormatArg(0.1F),
      FormatArg(std::numeric_limits<double>::quiet_NaN()),
      FormatArg(-std::numeric_limits<double>::infinity()),
      FormatArg(std::string_view(text)),
      FormatArg(when),
      FormatArg(-TimeSpan::FromSeconds(93784.5)),
      FormatArg(true),
      FormatArg(std::optional<int>()),
      FormatArg(std::numeric_limits<std::int64_t>::min()),
  };
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view format = fuzz::AsText(data, size);
  const auto text = platform::text::TryFormat(format, Values());
  if (text) FUZZ_REQUIRE(text->size() <= kMostOutput);
  const std::string shown = platform::text::FormatOrUnchanged(format, Values());
  FUZZ_REQUIRE(text ? shown == *text : shown == format);
  return 0;
}
