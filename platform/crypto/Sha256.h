#pragma once
#include <string>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

inline constexpr std::size_t kSha256Size = 32;

// SHA-256 (FIPS 180-4) of the bytes; 32 bytes, or none when it cannot be computed.
[[nodiscard]] Bytes Sha256(ByteView data);
// The same as 64 lower-case hex digits; empty when it cannot be computed.
[[nodiscard]] std::string Sha256Hex(ByteView data);

// Feeds SHA-256 piece by piece (files read in chunks).
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  void Update(ByteView data);
  // Lower-case hex; empty when the digest failed. The stream is spent afterwards.
  std::string FinishHex();

 private:
  void* ctx_;
  bool ok_;
};

}  // namespace platform::crypto
