#pragma once
#include <memory>
#include <optional>

#include "data/records/IRecordSerializer.h"
#include "foundation/serialization/BinarySerializer.h"

namespace data::record {

// A record that the binary serializer can write and read without knowing its type.
class IBinaryFormattable {
 public:
  virtual ~IBinaryFormattable() = default;

  // The record's bytes, tagged with its type.
  virtual std::vector<uint8_t> ToBinary() const = 0;
  // A new object of the record's own type read from the bytes; null when they are malformed
  // or hold another type.
  virtual std::shared_ptr<ZVLib::IFSerialize> NewFromBinary(platform::crypto::ByteView bytes) const = 0;
};

// Gives a record type T (with MSGPACK_DEFINE, default-constructible, deriving from
// ZVLib::IFSerialize) its binary form through the object serializer.
template <class T>
class BinaryFormattable : public IBinaryFormattable {
 public:
  std::vector<uint8_t> ToBinary() const override {
    return Utility::BinarySerializer<T>::Serialize(static_cast<const T&>(*this));
  }
  std::shared_ptr<ZVLib::IFSerialize> NewFromBinary(platform::crypto::ByteView bytes) const override {
    std::optional<T> read = Utility::BinarySerializer<T>::Deserialize(bytes);
    if (!read) return nullptr;
    return std::make_shared<T>(std::move(*read));
  }
};

}  // namespace data::record

namespace Record {

// Record bodies in the object serializer's binary form, without a cipher. No record uses it:
// every record is stored by the JSON serializer.
class BinaryFormatterSerializer final : public data::record::IRecordSerializer {
 public:
  bool Serialize(platform::crypto::Bytes& output, const ZVLib::IFSerialize& obj) override;
  // Null unless the bytes hold an object of `ofType`'s own type.
  std::shared_ptr<ZVLib::IFSerialize> Deserialize(platform::crypto::ByteView input,
                                                  const ZVLib::IFSerialize& ofType) override;
};

}  // namespace Record
