#pragma once
// Writes a binary chunk stream: four-byte chunk ids, little-endian numbers and texts of up to
// 65535 UTF-8 bytes behind a 16-bit byte count. A value that cannot be written (an id that is
// not 4 bytes in UTF-8, a text too long) writes nothing and gives false.
#include <cstdint>
#include <ostream>
#include <string_view>

namespace Corvel {

class ChunkWriter {
 public:
  static constexpr std::size_t kMaxTextBytes = 65535;

  explicit ChunkWriter(std::ostream& stream) : stream(&stream) {}

  bool WriteChunkID(std::string_view chunkID);
  bool Write(std::uint8_t value);
  bool Write(std::int16_t value);
  bool Write(std::uint16_t value);
  bool Write(std::int32_t value);
  bool Write(std::uint32_t value);
  bool Write(float value);
  bool Write(std::int64_t value);
  bool Write(std::uint64_t value);
  bool Write(std::string_view value);
  bool Write(const char* value) { return Write(std::string_view(value)); }

 private:
  bool WriteBytes(const void* data, std::size_t size);
  template <class U>
  bool WriteLittleEndian(U value);

  std::ostream* stream;
};

}  // namespace Corvel
