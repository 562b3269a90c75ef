#pragma once
#include <memory>

#include "data/records/IFSerialize.h"
#include "platform/crypto/Bytes.h"

namespace data::record {

// Turns a record into the body bytes of its file and back. The storage manager does not
// know what a record holds; its serializer does.
class IRecordSerializer {
 public:
  virtual ~IRecordSerializer() = default;

  // Appends the body bytes of `obj` to `output`; false when the record cannot be written.
  virtual bool Serialize(platform::crypto::Bytes& output, const ZVLib::IFSerialize& obj) = 0;
  // A new object of the same type as `ofType`, read from the body bytes; null when the
  // bytes do not hold one.
  virtual std::shared_ptr<ZVLib::IFSerialize> Deserialize(platform::crypto::ByteView input,
                                                          const ZVLib::IFSerialize& ofType) = 0;
};

}  // namespace data::record
