/*
 * Numbers all pass through ReadLittleEndian as unsigned values and are then reinterpreted, while
 * ids and texts share DecodeTextFromStream. Both paths clear the stream's state after a short
 * read, so the empty result is the caller's only sign of failure and has to be checked each time.
 */
#include "chara/dynamics/ChunkReader.h"

#include <algorithm>
#include <bit>

namespace Corvel {

// At least one byte, since an empty buffer would ask for nothing and every non-empty text would
// fail.
ChunkReader::ChunkReader(std::istream& sourceStream, int inputBufferSize)
    : stream(&sourceStream), inputBuffer(static_cast<std::size_t>(std::max(inputBufferSize, 1))) {}

template <class U>
std::optional<U> ChunkReader::ReadLittleEndian() {
  unsigned char bytes[sizeof(U)];
  stream->read(reinterpret_cast<char*>(bytes), sizeof(U));
  if (static_cast<std::size_t>(stream->gcount()) != sizeof(U)) {
    // Like a file stream's end: later reads (after a seek) still work.
    stream->clear();
    return std::nullopt;
  }
  U value = 0;
  // Built by shifts, so the host's byte order does not matter: bytes 34 12 (hex) give 0x1234.
  for (std::size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>(value | (static_cast<U>(bytes[i]) << (8 * i)));
  return value;
}

std::optional<std::uint8_t> ChunkReader::ReadByte() { return ReadLittleEndian<std::uint8_t>(); }

std::optional<std::int8_t> ChunkReader::ReadSByte() {
  const auto v = ReadLittleEndian<std::uint8_t>();
  // The byte 0xFF arrives as 255 and becomes -1.
  return v ? std::optional<std::int8_t>(static_cast<std::int8_t>(*v)) : std::nullopt;
}

std::optional<std::int16_t> ChunkReader::ReadInt16() {
  const auto v = ReadLittleEndian<std::uint16_t>();
  return v ? std::optional<std::int16_t>(static_cast<std::int16_t>(*v)) : std::nullopt;
}

std::optional<std::uint16_t> ChunkReader::ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }

std::optional<std::int32_t> ChunkReader::ReadInt32() {
  const auto v = ReadLittleEndian<std::uint32_t>();
  return v ? std::optional<std::int32_t>(static_cast<std::int32_t>(*v)) : std::nullopt;
}

std::optional<std::uint32_t> ChunkReader::ReadUInt32() { return ReadLittleEndian<std::uint32_t>(); }

std::optional<float> ChunkReader::ReadSingle() {
  const auto v = ReadLittleEndian<std::uint32_t>();
  return v ? std::optional<float>(std::bit_cast<float>(*v)) : std::nullopt;
}

std::optional<std::int64_t> ChunkReader::ReadInt64() {
  const auto v = ReadLittleEndian<std::uint64_t>();
  return v ? std::optional<std::int64_t>(static_cast<std::int64_t>(*v)) : std::nullopt;
}

std::optional<std::string> ChunkReader::ReadString() {
  const std::optional<std::uint16_t> count = ReadUInt16();
  if (!count) return std::nullopt;
  // A 16-bit count reaches 65535 at most, so a prefixed text cannot meet the 100000-byte limit.
  return DecodeTextFromStream(*count);
}

std::optional<std::string> ChunkReader::DecodeTextFromStream(std::int32_t bytesToRead) {
  // The unsigned cast also refuses negative counts, as -1 becomes 4294967295. Nothing has been
  // read yet, so the stream stays in place.
  if (static_cast<std::uint32_t>(bytesToRead) > kMaxTextBytes) return std::nullopt;
  const auto wanted = static_cast<std::size_t>(bytesToRead);
  // The decoder is kept across the rounds of one text, where a character may be split between two
  // buffers, but must not carry bytes over from an earlier text.
  decoder.Reset();
  std::string text;
  std::size_t taken = 0;
  while (taken < wanted) {
    // Never asks beyond the text's end, which would swallow the start of the next value.
    const std::size_t ask = std::min(inputBuffer.size(), wanted - taken);
    stream->read(reinterpret_cast<char*>(inputBuffer.data()), static_cast<std::streamsize>(ask));
    const auto got = static_cast<std::size_t>(stream->gcount());
    if (got == 0) break;
    decoder.Decode(std::span(inputBuffer.data(), got), text);
    taken += got;
  }
  if (taken < wanted) {
    stream->clear();
    return std::nullopt;
  }
  return text;
}

}  // namespace Corvel
