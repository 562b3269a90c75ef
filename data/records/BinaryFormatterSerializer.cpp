/*
 * Lets records that know their own binary form do the work: both methods cast to
 * IBinaryFormattable and forward the call.
 */
#include "data/records/BinaryFormatterSerializer.h"

namespace Record {

bool BinaryFormatterSerializer::Serialize(platform::crypto::Bytes& output, const ZVLib::IFSerialize& obj) {
  const auto* binary = dynamic_cast<const data::record::IBinaryFormattable*>(&obj);
  // A record without a binary form fails here, before output is touched.
  if (binary == nullptr) return false;
  const std::vector<uint8_t> bytes = binary->ToBinary();
  // Appends, so bytes already in output stay in front.
  output.insert(output.end(), bytes.begin(), bytes.end());
  return true;
}

std::shared_ptr<ZVLib::IFSerialize> BinaryFormatterSerializer::Deserialize(platform::crypto::ByteView input,
                                                                           const ZVLib::IFSerialize& ofType) {
  const auto* binary = dynamic_cast<const data::record::IBinaryFormattable*>(&ofType);
  if (binary == nullptr) return nullptr;
  return binary->NewFromBinary(input);
}

}  // namespace Record
