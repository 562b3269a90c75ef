#include <gtest/gtest.h>

#include "data/records/AES.h"
#include "data/records/InterruptDescriptionReadRecord.h"
#include "data/records/RecordCipherSettings.h"
#include "data/records/UserRecord.h"
#include "engine/Resources.h"
#include "platform/crypto/Aes.h"
#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

using Utility::Cryptography::AES;
using Utility::Cryptography::AESUtility;

std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (auto b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

using RecordCipherTest = RecordTest;

TEST_F(RecordCipherTest, FileNamesAreTheEncipheredNamesInLowerCaseHex) {
  UserRecord first, second;
  const std::string name = first.encryptedFileName();
  EXPECT_EQ(name.size(), 32u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(second.encryptedFileName(), name);
  EXPECT_EQ(name, Hex(*AESUtility::Encrypt(platform::crypto::AsBytes("UserRecord"))));
  EXPECT_EQ(first.filePath(), folder_ + "/" + name);
  EXPECT_EQ(InterruptDescriptionReadRecord().encryptedFileName().size(), 64u);

  // The name is the record cipher's: another key names the file differently.
  RecordCipherKey other = TestKey();
  other.key[0] ^= 1;
  RecordCipherSettings::SetOverride(other);
  engine::World::Reset();
  PrepareWorld();
  RecordCipherSettings::SetOverride(other);
  EXPECT_NE(UserRecord().encryptedFileName(), name);
  // A record object keeps the name it computed first.
  EXPECT_EQ(first.encryptedFileName(), name);
}

TEST_F(RecordCipherTest, BodiesRoundTripUnderTheConfiguredKey) {
  const std::string text = R"({"_userId":"1","_password":null,"_agreedToS":true})";
  const auto cipher = AESUtility::Encrypt(platform::crypto::AsBytes(text));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 64u);
  const RecordCipherKey key = TestKey();
  EXPECT_EQ(*cipher, *platform::crypto::AesCbcEncrypt(key.key, key.iv, platform::crypto::AsBytes(text)));
  const auto plain = AESUtility::Decrypt(*cipher);
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), text);
  Bytes damaged = *cipher;
  damaged.pop_back();
  EXPECT_FALSE(AESUtility::Decrypt(damaged));
}

TEST(RecordCipherSettingsTest, ReadsTheSectionOfTheEnvironment) {
  const auto key = RecordCipherSettings::FromEnvironmentText(
      R"({"Other":1,"RecordCipher":{"Key":"AAECAwQFBgcICQoLDA0ODw==","IV":"EBESExQVFhcYGRobHB0eHw=="}})");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->key.size(), 16u);
  EXPECT_EQ(key->key[15], 15);
  EXPECT_EQ(key->iv[0], 16);
  const char* broken[] = {
      "",
      "[]",
      R"({"RecordCipher":"x"})",
      R"({"RecordCipher":{"Key":"AAECAwQFBgcICQoLDA0ODw=="}})",
      R"({"RecordCipher":{"Key":"AAECAwQFBgcICQoLDA0O","IV":"EBESExQVFhcYGRobHB0eHw=="}})",
      R"({"RecordCipher":{"Key":"AAECAwQFBgcICQoLDA0ODw==","IV":"not base64!"}})",
      R"({"RecordCipher":{"Key":"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=","IV":"EBESExQVFhcYGRobHB0eHw=="}})",
      R"({"RecordCipher":{"Key":1,"IV":2}})",
  };
  for (const char* text : broken) EXPECT_FALSE(RecordCipherSettings::FromEnvironmentText(text)) << text;
}

// The development environment carries a usable key; without any configuration no record
// can be named.
TEST_F(RecordCipherTest, TheCipherComesFromConfiguration) {
  RecordCipherSettings::ClearOverride();
  engine::World::Reset();
  PrepareWorld();
  RecordCipherSettings::ClearOverride();
  ASSERT_NE(AES::instance(), nullptr);
  EXPECT_EQ(UserRecord().encryptedFileName().size(), 32u);

  const std::string root = engine::Resources::Root();
  engine::World::Reset();
  PrepareWorld();
  RecordCipherSettings::ClearOverride();
  engine::Resources::SetRoot(folder_);
  EXPECT_EQ(AES::instance(), nullptr);
  EXPECT_EQ(UserRecord().filePath(), "");
  EXPECT_FALSE(AESUtility::Encrypt(platform::crypto::AsBytes("x")));
  engine::Resources::SetRoot(root);
}

}  // namespace
}  // namespace data::record::testing
