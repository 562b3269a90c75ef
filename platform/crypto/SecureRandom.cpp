#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>

namespace platform::crypto {

std::optional<std::string> SecureRandomText(std::size_t length, std::string_view alphabet) {
  if (alphabet.empty() || alphabet.size() > 256) return std::nullopt;
  // Bytes at or above the largest multiple of the alphabet's size are drawn again, so every
  // character is equally likely.
  const unsigned limit = 256u - 256u % static_cast<unsigned>(alphabet.size());
  std::string out;
  out.reserve(length);
  std::array<unsigned char, 64> pool{};
  while (out.size() < length) {
    if (RAND_bytes(pool.data(), static_cast<int>(pool.size())) != 1) return std::nullopt;
    for (unsigned char byte : pool) {
      if (byte >= limit) continue;
      out.push_back(alphabet[byte % alphabet.size()]);
      if (out.size() == length) break;
    }
  }
  return out;
}

}  // namespace platform::crypto
