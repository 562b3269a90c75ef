#pragma once
// Reads a binary chunk stream (see ChunkWriter). Texts are read in rounds of the input buffer's
// size and decoded as UTF-8 (ill-formed bytes become U+FFFD). Every read gives nothing when
// the stream ends inside the value or a text is longer than 100000 bytes; the stream is then
// wherever the failed read left it.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Utf8Decoder.h"

namespace Corvel {

class ChunkReader {
 public:
  static constexpr std::uint32_t kMaxTextBytes = 100000;

  // A buffer size below 1 reads one byte a round.
  ChunkReader(std::istream& sourceStream, int inputBufferSize);

  std::optional<std::string> ReadChunkID() { return DecodeTextFromStream(4); }
  std::optional<std::uint8_t> ReadByte();
  std::optional<std::int8_t> ReadSByte();
  std::optional<std::int16_t> ReadInt16();
  std::optional<std::uint16_t> ReadUInt16();
  std::optional<std::int32_t> ReadInt32();
  std::optional<std::uint32_t> ReadUInt32();
  std::optional<float> ReadSingle();
  std::optional<std::int64_t> ReadInt64();
  // A text behind its 16-bit byte count.
  std::optional<std::string> ReadString();
  // A text of a known byte count, without prefix.
  std::optional<std::string> ReadString(std::int32_t byteCount) { return DecodeTextFromStream(byteCount); }
  std::optional<std::string> DecodeTextFromStream(std::int32_t bytesToRead);

 private:
  template <class U>
  std::optional<U> ReadLittleEndian();

  std::istream* stream;
  platform::text::Utf8Decoder decoder;
  std::vector<std::uint8_t> inputBuffer;
};

}  // namespace Corvel
