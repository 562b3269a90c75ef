/*
 * Checks that values survive a trip through BinarySerializer and that unsuitable bytes come back
 * as nullopt. Score is the usual payload, while Lookalike packs to the same fields so that only
 * the type differs. The later tests feed handmade MessagePack bytes whose headers promise more
 * than the input holds.
 */
#include "foundation/serialization/BinarySerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Utility::BinarySerializer;

// MSGPACK_DEFINE packs the fields as an array in the order given, without their names.
struct Score {
  int32_t id = 0;
  std::string name;
  std::vector<int32_t> marks;
  MSGPACK_DEFINE(id, name, marks);
};

// The same layout under another name.
struct Lookalike {
  int32_t id = 0;
  std::string name;
  std::vector<int32_t> marks;
  MSGPACK_DEFINE(id, name, marks);
};

TEST(BinarySerializerTest, RoundTripsAnObject) {
  const Score score{7, "seven", {1, 2, 3}};
  const auto bytes = BinarySerializer<Score>::Serialize(score);
  const auto back = BinarySerializer<Score>::Deserialize(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->id, 7);
  EXPECT_EQ(back->name, "seven");
  EXPECT_EQ(back->marks, (std::vector<int32_t>{1, 2, 3}));
}

TEST(BinarySerializerTest, BufferMayCarryAZeroTail) {
  const auto bytes = BinarySerializer<Score>::Serialize(Score{1, std::string(100, 'x'), {}});
  std::size_t used = 0;
  // Unpacks one object and sets used to the offset just past it, which marks where a zero tail
  // would begin.
  msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), used);
  ASSERT_LE(used, bytes.size());
  EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(used), bytes.end(),
                          [](uint8_t b) { return b == 0; }));

  // A tail of zeros after the object is ignored on the way back.
  auto padded = bytes;
  padded.resize(bytes.size() + 64, 0);
  EXPECT_TRUE(BinarySerializer<Score>::Deserialize(padded).has_value());
}

TEST(BinarySerializerTest, StoredNullReadsBackAsNull) {
  const auto bytes = BinarySerializer<std::optional<int32_t>>::Serialize(std::nullopt);
  const auto back = BinarySerializer<std::optional<int32_t>>::Deserialize(bytes);
  // Two optionals are nested here: the outer one says whether decoding worked, the inner one is
  // the stored null.
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, std::nullopt);
}

TEST(BinarySerializerTest, WrongTypeOrBadBytesFail) {
  const auto bytes = BinarySerializer<Score>::Serialize(Score{1, "a", {}});
  // The fields alone would fit Lookalike, so this fails on the type's identity and not on its
  // layout.
  EXPECT_EQ(BinarySerializer<Lookalike>::Deserialize(bytes), std::nullopt);
  EXPECT_EQ(BinarySerializer<int32_t>::Deserialize(bytes), std::nullopt);

  const std::vector<uint8_t> empty;
  // 0xc1 is the one lead byte that MessagePack never assigns.
  const std::vector<uint8_t> reserved = {0xc1};
  const std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + 5);
  // A complete MessagePack value, the integer 5, but not a serialized Score.
  const std::vector<uint8_t> plainInteger = {0x05};
  for (const auto* bad : {&empty, &reserved, &truncated, &plainInteger}) {
    EXPECT_EQ(BinarySerializer<Score>::Deserialize(*bad), std::nullopt);
  }
}

// A count no input of its size could hold is refused before anything is reserved for it.
TEST(BinarySerializerTest, CountsBeyondTheBytesFailWithoutReserving) {
  // 0xdd, 0xdf and 0xdb open an array, a map and a string with a four-byte big-endian length. In
  // the last two rows 0x92 opens a pair and 0xa1 'x' fills its first half, so the false length
  // sits one level down.
  const std::vector<std::vector<uint8_t>> lying = {
      {0xdd, 0x7f, 0xff, 0xff, 0xff},                                     // array of 2^31 - 1
      {0xdf, 0x29, 0xa0, 0x29, 0xa3, 0x7a, 0x92, 0xa3, 0x7a},             // map of 698 million
      {0x92, 0xa1, 'x', 0xdd, 0x10, 0x00, 0x00, 0x00, 0x01},              // an element of 2^28
      {0x92, 0xa1, 'x', 0xdb, 0x7f, 0xff, 0xff, 0xff},                    // a string of 2 GiB
  };
  for (const auto& bytes : lying) EXPECT_EQ(BinarySerializer<Score>::Deserialize(bytes), std::nullopt);
  // 0x91 is an array of one element, so each byte opens one more level. The closing 0x00 completes
  // the innermost, so the input is not refused for being cut short.
  std::vector<uint8_t> deep(300, 0x91);  // arrays nested 300 deep
  deep.push_back(0x00);
  EXPECT_EQ(BinarySerializer<Score>::Deserialize(deep), std::nullopt);
}

}  // namespace
