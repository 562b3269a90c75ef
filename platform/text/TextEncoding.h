#pragma once
// The text encodings the client reads and writes files in, with their byte-order marks.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::text {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE };

// The platform's default text encoding: fixed to UTF-8 on every device.
inline constexpr TextEncoding kDefaultEncoding = TextEncoding::Utf8;

// The byte-order mark of the encoding (EF BB BF, FF FE, FE FF).
std::string_view ByteOrderMark(TextEncoding encoding);

// Bytes of the encoding decoded to UTF-8; ill-formed parts (an unpaired surrogate, an odd last
// byte) become U+FFFD. A leading mark of the encoding is left out with `skipMark`.
std::string DecodeText(std::span<const std::uint8_t> bytes, TextEncoding encoding, bool skipMark = true);

// UTF-8 text encoded; bytes of the text that are not valid UTF-8 are written as U+FFFD.
std::string EncodeText(std::string_view text, TextEncoding encoding, bool writeMark = false);

}  // namespace platform::text
