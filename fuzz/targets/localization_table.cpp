// Tool localization tables (key, tab, text): every key read maps to a trimmed, non-empty text,
// and keys the table does not hold come back in angle brackets.
#include "chara/dynamics/LocalizationMap.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/TextOps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto map = std::make_shared<Corvel::LocalizationMap::Map>();
  Corvel::LocalizationMap localizer(map);
  localizer.AddEntriesFromText(fuzz::AsText(data, size), U'\t');
  for (const auto& [key, text] : *map) {
    FUZZ_REQUIRE(!key.empty() && !text.empty());
    FUZZ_REQUIRE(platform::text::Trim(key) == key && platform::text::Trim(text) == text);
    FUZZ_REQUIRE(localizer.Item(key) == text);
  }
  const std::string absent(size + 1, '\x01');
  FUZZ_REQUIRE(localizer.Item(absent) == "<" + absent + ">");
  return 0;
}
