#pragma once
#include "platform/crypto/Bytes.h"

namespace platform::crypto {

inline constexpr std::size_t kSha1Size = 20;

// HMAC with SHA-1 (RFC 2104); 20 bytes, or none when it cannot be computed.
[[nodiscard]] Bytes HmacSha1(ByteView key, ByteView data);

// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes derived from the password and salt, or
// none when they cannot be derived. An iteration count below 1 counts as 1.
[[nodiscard]] Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace platform::crypto
