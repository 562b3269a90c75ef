// Application version texts ("major.minor.patch") from the version check and the build
// environment: a text that converts to a version number names that number. (Negative parts
// convert as the integer parse reads them, to numbers no version text names.)
#include "app/ApplicationVersion.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = app::ApplicationVersion::ToInt(fuzz::AsText(data, size));
  FUZZ_REQUIRE(result.value.has_value() == result.error.empty());
  if (!result || *result.value < 0) return 0;
  const std::string written = app::ApplicationVersion::ToString(*result.value);
  const auto again = app::ApplicationVersion::ToInt(written);
  FUZZ_REQUIRE(again.value == result.value);
  return 0;
}
