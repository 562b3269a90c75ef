/*
 * Converts between raw file bytes and the program's UTF-8 strings. Decoding first drops a matching
 * byte-order mark, then hands the rest to the UTF-8 decoder or to one UTF-16 loop that takes the
 * byte order as a flag. Encoding goes through the UTF-8 decoder first, so its UTF-16 loop works on
 * valid text and needs no error handling. No state is kept between calls.
 */
#include "platform/text/TextEncoding.h"

#include "platform/text/Utf8Decoder.h"

namespace platform::text {
namespace {

std::string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t i) -> char32_t {
    const std::uint8_t a = bytes[2 * i], b = bytes[2 * i + 1];
    return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    // A high surrogate counts only with a low one right after it: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = U+1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const char32_t v = unit(i + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        ++i;
        continue;
      }
    }
    // An unpaired surrogate consumes just its own unit, so the unit after it is still decoded
    // normally. The replacement is needed because AppendUtf8 does not check for surrogates.
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
  }
  if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
  return out;
}

void AppendUnit(std::string& out, char32_t unit, bool bigEndian) {
  const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
  if (bigEndian) {
    out.push_back(hi);
    out.push_back(lo);
  } else {
    out.push_back(lo);
    out.push_back(hi);
  }
}

}  // namespace

std::string_view ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LE: return "\xFF\xFE";
    case TextEncoding::Utf16BE: return "\xFE\xFF";
  }
  return {};
}

std::string DecodeText(std::span<const std::uint8_t> bytes, TextEncoding encoding, bool skipMark) {
  if (skipMark) {
    const std::string_view mark = ByteOrderMark(encoding);
    // The size is compared first so that the view over the mark never reaches past a short input.
    if (bytes.size() >= mark.size() &&
        std::string_view(reinterpret_cast<const char*>(bytes.data()), mark.size()) == mark)
      bytes = bytes.subspan(mark.size());
  }
  switch (encoding) {
    case TextEncoding::Utf8: return DecodeUtf8(bytes);
    case TextEncoding::Utf16LE: return DecodeUtf16(bytes, false);
    case TextEncoding::Utf16BE: return DecodeUtf16(bytes, true);
  }
  return {};
}

std::string EncodeText(std::string_view text, TextEncoding encoding, bool writeMark) {
  // The lead-byte tests and the unchecked reads of valid[i + k] below depend on this pass.
  const std::string valid =
      DecodeUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  std::string out;
  if (writeMark) out += ByteOrderMark(encoding);
  if (encoding == TextEncoding::Utf8) return out + valid;
  const bool bigEndian = encoding == TextEncoding::Utf16BE;
  for (std::size_t i = 0; i < valid.size();) {
    const auto lead = static_cast<unsigned char>(valid[i]);
    char32_t c;
    std::size_t length;
    if (lead < 0x80) {
      c = lead;
      length = 1;
    } else if (lead < 0xE0) {
      c = lead & 0x1F;
      length = 2;
    } else if (lead < 0xF0) {
      c = lead & 0x0F;
      length = 3;
    } else {
      c = lead & 0x07;
      length = 4;
    }
    // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
    i += length;
    // Splits into a surrogate pair: 1F600 less 10000 is F600, whose top bits 3D give D83D and low
    // ten bits 200 give DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      AppendUnit(out, 0xD800 + (c >> 10), bigEndian);
      AppendUnit(out, 0xDC00 + (c & 0x3FF), bigEndian);
    } else {
      AppendUnit(out, c, bigEndian);
    }
  }
  return out;
}

}  // namespace platform::text
