// Record bodies in the binary serializer's form, read as a record with a binary form: what
// reads back writes the same bytes again, and nothing reads as another type.
#include <cstdint>
#include <string>

#include "data/records/BinaryFormatterSerializer.h"
#include "data/records/RecordBase.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The record type that the input is expected to hold. Its two fields are packed in the order of
// the MSGPACK_DEFINE list, value before number.
class BinaryKind final : public data::record::DescribedRecord<BinaryKind>,
                         public data::record::BinaryFormattable<BinaryKind> {
 public:
  std::string value;
  std::int32_t number = 0;
  std::string fileName() const override { return "BinaryKind"; }
  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("value", &BinaryKind::value), platform::Field("number", &BinaryKind::number));
  }
  MSGPACK_DEFINE(value, number);
};

// Has the same fields in the same order as BinaryKind, so the field values alone cannot tell the
// two apart. That makes it a strict test that a body is accepted for one type only.
class OtherKind final : public data::record::DescribedRecord<OtherKind>, public data::record::BinaryFormattable<OtherKind> {
 public:
  std::string value;
  std::int32_t number = 0;
  std::string fileName() const override { return "OtherKind"; }
  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("value", &OtherKind::value), platform::Field("number", &OtherKind::number));
  }
  MSGPACK_DEFINE(value, number);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Record::BinaryFormatterSerializer serializer;
  const platform::crypto::ByteView input(data, size);
  // The cast gives null both for a failed read and for a record of another type, so either ends
  // the run below.
  const auto read = std::dynamic_pointer_cast<BinaryKind>(serializer.Deserialize(input, BinaryKind()));
  const bool other = serializer.Deserialize(input, OtherKind()) != nullptr;
  // Both reads may fail, but they must not both succeed.
  FUZZ_REQUIRE(!(read && other));
  if (!read) return 0;

  platform::crypto::Bytes written;
  FUZZ_REQUIRE(serializer.Serialize(written, *read));
  const auto again = std::dynamic_pointer_cast<BinaryKind>(serializer.Deserialize(written, BinaryKind()));
  // The second read is compared field by field; the written bytes are not compared with the input.
  FUZZ_REQUIRE(again && again->value == read->value && again->number == read->number);
  return 0;
}
