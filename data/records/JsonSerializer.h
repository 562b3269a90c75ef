#pragma once
#include "data/records/IRecordSerializer.h"

namespace Record {

// Record bodies as compact UTF-8 JSON text under the record cipher. Works with every record
// that implements data::record::IJsonSerializable.
class JsonSerializer final : public data::record::IRecordSerializer {
 public:
  bool Serialize(platform::crypto::Bytes& output, const ZVLib::IFSerialize& obj) override;
  std::shared_ptr<ZVLib::IFSerialize> Deserialize(platform::crypto::ByteView input,
                                                  const ZVLib::IFSerialize& ofType) override;
};

}  // namespace Record
