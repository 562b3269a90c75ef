#pragma once
#include <memory>
#include <optional>

#include "data/records/RecordCipherSettings.h"
#include "platform/crypto/Bytes.h"

namespace Utility::Cryptography {

// The record cipher: AES-128 in CBC mode with PKCS7 padding under the configured key and
// initialisation vector. The same inputs always give the same outputs; record file names
// rely on that.
class AES {
 public:
  static constexpr int DEFAULT_BLOCK_SIZE = 128;
  static constexpr int DEFAULT_KEY_SIZE = 128;

  // The shared cipher, made from the application's settings on first use. Null when the
  // settings do not give a 16-byte key and IV: then no record can be named, saved or loaded.
  static AES* instance();

  // A cipher over a key and IV of 16 bytes each (checked by instance()).
  explicit AES(data::record::RecordCipherKey key);
  ~AES();
  AES(const AES&) = delete;
  AES& operator=(const AES&) = delete;

  // Appends the ciphertext of `src`, final padded block included, to `dstStream`.
  bool Encrypt(platform::crypto::ByteView src, platform::crypto::Bytes& dstStream) const;
  std::optional<platform::crypto::Bytes> Encrypt(platform::crypto::ByteView src) const;
  // Nothing for a wrong padding or a length that is not a positive multiple of 16.
  std::optional<platform::crypto::Bytes> Decrypt(platform::crypto::ByteView src) const;

 private:
  data::record::RecordCipherKey key_;
};

// Static front end of the shared record cipher; every call fails while it cannot be made.
class AESUtility {
 public:
  static bool Encrypt(platform::crypto::ByteView src, platform::crypto::Bytes& dstStream);
  static std::optional<platform::crypto::Bytes> Encrypt(platform::crypto::ByteView src);
  static std::optional<platform::crypto::Bytes> Decrypt(platform::crypto::ByteView src);
};

}  // namespace Utility::Cryptography
