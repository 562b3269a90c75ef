/*
 * Sends probe records through the binary serializer, first as whole files by way of an
 * FStorageManager, then as byte buffers handed straight to the serializer. Two record types share
 * one field layout, so the shape of the data alone cannot tell their bytes apart. Refused input
 * must give an empty result or false, and a refused write must leave the target buffer as it was.
 */
#include "data/records/BinaryFormatterSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/FStorageManager.h"
#include "data/records/JsonSerializer.h"
#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

// A record with a binary form besides its JSON one.
class BinaryProbe final : public DescribedRecord<BinaryProbe>, public BinaryFormattable<BinaryProbe> {
 public:
  std::string value;
  std::int32_t number = 0;

  std::string fileName() const override { return "BinaryProbe"; }
  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("value", &BinaryProbe::value), platform::Field("number", &BinaryProbe::number));
  }
  // Packs the fields as a two-element array without names, so the order given here is the stored
  // format.
  MSGPACK_DEFINE(value, number);
};

// Another type with the same fields: its bytes must not read back as a BinaryProbe.
class OtherBinaryProbe final : public DescribedRecord<OtherBinaryProbe>, public BinaryFormattable<OtherBinaryProbe> {
 public:
  std::string value;
  std::int32_t number = 0;

  std::string fileName() const override { return "OtherBinaryProbe"; }
  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("value", &OtherBinaryProbe::value),
                           platform::Field("number", &OtherBinaryProbe::number));
  }
  MSGPACK_DEFINE(value, number);
};

class BinaryFormatterSerializerTest : public RecordTest {
 protected:
  Record::BinaryFormatterSerializer serializer_;
};

TEST_F(BinaryFormatterSerializerTest, ARecordRoundTripsThroughTheStorageManager) {
  ZVLib::FStorageManager manager(std::make_shared<Record::BinaryFormatterSerializer>());
  auto stored = std::make_shared<BinaryProbe>();
  // A character of several UTF-8 bytes and a negative number check that byte lengths and the sign
  // survive.
  stored->value = "stored ✓";
  stored->number = -12;
  Outcome saved;
  manager.Save(stored, saved.Handler(), false);
  ASSERT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);

  auto caller = std::make_shared<BinaryProbe>();
  Outcome loaded;
  manager.Load(caller, loaded.Handler(), false);
  ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  ASSERT_TRUE(loaded.As<BinaryProbe>());
  // Loading builds a new object; the record passed in just supplies the type and the path.
  EXPECT_NE(loaded.As<BinaryProbe>(), caller);
  EXPECT_EQ(loaded.As<BinaryProbe>()->value, "stored ✓");
  EXPECT_EQ(loaded.As<BinaryProbe>()->number, -12);
}

TEST_F(BinaryFormatterSerializerTest, BytesOfAnotherTypeOrNoObjectReadAsNothing) {
  OtherBinaryProbe other;
  other.value = "x";
  Bytes bytes;
  ASSERT_TRUE(serializer_.Serialize(bytes, other));
  EXPECT_TRUE(serializer_.Deserialize(bytes, OtherBinaryProbe()));
  EXPECT_FALSE(serializer_.Deserialize(bytes, BinaryProbe()));

  // In turn: no bytes, a byte MessagePack never uses, a two-element array that ends after its
  // first string, and a cut-off prefix of good bytes.
  for (const Bytes& broken : {Bytes{}, Bytes{0xc1}, Bytes{0x92, 0xa1, 'x'}, Bytes(bytes.begin(), bytes.begin() + 3)})
    EXPECT_FALSE(serializer_.Deserialize(broken, BinaryProbe())) << broken.size() << " bytes";
}

TEST_F(BinaryFormatterSerializerTest, ARecordWithoutABinaryFormIsRefused) {
  ProbeRecord json;
  // Starting with two bytes shows that a refusal neither clears nor extends the buffer.
  Bytes bytes{1, 2};
  EXPECT_FALSE(serializer_.Serialize(bytes, json));
  EXPECT_EQ(bytes, (Bytes{1, 2})) << "nothing is appended";
  BinaryProbe binary;
  ASSERT_TRUE(serializer_.Serialize(bytes, binary));
  // Serialize appends, so the record's own bytes begin after the two that were already there.
  EXPECT_FALSE(serializer_.Deserialize(Bytes(bytes.begin() + 2, bytes.end()), json));
}

}  // namespace
}  // namespace data::record::testing
