/*
 * Numbers go out through WriteLittleEndian, texts and ids through Encoded, and all of them end in
 * WriteBytes, which reports the stream's state. A failed stream stays failed until its owner
 * clears it, so later writes give false too.
 */
#include "chara/dynamics/ChunkWriter.h"

#include <bit>
#include <cstring>
#include <string>

#include "engine/Debug.h"
#include "platform/text/Utf8Decoder.h"

namespace Corvel {
namespace {

// The text as it is encoded: what is not valid UTF-8 goes out as U+FFFD.
std::string Encoded(std::string_view text) {
  return platform::text::DecodeUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace

bool ChunkWriter::WriteBytes(const void* data, std::size_t size) {
  stream->write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return !stream->fail();
}

// Takes unsigned values so that the shifts work on plain bits: 0x1234 goes out as 34 12 (hex), and
// -2 as a 16-bit value, 0xFFFE, as FE FF.
template <class U>
bool ChunkWriter::WriteLittleEndian(U value) {
  unsigned char bytes[sizeof(U)];
  for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  return WriteBytes(bytes, sizeof(U));
}

bool ChunkWriter::WriteChunkID(std::string_view chunkID) {
  const std::string bytes = Encoded(chunkID);
  // Counted after encoding, because a replaced byte grows to three: two letters and one ill-formed
  // byte make 5 and are refused.
  if (bytes.size() != 4) {
    engine::Debug::LogError("Chunk ID is not 4 bytes in UTF-8: " + bytes);
    return false;
  }
  return WriteBytes(bytes.data(), bytes.size());
}

bool ChunkWriter::Write(std::uint8_t value) { return WriteBytes(&value, 1); }
bool ChunkWriter::Write(std::int16_t value) { return WriteLittleEndian(static_cast<std::uint16_t>(value)); }
bool ChunkWriter::Write(std::uint16_t value) { return WriteLittleEndian(value); }
bool ChunkWriter::Write(std::int32_t value) { return WriteLittleEndian(static_cast<std::uint32_t>(value)); }
bool ChunkWriter::Write(std::uint32_t value) { return WriteLittleEndian(value); }
bool ChunkWriter::Write(float value) { return WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
bool ChunkWriter::Write(std::int64_t value) { return WriteLittleEndian(static_cast<std::uint64_t>(value)); }
bool ChunkWriter::Write(std::uint64_t value) { return WriteLittleEndian(value); }

bool ChunkWriter::Write(std::string_view value) {
  const std::string bytes = Encoded(value);
  // The largest count that fits the prefix; 65536 would be cut to 0. Checked before the prefix
  // goes out, so a refused text leaves no stray count.
  if (bytes.size() > kMaxTextBytes) {
    engine::Debug::LogError("Number of bytes in string (" + std::to_string(bytes.size()) + ") exceeds " +
                            std::to_string(kMaxTextBytes));
    return false;
  }
  // The text is skipped when its count could not be written. An empty text is just two zero bytes.
  return WriteLittleEndian(static_cast<std::uint16_t>(bytes.size())) && WriteBytes(bytes.data(), bytes.size());
}

}  // namespace Corvel
