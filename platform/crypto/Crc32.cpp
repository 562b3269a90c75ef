/*
 * Computes the checksum with zlib's CRC-32 and flips all its bits at the end.
 */
#include "platform/crypto/Crc32.h"

#include <zlib.h>

namespace platform::crypto {

std::uint32_t Crc32Jamcrc(ByteView data) {
  const auto crc = crc32_z(0L, data.empty() ? Z_NULL : data.data(), data.size());
  return ~static_cast<std::uint32_t>(crc);
}

}  // namespace platform::crypto
