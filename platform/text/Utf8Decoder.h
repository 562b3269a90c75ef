#pragma once
// Decodes UTF-8 bytes that arrive in pieces into valid UTF-8, as .NET's UTF-8 decoder does:
// every ill-formed part (a maximal subpart of a sequence) becomes U+FFFD, and a sequence cut
// at the end of a piece is held until the next piece completes it.
#include <cstdint>
#include <span>
#include <string>

namespace platform::text {

class Utf8Decoder {
 public:
  // Forgets a held incomplete sequence.
  void Reset() { pendingCount_ = 0; }
  // Appends the characters of `bytes` to `out`. With `flush`, a sequence still incomplete at
  // the end becomes U+FFFD instead of being held.
  void Decode(std::span<const std::uint8_t> bytes, std::string& out, bool flush = false);
  std::size_t PendingBytes() const { return pendingCount_; }

 private:
  std::uint8_t pending_[4] = {};
  std::size_t pendingCount_ = 0;
};

// Appends one code point as UTF-8 (the caller keeps it a valid scalar value).
void AppendUtf8(std::string& out, char32_t c);

// The whole of `bytes` decoded at once (flushed).
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

}  // namespace platform::text
