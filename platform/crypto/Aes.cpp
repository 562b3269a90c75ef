/*
 * Encrypts and decrypts whole buffers with AES-CBC through OpenSSL's EVP interface. Both
 * directions share Run, which tells them apart by a flag and an extra length check for decryption.
 * Nothing is kept between calls.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace platform::crypto {
namespace {

// A 24-byte key selects AES-192; a size without a variant gives null, which makes Run return
// nothing.
const EVP_CIPHER* CipherForKey(std::size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<Bytes> Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
  const EVP_CIPHER* cipher = CipherForKey(key.size());
  if (cipher == nullptr || iv.size() != kAesBlockSize) return std::nullopt;
  if (!encrypt && (input.empty() || input.size() % kAesBlockSize != 0)) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  EVP_CIPHER_CTX_set_padding(context.get(), 1);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16 bytes
  // also to 32.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  // EVP takes int lengths; records are far below that, bigger inputs are refused.
  if (input.size() > static_cast<std::size_t>(INT32_MAX - 2 * kAesBlockSize)) return std::nullopt;
  // Empty plain text skips this step, and the final call then writes one full block of padding.
  if (!input.empty() && EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                         static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int tail = 0;
  // Decryption checks the padding here, so output already written is dropped when it is wrong.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(written + tail));
  return output;
}

}  // namespace

std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
  return Run(true, key, iv, plain);
}

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  return Run(false, key, iv, cipher);
}

}  // namespace platform::crypto
