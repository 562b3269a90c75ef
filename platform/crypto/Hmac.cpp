/*
 * Computes keyed SHA-1 digests and password-derived keys with OpenSSL. Both functions report
 * failure as an empty result, so callers must check the size before using the bytes.
 */
#include "platform/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

namespace platform::crypto {

Bytes HmacSha1(ByteView key, ByteView data) {
  // OpenSSL takes the key length as an int.
  if (key.size() > static_cast<std::size_t>(INT_MAX)) return {};
  // The buffer has room for OpenSSL's largest digest and is cut to the 20 bytes written.
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  static const std::uint8_t kNoKey = 0;
  // An empty view may hold a null pointer, so a valid address is passed with length 0; its byte is
  // not read.
  if (HMAC(EVP_sha1(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), data.data(), data.size(),
           digest.data(), &size) == nullptr ||
      size != kSha1Size) {
    return {};
  }
  digest.resize(size);
  return digest;
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
  // A requested length of 0 gives the same empty result as a failure.
  if (length == 0) return {};
  // OpenSSL takes every length as an int; a cut length would derive from other input.
  constexpr auto kMax = static_cast<std::size_t>(INT_MAX);
  if (password.size() > kMax || salt.size() > kMax || length > kMax) return {};
  Bytes output(length);
  static const std::uint8_t kEmpty = 0;
  const char* pass = reinterpret_cast<const char*>(password.empty() ? &kEmpty : password.data());
  if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(),
                        static_cast<int>(salt.size()), iterations < 1 ? 1 : iterations, EVP_sha1(),
                        static_cast<int>(length), output.data()) != 1) {
    return {};
  }
  return output;
}

}  // namespace platform::crypto
