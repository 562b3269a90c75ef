/*
 * Turns a record into JSON text and then encrypts it; loading runs the two steps in reverse. The
 * concrete type stays unknown here, as the record itself writes its text and makes the new object.
 */
#include "data/records/JsonSerializer.h"

#include <string>

#include "data/records/AES.h"
#include "data/records/IJsonSerializable.h"

namespace Record {

bool JsonSerializer::Serialize(platform::crypto::Bytes& output, const ZVLib::IFSerialize& obj) {
  const auto* json = dynamic_cast<const data::record::IJsonSerializable*>(&obj);
  if (json == nullptr) return false;
  const std::string text = json->ToJsonText();
  return Utility::Cryptography::AESUtility::Encrypt(platform::crypto::AsBytes(text), output);
}

std::shared_ptr<ZVLib::IFSerialize> JsonSerializer::Deserialize(platform::crypto::ByteView input,
                                                                const ZVLib::IFSerialize& ofType) {
  // The given record only supplies its type; it is const and is not filled.
  const auto* json = dynamic_cast<const data::record::IJsonSerializable*>(&ofType);
  if (json == nullptr) return nullptr;
  const auto plain = Utility::Cryptography::AESUtility::Decrypt(input);
  if (!plain) return nullptr;
  // The view points into the decrypted bytes, so they must live until the text is parsed.
  const std::string_view text(reinterpret_cast<const char*>(plain->data()), plain->size());
  return json->NewFromJsonText(text);
}

}  // namespace Record
