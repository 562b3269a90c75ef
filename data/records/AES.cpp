/*
 * Encrypts and decrypts record bytes under one key and initialisation vector, through a single
 * shared cipher. AESUtility asks AES::instance() for that cipher on each call, which builds it
 * when there is none, and the cipher hands the bytes to the platform's AES-CBC functions. A reset
 * hook destroys it, so the next call reads the settings again.
 */
#include "data/records/AES.h"

#include <openssl/crypto.h>

#include "engine/World.h"
#include "platform/crypto/Aes.h"

namespace Utility::Cryptography {
namespace {

std::unique_ptr<AES>& Shared() {
  static std::unique_ptr<AES> instance;
  return instance;
}

const engine::ResetHookRegistration kResetShared([] { Shared().reset(); });

}  // namespace

AES* AES::instance() {
  if (!Shared()) {
    auto key = data::record::RecordCipherSettings::Load();
    // Nothing is stored on failure, so the next call tries the settings again.
    if (!key) return nullptr;
    Shared() = std::make_unique<AES>(std::move(*key));
  }
  return Shared().get();
}

AES::AES(data::record::RecordCipherKey key) : key_(std::move(key)) {}

// A plain memset could be dropped by the compiler, as nothing reads the bytes afterwards;
// OPENSSL_cleanse is not.
AES::~AES() {
  // Keep the key material out of freed memory.
  OPENSSL_cleanse(key_.key.data(), key_.key.size());
  OPENSSL_cleanse(key_.iv.data(), key_.iv.size());
}

bool AES::Encrypt(platform::crypto::ByteView src, platform::crypto::Bytes& dstStream) const {
  const auto cipher = Encrypt(src);
  // The stream is touched only once the whole encryption has succeeded, so a failure leaves it as
  // it was.
  if (!cipher) return false;
  dstStream.insert(dstStream.end(), cipher->begin(), cipher->end());
  return true;
}

std::optional<platform::crypto::Bytes> AES::Encrypt(platform::crypto::ByteView src) const {
  return platform::crypto::AesCbcEncrypt(key_.key, key_.iv, src);
}

std::optional<platform::crypto::Bytes> AES::Decrypt(platform::crypto::ByteView src) const {
  return platform::crypto::AesCbcDecrypt(key_.key, key_.iv, src);
}

bool AESUtility::Encrypt(platform::crypto::ByteView src, platform::crypto::Bytes& dstStream) {
  const AES* aes = AES::instance();
  return aes != nullptr && aes->Encrypt(src, dstStream);
}

std::optional<platform::crypto::Bytes> AESUtility::Encrypt(platform::crypto::ByteView src) {
  const AES* aes = AES::instance();
  if (aes == nullptr) return std::nullopt;
  return aes->Encrypt(src);
}

std::optional<platform::crypto::Bytes> AESUtility::Decrypt(platform::crypto::ByteView src) {
  const AES* aes = AES::instance();
  if (aes == nullptr) return std::nullopt;
  return aes->Decrypt(src);
}

}  // namespace Utility::Cryptography
