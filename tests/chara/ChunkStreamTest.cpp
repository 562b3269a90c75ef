/*
 * Pins the byte format that ChunkWriter and ChunkReader share: little-endian numbers, text as a
 * 16-bit byte count followed by UTF-8, and chunk ids as four bare bytes. The stream carries no
 * type tags, so reads have to follow the order of the writes. A refused write returns false and a
 * failed read returns nullopt. The reader's second argument is kept small in several tests so that
 * a value spans more than one buffer.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "chara/dynamics/ChunkReader.h"
#include "chara/dynamics/ChunkWriter.h"

namespace {

using Corvel::ChunkReader;
using Corvel::ChunkWriter;

// Appending one char at a time keeps zero bytes, which a plain string literal would end at.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(ChunkStream, NumbersAreLittleEndian) {
  std::ostringstream out;
  ChunkWriter writer(out);
  // The argument's type picks the width. 1.0f is 0x3F800000, stored as 00 00 80 3F, and -2 as 16
  // bits is 0xFFFE, stored as FE FF.
  EXPECT_TRUE(writer.Write(1.0f));
  EXPECT_TRUE(writer.Write(std::int16_t{-2}));
  EXPECT_TRUE(writer.Write(std::uint32_t{0x01020304}));
  EXPECT_TRUE(writer.Write(std::int64_t{-1}));
  EXPECT_TRUE(writer.Write(std::uint8_t{0xAB}));
  EXPECT_EQ(out.str(), Bytes({0x00, 0x00, 0x80, 0x3F, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xFF, 0xFF, 0xFF, 0xFF, 0xAB}));
}

TEST(ChunkStream, RoundTripOfEveryKind) {
  std::stringstream stream;
  ChunkWriter writer(stream);
  ASSERT_TRUE(writer.WriteChunkID("MESH"));
  writer.Write(std::uint8_t{200});
  writer.Write(std::int16_t{-300});
  writer.Write(std::uint16_t{65000});
  writer.Write(std::int32_t{-70000});
  writer.Write(std::uint32_t{4000000000u});
  writer.Write(-2.5f);
  writer.Write(std::int64_t{-5000000000});
  writer.Write("caf\xC3\xA9");
  writer.Write("");

  // A buffer of 3 is smaller than the id, the 4-byte numbers and the 8-byte integer.
  ChunkReader reader(stream, 3);
  EXPECT_EQ(reader.ReadChunkID(), "MESH");
  EXPECT_EQ(reader.ReadByte(), 200);
  EXPECT_EQ(reader.ReadInt16(), -300);
  EXPECT_EQ(reader.ReadUInt16(), 65000);
  EXPECT_EQ(reader.ReadInt32(), -70000);
  EXPECT_EQ(reader.ReadUInt32(), 4000000000u);
  EXPECT_EQ(reader.ReadSingle(), -2.5f);
  EXPECT_EQ(reader.ReadInt64(), -5000000000);
  EXPECT_EQ(reader.ReadString(), "caf\xC3\xA9");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadByte(), std::nullopt);
}

TEST(ChunkStream, ChunkIdsMustBeFourUtf8Bytes) {
  std::ostringstream out;
  ChunkWriter writer(out);
  EXPECT_FALSE(writer.WriteChunkID("ABC"));
  EXPECT_FALSE(writer.WriteChunkID("ABCDE"));
  // A refused id leaves no partial bytes behind that would shift later chunks.
  EXPECT_TRUE(out.str().empty());
  EXPECT_TRUE(writer.WriteChunkID("\xC3\xA9" "AB"));  // one two-byte letter and two ASCII letters
  EXPECT_EQ(out.str().size(), 4u);
}

TEST(ChunkStream, TextLengthLimits) {
  std::ostringstream out;
  ChunkWriter writer(out);
  EXPECT_TRUE(writer.Write(""));
  EXPECT_EQ(out.str(), Bytes({0, 0}));
  // 65535 is the largest length a 16-bit count can hold. The total is 2 bytes for the empty text
  // before it, 2 for this count, then the letters.
  EXPECT_TRUE(writer.Write(std::string(65535, 'a')));
  EXPECT_EQ(out.str().size(), 2u + 2u + 65535u);
  EXPECT_EQ(out.str().substr(2, 2), Bytes({0xFF, 0xFF}));
  EXPECT_FALSE(writer.Write(std::string(65536, 'a')));
  // 21846 three-byte letters are 65538 bytes: counted in bytes, not letters.
  std::string wide;
  for (int i = 0; i < 21846; ++i) wide += "\xE3\x81\x82";
  EXPECT_FALSE(writer.Write(wide));
  EXPECT_EQ(out.str().size(), 2u + 2u + 65535u);
}

TEST(ChunkStream, LongTextsReadInRoundsAcrossSplitLetters) {
  std::string text;
  // The first rounds are a E3 81, 82 a E3 and 81 82 a, so the decoder has to carry an unfinished
  // letter over.
  for (int i = 0; i < 100; ++i) text += "a\xE3\x81\x82";  // 4 bytes each: letters straddle rounds of 3
  std::stringstream stream;
  ChunkWriter(stream).Write(text);
  ChunkReader reader(stream, 3);
  EXPECT_EQ(reader.ReadString(), text);
}

TEST(ChunkStream, ReadLimitsAndShortStreams) {
  std::istringstream big(std::string(100001, 'x'));
  ChunkReader reader(big, 4096);
  EXPECT_EQ(reader.ReadString(100001), std::nullopt);
  EXPECT_EQ(big.tellg(), 0);  // nothing was read
  EXPECT_EQ(reader.ReadString(-1), std::nullopt);
  const auto exact = reader.ReadString(100000);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->size(), 100000u);

  // The count promises 5 bytes and 2 follow: the result is nullopt, not the partial "ab".
  std::istringstream shortText(Bytes({5, 0, 'a', 'b'}));
  ChunkReader shortReader(shortText, 16);
  EXPECT_EQ(shortReader.ReadString(), std::nullopt);

  std::istringstream shortNumber(Bytes({1, 2, 3}));
  ChunkReader numberReader(shortNumber, 16);
  EXPECT_EQ(numberReader.ReadInt32(), std::nullopt);
}

TEST(ChunkStream, IllFormedBytesDecodeToReplacements) {
  // A stray continuation byte, then a three-byte letter cut off at the end of the text.
  std::istringstream in(Bytes({'a', 0x80, 'b', 0xE3, 0x81}));
  ChunkReader reader(in, 2);
  // The stray byte becomes U+FFFD, while the unfinished letter at the end adds nothing.
  EXPECT_EQ(reader.ReadString(5), "a\xEF\xBF\xBD" "b");
}

TEST(ChunkStream, ZeroBufferSizeStillReads) {
  std::istringstream in("abcd");
  ChunkReader reader(in, 0);
  EXPECT_EQ(reader.ReadChunkID(), "abcd");
}

}  // namespace
