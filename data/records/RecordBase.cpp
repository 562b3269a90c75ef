/*
 * Turns a record's plain name into the path of its file: the name is enciphered, written as
 * hexadecimal digits, cached in the object and joined to the persistent data folder.
 */
#include "data/records/RecordBase.h"

#include "data/records/AES.h"
#include "engine/Application.h"

namespace data::record {

std::string RecordBase::filePath() {
  const std::string folder = RecordFolder();
  const std::string& name = encryptedFileName();
  if (folder.empty() || name.empty()) return {};
  return folder + "/" + name;
}

// Accepts every older version without converting anything; a record that needs a conversion
// overrides this.
bool RecordBase::UpdateVersion(std::int32_t) { return true; }

const std::string& RecordBase::encryptedFileName() {
  if (_encryptedFileName.empty()) _encryptedFileName = EncryptFileName(fileName());
  return _encryptedFileName;
}

std::string RecordBase::RecordFolder() { return engine::Application::PersistentDataPath(); }

std::string RecordBase::EncryptFileName(std::string_view name) {
  const auto cipher = Utility::Cryptography::AESUtility::Encrypt(platform::crypto::AsBytes(name));
  if (!cipher) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(cipher->size() * 2);
  for (const std::uint8_t byte : *cipher) {
    // High half first, so the byte 0x3A appends '3' and then 'a'.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace data::record
