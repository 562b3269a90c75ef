// Binary chunk streams: a script of reads drawn from the first bytes runs over the rest; texts
// come out as UTF-8, never longer than three bytes per byte read, and what was read writes
// back to bytes that read the same.
#include <sstream>

#include "chara/dynamics/ChunkReader.h"
#include "chara/dynamics/ChunkWriter.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int bufferSize = data[0] % 17;
  const std::size_t scriptLength = std::min<std::size_t>(data[1] % 16, size - 2);
  const std::uint8_t* script = data + 2;
  std::istringstream in(std::string(fuzz::AsText(data + 2 + scriptLength, size - 2 - scriptLength)));
  Corvel::ChunkReader reader(in, bufferSize);
  std::ostringstream out;
  Corvel::ChunkWriter writer(out);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < scriptLength; ++i) {
    switch (script[i] % 6) {
      case 0:
        if (auto t = reader.ReadString()) {
          FUZZ_REQUIRE(platform::text::IsValidUtf8(*t));
          FUZZ_REQUIRE(t->size() <= 3 * 65535);
          if (t->size() <= Corvel::ChunkWriter::kMaxTextBytes && writer.Write(*t)) texts.push_back(*t);
        }
        break;
      case 1:
        if (auto id = reader.ReadChunkID()) FUZZ_REQUIRE(platform::text::IsValidUtf8(*id));
        break;
      case 2: (void)reader.ReadInt32(); break;
      case 3: (void)reader.ReadSingle(); break;
      case 4: (void)reader.ReadInt64(); break;
      case 5: (void)reader.ReadString(static_cast<std::int32_t>(script[i]) * 1000 - 50000); break;
    }
  }
  std::istringstream again(out.str());
  Corvel::ChunkReader rereader(again, 7);
  for (const std::string& t : texts) FUZZ_REQUIRE(rereader.ReadString() == t);
  return 0;
}
