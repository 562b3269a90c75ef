/*
 * Finds the key and IV of the record cipher: an override held in one shared static wins, otherwise
 * the values come from the JSON text of a resource. Load passes that text to FromEnvironmentText,
 * which picks out the two strings and hands them to FromBase64 for decoding and the length check.
 * Each failure ends as an empty optional, and the logging is left to Load.
 */
#include "data/records/RecordCipherSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/crypto/Base64.h"

namespace data::record {
namespace {

// Built on the first call, so it is ready whichever static initialiser reaches it first.
std::optional<RecordCipherKey>& Override() {
  static std::optional<RecordCipherKey> value;
  return value;
}

const engine::ResetHookRegistration kResetOverride([] { Override().reset(); });

}  // namespace

std::optional<RecordCipherKey> RecordCipherSettings::Load() {
  if (Override()) return Override();
  const auto asset = engine::Resources::Load<engine::TextAsset>(std::string(kEnvironmentResource));
  if (!asset) {
    engine::Debug::LogError("record cipher: the build environment resource is missing");
    return std::nullopt;
  }
  auto key = FromEnvironmentText(asset->Text());
  if (!key) engine::Debug::LogError("record cipher: the key settings are missing or malformed");
  return key;
}

std::optional<RecordCipherKey> RecordCipherSettings::FromEnvironmentText(std::string_view jsonText) {
  // The final false turns parse exceptions off: malformed text gives a discarded value, tested on
  // the next line.
  const auto root = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  const auto section = root.find(std::string(kSection));
  if (section == root.end() || !section->is_object()) return std::nullopt;
  const auto key = section->find(std::string(kKeyName));
  const auto iv = section->find(std::string(kIvName));
  if (key == section->end() || iv == section->end() || !key->is_string() || !iv->is_string()) {
    return std::nullopt;
  }
  return FromBase64(key->get_ref<const std::string&>(), iv->get_ref<const std::string&>());
}

std::optional<RecordCipherKey> RecordCipherSettings::FromBase64(std::string_view keyBase64,
                                                                std::string_view ivBase64) {
  auto key = platform::crypto::Base64Decode(keyBase64);
  auto iv = platform::crypto::Base64Decode(ivBase64);
  // The lengths are those of the decoded bytes; 16 bytes take 24 Base64 characters with padding.
  if (!key || !iv || key->size() != kKeySize || iv->size() != kIvSize) return std::nullopt;
  return RecordCipherKey{std::move(*key), std::move(*iv)};
}

void RecordCipherSettings::SetOverride(RecordCipherKey key) { Override() = std::move(key); }

void RecordCipherSettings::ClearOverride() { Override().reset(); }

}  // namespace data::record
