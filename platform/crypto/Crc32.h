#pragma once
#include <cstdint>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// CRC-32/JAMCRC: the reflected polynomial 0xEDB88320, initial value all ones and no final
// inversion, i.e. the bitwise complement of the common CRC-32. "123456789" gives 0x340BC6D9,
// no bytes give 0xFFFFFFFF.
[[nodiscard]] std::uint32_t Crc32Jamcrc(ByteView data);

}  // namespace platform::crypto
