/*
 * Splits a text into text elements and passes each through Judge, which returns the form to keep
 * or nothing. IsIncluded stops at the first refused element, while Remove joins the kept ones.
 * Both read the allowed ranges from the master text source; without one, every element is refused.
 */
#include "app/text/Emoji.h"

#include "app/text/TextServices.h"
#include "platform/text/Unicode.h"

namespace app {
namespace {

// The element as it may be kept (composed when it was several units), or nothing when it is
// dropped.
std::optional<std::string> Judge(std::string_view element, const IMasterTextSource* master) {
  // Bytes that are not UTF-8 are never a character anyone typed.
  if (!platform::text::IsValidUtf8(element)) return std::nullopt;
  std::string kept(element);
  // An "e" followed by U+0301 is two units but composes to U+00E9, one unit, and goes on in that
  // form. An element still longer than one unit is dropped.
  if (platform::text::Utf16Length(element) > 1) {
    auto composed = platform::text::NormalizeNfc(element);
    if (!composed || platform::text::Utf16Length(*composed) > 1) return std::nullopt;
    kept = std::move(*composed);
  }
  const std::uint32_t v = Emoji::Pack(kept);
  if (master && master->IsUnicodeBlacklisted(v)) return std::nullopt;
  const bool oneByte = v < 0x100;
  // The upper 16 bits must be zero and the last byte a UTF-8 continuation byte: 0xC3A9 passes, as
  // 0xA9 & 0xC0 is 0x80.
  const bool twoBytes = (v & 0xFFFF00C0u) == 0x80;
  const bool threeBytes = (v & 0xC0C0u) == 0x8080 && v >= 0x10000 && v <= 0xFFFFFF;
  if (!oneByte && !twoBytes && !threeBytes) return std::nullopt;
  if (!master) return std::nullopt;
  // Both ends of a range are allowed, and they are compared as packed bytes, not code points.
  for (const UnicodeRange& range : master->UnicodeWhitelist())
    if (range.from <= v && v <= range.to) return kept;
  return std::nullopt;
}

}  // namespace

std::uint32_t Emoji::Pack(std::string_view utf8) {
  std::uint32_t v = 0;
  // U+304C grows from 0xE3 to 0xE381 to 0xE3818C. Beyond four bytes the first ones would be
  // shifted out.
  for (unsigned char byte : utf8) v = v * 256 + byte;
  return v;
}

bool Emoji::IsIncluded(std::optional<std::string_view> str) {
  if (!str || str->empty()) return false;
  const IMasterTextSource* master = TextServices::Master();
  for (std::string_view element : platform::text::TextElements(*str))
    if (!Judge(element, master)) return true;
  return false;
}

std::optional<std::string> Emoji::Remove(std::optional<std::string_view> str) {
  if (!str) return std::nullopt;
  if (str->empty()) return std::string();
  const IMasterTextSource* master = TextServices::Master();
  std::string result;
  result.reserve(str->size());
  for (std::string_view element : platform::text::TextElements(*str))
    if (auto kept = Judge(element, master)) result += *kept;
  return result;
}

}  // namespace app
