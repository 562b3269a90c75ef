// A field's text at the end of editing: filtered to the allowed characters, then cut to the
// field's limit in UTF-16 units. The first two bytes are the limit. The cut keeps a head of
// the filtered text, stays within the limit, takes everything that fits (so it ends on a
// code-point boundary and never splits a pair) and keeps valid UTF-8 valid.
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
  bool IsUnicodeBlacklisted(std::uint32_t code) const override { return code == 0x3F; }
  // Printable ASCII, Latin-1 letters, kana and four-byte characters.
  std::vector<app::UnicodeRange> ranges = {{0x20, 0x7E}, {0xC380, 0xC3BF}, {0xE38181, 0xE383BF},
                                           {0xF0908080, 0xF48FBFBF}};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FreshWorld();
  app::TextServices::SetMaster(std::make_shared<Whitelist>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace text = platform::text;
  if (size < 2) return 0;
  const std::size_t limit = (static_cast<std::size_t>(data[0]) << 8) | data[1];
  const std::string_view typed = fuzz::AsText(data + 2, size - 2);

  const std::string filtered = app::Emoji::Remove(typed).value_or(std::string());
  for (std::string_view input : {typed, std::string_view(filtered)}) {
    const std::string_view cut = text::CutToUtf16Length(input, limit);
    FUZZ_REQUIRE(input.substr(0, cut.size()) == cut);
    FUZZ_REQUIRE(text::Utf16Length(cut) <= limit);
    if (cut.size() < input.size()) {
      // The next code point (or stray byte) would not have fitted.
      const std::string_view rest = input.substr(cut.size());
      // UTF-8 is prefix-free: the shortest valid head is the next code point.
      std::size_t width = 1;
      for (std::size_t n = 1; n <= rest.size() && n <= 4; ++n)
        if (text::IsValidUtf8(rest.substr(0, n))) {
          width = text::Utf16Length(rest.substr(0, n));
          break;
        }
      FUZZ_REQUIRE(text::Utf16Length(cut) + width > limit);
    }
    if (text::IsValidUtf8(input)) FUZZ_REQUIRE(text::IsValidUtf8(cut));
  }
  return 0;
}
