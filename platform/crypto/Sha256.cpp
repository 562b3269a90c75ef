/*
 * Hashes bytes with OpenSSL's SHA-256, in one go or piece by piece. The one-shot functions run a
 * Sha256Stream through a single Update and FinishHex. One flag carries a failure from any step to
 * the end, where it shows as an empty text.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

namespace platform::crypto {
namespace {

std::string Hex(const Bytes& digest) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (std::uint8_t b : digest) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

}  // namespace

// Goes through the hex text and parses it back two digits at a time, so "a1" becomes 161.
Bytes Sha256(ByteView data) {
  Sha256Stream stream;
  stream.Update(data);
  std::string hex = stream.FinishHex();
  if (hex.empty()) return {};
  Bytes out(kSha256Size);
  for (std::size_t i = 0; i < kSha256Size; ++i) out[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
  return out;
}

std::string Sha256Hex(ByteView data) {
  Sha256Stream stream;
  stream.Update(data);
  return stream.FinishHex();
}

// The flag is set from the context pointer, which is declared first and so already initialised.
Sha256Stream::Sha256Stream() : ctx_(EVP_MD_CTX_new()), ok_(ctx_ != nullptr) {
  if (ok_) ok_ = EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr) == 1;
}

Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Sha256Stream::Update(ByteView data) {
  if (ok_ && !data.empty()) ok_ = EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data.data(), data.size()) == 1;
}

std::string Sha256Stream::FinishHex() {
  if (!ok_) return {};
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  // Cleared before finalising, so later Update calls do nothing and a second FinishHex returns
  // empty.
  ok_ = false;
  if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), digest.data(), &size) != 1 || size != kSha256Size) return {};
  digest.resize(size);
  return Hex(digest);
}

}  // namespace platform::crypto
