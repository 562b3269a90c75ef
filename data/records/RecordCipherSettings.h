#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace data::record {

// Key and initialisation vector of the record cipher. They are settings of the application,
// read from the build environment resource under "RecordCipher":
//   "RecordCipher": { "Key": "<16 bytes, Base64>", "IV": "<16 bytes, Base64>" }
// Never log them.
struct RecordCipherKey {
  platform::crypto::Bytes key;
  platform::crypto::Bytes iv;
};

class RecordCipherSettings {
 public:
  static constexpr std::string_view kEnvironmentResource = "ApplicationEnvironmentRecipe";
  static constexpr std::string_view kSection = "RecordCipher";
  static constexpr std::string_view kKeyName = "Key";
  static constexpr std::string_view kIvName = "IV";
  static constexpr std::size_t kKeySize = 16;
  static constexpr std::size_t kIvSize = 16;

  // The configured key and IV: the override when one is set, else the build environment
  // resource. Nothing when they are missing or do not decode to 16 bytes each.
  static std::optional<RecordCipherKey> Load();

  // Reads the section from the text of a build environment file.
  static std::optional<RecordCipherKey> FromEnvironmentText(std::string_view jsonText);
  // Decodes a Base64 key and IV pair.
  static std::optional<RecordCipherKey> FromBase64(std::string_view keyBase64, std::string_view ivBase64);

  // Replaces the configured values until ClearOverride or a world reset (tests, tools).
  static void SetOverride(RecordCipherKey key);
  static void ClearOverride();
};

}  // namespace data::record
