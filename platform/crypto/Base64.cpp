/*
 * Converts between bytes and Base64 text by regrouping bits: three bytes become four 6-bit digits
 * and back. Encoding cannot refuse its input, while decoding first strips white space, then checks
 * the length, and gives nothing at the first symbol outside the alphabet.
 */
#include "platform/crypto/Base64.h"

namespace platform::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(ByteView data) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const std::uint32_t group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  const std::size_t rest = data.size() - i;
  if (rest > 0) {
    // One byte left over, 77, gives the digits 19 and 16 and so "TQ=="; two bytes give three
    // digits and one '='.
    const std::uint32_t group = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) symbols += c;
  }
  if (symbols.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // At most two '=' count as padding; a third one reaches Digit below and is refused.
  while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') {
    ++padding;
  }
  Bytes data;
  data.reserve(symbols.size() / 4 * 3);
  const std::size_t digits = symbols.size() - padding;
  std::uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int value = Digit(symbols[i]);
    if (value < 0) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    // A byte is ready once 8 bits are waiting. For "TQ==" the digits 19 and 16 make 1232 with 12
    // bits; shifting right by 4 gives 77, and the last 4 bits are dropped.
    if (bits >= 8) {
      bits -= 8;
      data.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
    }
  }
  return data;
}

}  // namespace platform::crypto
