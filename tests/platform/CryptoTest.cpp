/*
 * Pins AES-CBC, HMAC-SHA1, PBKDF2, Base64, the JAMCRC checksum and SHA-256 to known answers. Two
 * hex helpers convert between bytes and text so that keys and results can be written as strings.
 * Beside the answers, the tests fix how refusal looks: AES and Base64 decoding give an empty
 * optional, while the HMAC and PBKDF2 functions give empty bytes.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <random>
#include <string>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Crc32.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/Sha256.h"

namespace platform::crypto {
namespace {

// Reads two digits at a time, so "6bc1" gives 0x6b and 0xc1. An odd last digit is dropped, and
// std::stoi throws on a pair it cannot read.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (auto b : bytes) {
    // The high four bits come first: 0x4b becomes "4" and then "b".
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kBlock = FromHex("6bc1bee22e409f96e93d7e117393172a");

// Known-answer blocks of the CBC examples for AES-128 and AES-256.
TEST(AesCbcTest, KnownAnswersAndRoundTrip) {
  // The key length picks the cipher: 32 hex digits are 16 bytes for AES-128, 64 digits are 32
  // bytes for AES-256.
  struct Case {
    std::string key, firstBlock;
  } cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Bytes key = FromHex(c.key);
    const auto cipher = AesCbcEncrypt(key, kIv, kBlock);
    ASSERT_TRUE(cipher);
    // A whole block of input gets a whole block of padding.
    ASSERT_EQ(cipher->size(), 32u);
    // Only the first block has a known answer here; the padding block after it is checked by the
    // round trip below.
    EXPECT_EQ(ToHex(ByteView(*cipher).first(16)), c.firstBlock);
    const auto plain = AesCbcDecrypt(key, kIv, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, kBlock);
  }
}

TEST(AesCbcTest, PaddingFillsToTheNextBlock) {
  const Bytes key(16, 7);
  // The lengths sit on both sides of the block edges: 15 bytes fill up to 16, while 16 bytes grow
  // to 32 because padding is added even to full blocks.
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u}) {
    const Bytes plain(length, 0xAB);
    const auto cipher = AesCbcEncrypt(key, kIv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
    EXPECT_EQ(AesCbcDecrypt(key, kIv, *cipher), plain) << length;
  }
}

TEST(AesCbcTest, RefusesBadInput) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto cipher = AesCbcEncrypt(key, kIv, kBlock);
  ASSERT_TRUE(cipher);
  // The first block alone decrypts to the plain block, whose last byte is no padding.
  EXPECT_FALSE(AesCbcDecrypt(key, kIv, ByteView(*cipher).first(16)));
  // 31 bytes are no whole number of blocks, and the empty input below has no padding to remove.
  EXPECT_FALSE(AesCbcDecrypt(key, kIv, ByteView(*cipher).first(31)));
  EXPECT_FALSE(AesCbcDecrypt(key, kIv, {}));
  // AES takes keys of 16, 24 or 32 bytes and, in CBC mode, an IV of one 16-byte block; the next
  // three calls each break one of these rules.
  EXPECT_FALSE(AesCbcEncrypt(Bytes(15), kIv, kBlock));
  EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8), kBlock));
  EXPECT_FALSE(AesCbcDecrypt(Bytes(33), kIv, *cipher));
}

TEST(HmacSha1Test, KnownAnswers) {
  EXPECT_EQ(ToHex(HmacSha1(Bytes(20, 0x0b), AsBytes("Hi There"))), "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(ToHex(HmacSha1(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Pbkdf2HmacSha1Test, KnownAnswers) {
  struct Case {
    std::string password, salt;
    int iterations;
    std::size_t length;
    std::string expected;
  } cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length)), c.expected)
        << c.password << " " << c.iterations;
  }
  // A longer output continues the same stream: the first bytes do not change.
  const Bytes longer = Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 2, 48);
  // 48 bytes need three SHA-1 blocks of 20, the last one cut. PBKDF2 derives each block separately
  // from its index, so asking for more leaves the first block alone.
  EXPECT_EQ(ToHex(ByteView(longer).first(20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

// Input longer than an int counts, over address space that costs no memory.
class HugeInput {
 public:
  // Cut to 32 bits this length becomes 20, a perfectly ordinary size, so a truncating call would
  // return a plausible result instead of failing.
  static constexpr std::size_t kSize = (std::size_t{1} << 32) + 20;
  // Anonymous pages read as zeros and take up memory only when touched; MAP_NORESERVE keeps the
  // kernel from setting aside swap for more than 4 GiB.
  HugeInput() : data_(::mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
  ~HugeInput() {
    if (data_ != MAP_FAILED) ::munmap(data_, kSize);
  }
  // mmap reports failure as MAP_FAILED, which is not null, so a null check would miss it.
  explicit operator bool() const { return data_ != MAP_FAILED; }
  ByteView View() const { return ByteView(static_cast<const std::uint8_t*>(data_), kSize); }

 private:
  void* data_;
};

// OpenSSL counts lengths in an int; a cut length would quietly derive from other input.
TEST(Pbkdf2HmacSha1Test, InputOpenSslCannotTakeGivesNothing) {
  const HugeInput huge;
  if (!huge) GTEST_SKIP() << "no address space for the long input";
  EXPECT_TRUE(Pbkdf2HmacSha1(huge.View(), AsBytes("salt"), 1, 20).empty());
  EXPECT_TRUE(Pbkdf2HmacSha1(AsBytes("password"), huge.View(), 1, 20).empty());
  // The limit holds for the output length too: 2^31 is one more than the largest 32-bit int.
  EXPECT_TRUE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 1, std::size_t{1} << 31).empty());
  EXPECT_TRUE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 1, 0).empty());
  EXPECT_TRUE(HmacSha1(huge.View(), AsBytes("data")).empty());
  // A short piece of the same mapping works, which shows that the length was refused and not the
  // memory.
  EXPECT_EQ(HmacSha1(AsBytes("key"), huge.View().first(1000)).size(), kSha1Size);
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // The inputs run through each remainder modulo three: one byte left over gives "==", two give
  // "=", none gives no padding.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), text);
    const auto decoded = Base64Decode(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
  }
  // Covers each byte value once. 256 is 85 groups of three plus one byte, so the text also ends in
  // padding.
  const Bytes all = [] {
    Bytes b;
    for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
  }();
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy "), Base64Decode("Zm9vYmFy"));
}

TEST(Base64Test, RejectsMalformedText) {
  // Among these are a short group, data after the padding, a group made only of padding, and "-"
  // from the URL alphabet, which the standard one lacks.
  for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm9", "=Zm9", "Zm-v", "Zm9v===="}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
}

// The variant written out bit by bit, as the record format defines it.
std::uint32_t ReferenceJamcrc(ByteView data) {
  std::uint32_t table[256];
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    // This is the reflected form: bits leave at the low end, and the polynomial is mixed in when
    // the bit shifted out was 1.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    table[i] = c;
  }
  std::uint32_t c = 0xFFFFFFFFu;
  for (auto b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  // The usual CRC-32 inverts the register at the end and this variant does not: "123456789" gives
  // 0x340BC6D9, the complement of the common 0xCBF43926. Empty input therefore returns the start
  // value.
  return c;
}

TEST(Crc32JamcrcTest, MatchesTheRecordFormatsVariant) {
  EXPECT_EQ(Crc32Jamcrc(AsBytes("123456789")), 0x340BC6D9u);
  EXPECT_EQ(Crc32Jamcrc({}), 0xFFFFFFFFu);
  // The fixed seed gives the same data on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (std::size_t length : {1u, 7u, 64u, 1000u}) {
    Bytes data(length);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    EXPECT_EQ(Crc32Jamcrc(data), ReferenceJamcrc(data)) << length;
  }
}

}  // namespace
}  // namespace platform::crypto

TEST(Sha256Test, KnownAnswersAndStreaming) {
  using platform::crypto::AsBytes;
  using platform::crypto::Sha256Hex;
  EXPECT_EQ(Sha256Hex(AsBytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(platform::crypto::Sha256(AsBytes("abc")).size(), platform::crypto::kSha256Size);
  // Input split over several updates must hash like the joined text, since chunks may end
  // anywhere.
  platform::crypto::Sha256Stream stream;
  stream.Update(AsBytes("a"));
  stream.Update(AsBytes("bc"));
  EXPECT_EQ(stream.FinishHex(), Sha256Hex(AsBytes("abc")));
}
