// Text the player types (names, comments, deck names), filtered down to the characters the
// master data allows, and the Unicode services under it: elements cover the text, filtering
// never adds, and what comes out is UTF-8.
#include "app/text/Emoji.h"
#include "app/text/TextServices.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/Unicode.h"

namespace {

class Whitelist : public app::IMasterTextSource {
 public:
  std::optional<std::string> MissionBattleMap(std::int32_t) const override { return std::nullopt; }
  std::optional<std::int32_t> WeaponGroupId(std::int32_t) const override { return std::nullopt; }
  std::span<const app::UnicodeRange> UnicodeWhitelist() const override { return ranges; }
  bool IsUnicodeBlacklisted(std::uint32_t code) const override { return code == 0x3F || code == 0xE38080; }
  // Printable ASCII, Latin-1 letters, kana and the common kanji block.
  std::vector<app::UnicodeRange> ranges = {{0x20, 0x7E}, {0xC380, 0xC3BF}, {0xE38181, 0xE383BF}, {0xE4B880, 0xE9BFBF}};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FreshWorld();
  app::TextServices::SetMaster(std::make_shared<Whitelist>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace text = platform::text;
  const std::string_view typed = fuzz::AsText(data, size);

  std::string joined;
  for (std::string_view element : text::TextElements(typed)) {
    FUZZ_REQUIRE(!element.empty());
    joined += element;
  }
  FUZZ_REQUIRE(joined == typed);
  FUZZ_REQUIRE(text::Utf16Length(typed) <= typed.size());
  if (const auto composed = text::NormalizeNfc(typed)) {
    FUZZ_REQUIRE(text::IsValidUtf8(typed) && text::IsValidUtf8(*composed));
    FUZZ_REQUIRE(text::NormalizeNfc(*composed) == composed);
  } else {
    FUZZ_REQUIRE(!text::IsValidUtf8(typed));
  }

  const auto kept = app::Emoji::Remove(typed);
  FUZZ_REQUIRE(kept && kept->size() <= typed.size() && text::IsValidUtf8(*kept));
  if (!app::Emoji::IsIncluded(typed)) FUZZ_REQUIRE(text::Utf16Length(*kept) == text::TextElements(typed).size());
  return 0;
}
