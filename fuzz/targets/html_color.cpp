// HTML colour codes ("#RGB" ... "#RRGGBBAA" and colour names) from data and texts: a code that
// parses writes back to one that parses to the same colour.
#include "engine/math/ColorUtility.h"
#include "foundation/transform/GUtility.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  engine::Color color(0.25F, 0.5F, 0.75F, 1);
  const engine::Color before = color;
  const bool parsed = engine::ColorUtility::TryParseHtmlString(text, color);
  if (!parsed) {
    FUZZ_REQUIRE(color == before);  // untouched
    FUZZ_REQUIRE(Utility::GUtility::ParseHtmlString(text) == engine::Color(0, 0, 0, 0));
    return 0;
  }
  FUZZ_REQUIRE(Utility::GUtility::ParseHtmlString(text) == color);
  engine::Color again;
  FUZZ_REQUIRE(engine::ColorUtility::TryParseHtmlString("#" + engine::ColorUtility::ToHtmlStringRGBA(color), again));
  FUZZ_REQUIRE(engine::Color32(again) == engine::Color32(color));
  return 0;
}
