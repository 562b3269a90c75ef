#pragma once
#include <optional>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// AES (128-bit block) in CBC mode with PKCS7 padding. The key size picks the variant:
// 16 bytes for AES-128, 32 bytes for AES-256 (the 128-bit-block Rijndael with a 256-bit key).
// The initialisation vector is always 16 bytes.
//
// Both return nothing on a wrong key or IV size; decryption also on a length that is not a
// multiple of 16, an empty input or a wrong padding.
[[nodiscard]] std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
[[nodiscard]] std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

inline constexpr std::size_t kAesBlockSize = 16;

}  // namespace platform::crypto
