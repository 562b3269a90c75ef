#include "platform/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::crypto {

Bytes HmacSha1(ByteView key, ByteView data) {
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  static const std::uint8_t kNoKey = 0;
  HMAC(EVP_sha1(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()),
       data.data(), data.size(), digest.data(), &size);
  digest.resize(size);
  return digest;
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
  Bytes output(length);
  if (length == 0) return output;
  static const std::uint8_t kEmpty = 0;
  const char* pass = reinterpret_cast<const char*>(password.empty() ? &kEmpty : password.data());
  PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(),
                    static_cast<int>(salt.size()), iterations < 1 ? 1 : iterations, EVP_sha1(),
                    static_cast<int>(length), output.data());
  return output;
}

}  // namespace platform::crypto
